# Installs the Debian packages the game needs, only those that are missing.
# Sourced by scripts/play and scripts/test.
TRYVARO_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libbox2d-dev libstb-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-dejavu-core xvfb xauth)

tryvaro_install_deps() {
  local missing=()
  local pkg
  for pkg in "${TRYVARO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

tryvaro_build() {
  local dir=$1; shift
  cmake -S "$TRYVARO_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
