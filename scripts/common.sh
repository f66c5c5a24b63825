# shellcheck shell=bash
# Shared by the scripts beside it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libgl1-mesa-dri libopenal-dev libvorbis-dev libzip-dev nlohmann-json3-dev
  librsvg2-dev libpango1.0-dev libxml2-dev libpng-dev libyaml-cpp-dev fontconfig fonts-comic-neue
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libebur128-dev xvfb xauth xdotool imagemagick jq)

# Installs those of the packages that are missing, and asks for no password when none is.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt here. If the build fails, install your system's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds into build/ what the game needs, and no tests.
build_game() {
  install_packages "${game_packages[@]}"
  cmake -S "$root" --preset release -DBUILD_TESTING=OFF --log-level=WARNING
  cmake --build "$root/build" --target duskmoor duskmoor-drive movies
}

configure_with_tests() {
  install_packages "${game_packages[@]}" "${test_packages[@]}"
  cmake -S "$root" --preset release --log-level=WARNING
}

# build_with_tests TARGET
build_with_tests() {
  configure_with_tests
  cmake --build "$root/build" --target "$1"
}
