#!/usr/bin/env bash
# Installs what is missing, builds the game for browsers into build-web/ and serves that folder on 127.0.0.1.
#   scripts/web.sh [--port N]    build, then serve (default port 8080)
#   scripts/web.sh --build-only  build and stop
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

port=8080
serve=1
while (($# > 0)); do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port=${2:?--port needs a number} && shift ;;
    --port=*) port=${1#--port=} ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2 && exit 2 ;;
  esac
  shift
done

web=$root/build-web
work=$web/cache # what the page needs not: libraries, their sources, the build tree
# shellcheck source=scripts/web-libs.sh
source "$root/scripts/web-libs.sh"

# The movies are packed by the desktop build's packer, the same files for both.
build_movies() {
  install_packages "${game_packages[@]}"
  if [[ ! -f $root/build/CMakeCache.txt ]]; then
    cmake -S "$root" --preset release -DBUILD_TESTING=OFF --log-level=WARNING
  fi
  cmake --build "$root/build" --target movies
}

build_page() {
  cmake -S "$root" -B "$work/game" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DDUSKMOOR_MOVIES="$root/build" -DDUSKMOOR_PAGE_DIR="$web"
  cmake --build "$work/game" --target page
}

install_packages "${game_packages[@]}" "${web_packages[@]}"
build_movies
build_web_libraries
build_page
echo "The page is in $web"

if ((serve)); then
  echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port"
fi
