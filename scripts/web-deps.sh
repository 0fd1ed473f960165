# The browser build's tools and libraries, sourced by scripts/web.
# SDL2 and Box2D are built for WebAssembly from Debian's source packages, once, into a cache outside
# the clone keyed by their versions, the compiler's and the build options, so a change of any of
# them rebuilds.
# The font the game draws is cut from Debian's at build time (see scripts/deps.sh for fonttools).
TRYVARO_WEB_PACKAGES=(emscripten binaryen chromium dpkg-dev cmake make libstb-dev fonts-dejavu-core)
TRYVARO_WEB_BARE_PACKAGES=(python3-fonttools)
TRYVARO_WEB_CACHE=${TRYVARO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tryvaro-web}

tryvaro_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

tryvaro_install_web_deps() {
  local missing=() pkg
  for pkg in "${TRYVARO_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  # Node may come from elsewhere than Debian (with its own npm); any will do.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  local bare=()
  for pkg in "${TRYVARO_WEB_BARE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || bare+=("$pkg")
  done
  if [ $((${#missing[@]} + ${#bare[@]})) -gt 0 ]; then
    echo "Installing: ${missing[*]} ${bare[*]}"
    tryvaro_as_root apt-get update -qq
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive tryvaro_as_root apt-get install -y -qq "${missing[@]}"
  fi
  if [ ${#bare[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive tryvaro_as_root apt-get install -y -qq --no-install-recommends "${bare[@]}"
  fi
}

# apt-get source needs deb-src lines; they are added beside the existing deb ones.
tryvaro_enable_sources() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "No deb-src entry and no $list to derive one from" >&2; return 1; }
  sed 's/^Types: deb$/Types: deb-src/' "$list" | tryvaro_as_root tee /etc/apt/sources.list.d/tryvaro-src.sources >/dev/null
  tryvaro_as_root apt-get update -qq
}

tryvaro_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || apt-cache policy "$1" | awk '/Candidate:/ {print $2}'
}

# Unpacks Debian's source of package $1 (version $2) under $3 and prints the folder.
tryvaro_fetch_source() {
  local package=$1 version=$2 into=$3
  mkdir -p "$into"
  if ! ls -d "$into"/"$package"-*/ >/dev/null 2>&1; then
    tryvaro_enable_sources
    (cd "$into" && apt-get source -qq "$package=$version" >/dev/null)
  fi
  ls -d "$into"/"$package"-*/ | head -n 1
}

# Builds a CMake project from Debian's source for the browser and installs it under the cache.
# $1 source package, $2 binary package it versions with, $3 an initial CMake cache of configure
# results ("" for none), then the CMake options.
tryvaro_web_library() {
  local package=$1 versioned=$2 seed=$3; shift 3
  local version emversion options key
  version=$(tryvaro_source_version "$versioned")
  emversion=$(emcc -dumpversion)
  options=$( { echo "$*"; [ -z "$seed" ] || cat "$seed"; } | md5sum | cut -c1-8)
  key="$TRYVARO_WEB_CACHE/$package-$version-emcc-$emversion-$options"
  if [ -f "$key/.done" ]; then echo "$key/install"; return 0; fi
  echo "Building $package $version for the browser into $key" >&2
  rm -rf "$key"
  local source
  source=$(tryvaro_fetch_source "$package" "$version" "$key/src")
  local preload=()
  [ -z "$seed" ] || preload=(-C "$seed")
  emcmake cmake "${preload[@]}" -S "$source" -B "$key/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$key/install" "$@" >"$key/configure.log" 2>&1 || { cat "$key/configure.log" >&2; return 1; }
  cmake --build "$key/build" -j "${WEB_JOBS:-$(nproc)}" >"$key/build.log" 2>&1 || { tail -n 40 "$key/build.log" >&2; return 1; }
  cmake --install "$key/build" >/dev/null
  touch "$key/.done"
  echo "$key/install"
}

tryvaro_web_libraries() {
  # Only what a page uses: no threads (the browser's main thread runs everything), no joysticks,
  # haptics, sensors, power or locale; fewer files also keep the one cold build short. Lean and
  # mean: no software renderer, YUV or run-length blits, a quarter of SDL's code, which a page
  # drawing with WebGL never runs.
  TRYVARO_WEB_SDL2=$(tryvaro_web_library libsdl2 libsdl2-dev "$TRYVARO_ROOT/platform/sdl/web/sdl2-checks.cmake" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1)
  TRYVARO_WEB_BOX2D=$(tryvaro_web_library box2d libbox2d-dev "" -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF)
}

# The browser tests' one npm package; playwright-core drives Debian's Chromium and never
# downloads a browser of its own.
tryvaro_install_web_test_deps() {
  local tests="$TRYVARO_ROOT/tests/web"
  [ -f "$tests/node_modules/playwright-core/package.json" ] && return 0
  (cd "$tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}
