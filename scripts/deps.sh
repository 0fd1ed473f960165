# Installs the Debian packages the game needs, only those that are missing.
# Sourced by scripts/play and scripts/test.
TRYVARO_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libbox2d-dev libstb-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-dejavu-core xvfb xauth
  clang libclang-rt-14-dev lld)
# Installed without what they recommend: fonttools (which cuts the game's font) would bring a
# scientific Python stack that cutting a font never uses.
TRYVARO_BARE_PACKAGES=(python3-fonttools)

tryvaro_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

tryvaro_install_deps() {
  local missing bare
  missing=$(tryvaro_missing_packages "${TRYVARO_PACKAGES[@]}")
  bare=$(tryvaro_missing_packages "${TRYVARO_BARE_PACKAGES[@]}")
  [ -z "$missing$bare" ] && return 0
  echo "Installing:" $missing $bare
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  [ -z "$missing" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
  [ -z "$bare" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $bare
}

tryvaro_build() {
  local dir=$1; shift
  cmake -S "$TRYVARO_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# The fuzz targets under tests/fuzz, each with its seed corpus folder there.
TRYVARO_FUZZ_TARGETS=(CommandLineFuzz:command_line FontFuzz:font SettingsFuzz:settings)

# Builds the fuzz targets with clang into build-fuzz/.
tryvaro_fuzz_build() {
  CC=clang CXX=clang++ cmake -S "$TRYVARO_ROOT/tests/fuzz" -B "$TRYVARO_ROOT/build-fuzz" >/dev/null
  cmake --build "$TRYVARO_ROOT/build-fuzz" -j "$(nproc)" >/dev/null
}

# Builds the fuzz targets and runs them side by side for $1 seconds each, from the seed corpus in
# the repository (fixed random seed $2; 0 picks one). New inputs are kept in build-fuzz/corpus/,
# crashes in build-fuzz/crashes/; any crash fails the run.
tryvaro_fuzz() {
  local seconds=$1 seed=$2 dir="$TRYVARO_ROOT/build-fuzz"
  tryvaro_fuzz_build
  local pids=() entry target corpus
  for entry in "${TRYVARO_FUZZ_TARGETS[@]}"; do
    target=${entry%%:*} corpus=${entry#*:}
    mkdir -p "$dir/corpus/$corpus" "$dir/crashes/$corpus"
    local dict=() seeds="$TRYVARO_ROOT/tests/fuzz/corpus/$corpus"
    [ -f "$TRYVARO_ROOT/tests/fuzz/$corpus.dict" ] && dict=(-dict="$TRYVARO_ROOT/tests/fuzz/$corpus.dict")
    "$dir/$target" -max_total_time="$seconds" -seed="$seed" -timeout=10 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$dir/crashes/$corpus/" "$dir/corpus/$corpus" "$seeds" >"$dir/$target.log" 2>&1 &
    pids+=($!)
  done
  local failed=0 i=0
  for entry in "${TRYVARO_FUZZ_TARGETS[@]}"; do
    target=${entry%%:*}
    if wait "${pids[$i]}"; then
      echo "$target: no crash; $(grep 'DONE' "$dir/$target.log" | sed -E 's/^#([0-9]+).*cov: ([0-9]+).*corp: ([0-9]+).*exec.s: ([0-9]+).*/\1 inputs (\4 a second), \2 edges covered, corpus of \3/')"
    else
      failed=1
      echo "$target FAILED; its input is in $dir/crashes/${entry#*:}/:"
      grep -v -E '^#[0-9]+|^ *NEW_FUNC|^INFO:' "$dir/$target.log" | tail -30
    fi
    i=$((i + 1))
  done
  return $failed
}
