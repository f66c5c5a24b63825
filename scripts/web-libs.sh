# shellcheck shell=bash
# Builds the libraries that the game links for WebAssembly, from Debian's source packages. Emscripten's own ports
# would be downloaded from elsewhere. Each library is built once for its version and kept under $work.
# Needs $root and $work; sets $prefix and $emscripten_toolchain.

web_packages=(emscripten dpkg-dev librsvg2-bin)

# The versions are fixed so that a build can be repeated; each is the one that Debian 12 ships.
web_libraries=(
  zlib=1:1.2.13.dfsg-1
  libzip=1.7.3-1
  libogg=1.3.5-3
  libvorbis=1.3.7-1
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
)

prefix=$work/wasm
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Emscripten writes the system libraries that it lacks into its cache, so it gets a copy of its own.
setup_emscripten() {
  export EM_CACHE=$work/emscripten-cache EM_FROZEN_CACHE=0
  if [[ ! -f $EM_CACHE/sysroot_install.stamp ]]; then
    rm -rf "$EM_CACHE" && mkdir -p "${EM_CACHE%/*}"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.part"
    mv "$EM_CACHE.part" "$EM_CACHE"
  fi
  # Emscripten's tools need acorn, which Debian keeps outside the folders of a node that is not Debian's.
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
}

# An apt of our own that reads the machine's Debian sources as source packages, so that nothing of the system's
# configuration changes and no root is needed.
apt_for_sources() {
  local state=$work/apt
  local options=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/sources.list.d"
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "Debug::NoLocking=1")
  ((EUID != 0)) || options+=(-o "APT::Sandbox::User=root")
  if [[ ! -f $state/updated ]]; then
    mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources.list.d"
    grep -hE '^deb [^#]*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed 's/^deb /deb-src /' >"$state/sources.list" || true
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
      [[ -f $file ]] && grep -q '^URIs:.*debian' "$file" &&
        sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$state/sources.list.d/${file##*/}"
    done
    apt-get "${options[@]}" update
    touch "$state/updated"
  fi
  apt-get "${options[@]}" "$@"
}

# fetch_source PACKAGE=VERSION: prints the folder of its unpacked source.
fetch_source() {
  local package=${1%%=*} version=${1#*=}
  local plain=${version#*:} # the file names leave out the epoch
  local folder=$work/sources/${package}_$plain
  if [[ ! -d $folder ]]; then
    mkdir -p "$work/sources/download"
    (cd "$work/sources/download" && apt_for_sources source --download-only "$1" >&2)
    dpkg-source --no-check -x "$work/sources/download/${package}_$plain.dsc" "$folder.part" >&2
    mv "$folder.part" "$folder"
  fi
  echo "$folder"
}

# build_library PACKAGE=VERSION BUILD-FUNCTION OPTIONS...: runs the function in a fresh build folder, with the
# source folder and the options, unless that version is built already.
build_library() {
  local stamp=$prefix/built/${1%%=*}_${1#*=}
  [[ -f $stamp ]] && return
  local source
  source=$(fetch_source "$1")
  local build=$work/build/${1%%=*}
  echo "Building ${1%%=*} for WebAssembly"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$2" "$source" "${@:3}") >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2 && return 1; }
  mkdir -p "${stamp%/*}" && touch "$stamp"
}

# emcmake would run its test programs with an option that newer nodes refuse, and without the one that keeps them
# from fetching the wasm as a URL, and so would misread every size.
with_cmake() {
  emcmake cmake -S "$1" -B . -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "${@:2}" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
  cmake --build . --target install
}

# Debian's zlib source leaves out the files that its CMake build names for Windows.
with_configure() {
  cp -r "$1/." .
  emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$(nproc)" install
}

build_web_libraries() {
  setup_emscripten
  mkdir -p "$prefix"
  build_library "${web_libraries[0]}" with_configure
  build_library "${web_libraries[1]}" with_cmake -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
  build_library "${web_libraries[2]}" with_cmake -DINSTALL_DOCS=OFF
  build_library "${web_libraries[3]}" with_cmake
  build_library "${web_libraries[4]}" with_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_library "${web_libraries[5]}" with_cmake -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=OFF
  # Header-only, and the same files as the desktop's.
  if [[ ! -d $prefix/share/cmake/nlohmann_json ]]; then
    cp -r /usr/include/nlohmann "$prefix/include/"
    mkdir -p "$prefix/share/cmake" && cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  fi
}
