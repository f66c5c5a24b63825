# How the game is compiled and linked for a browser page.

# The browser's C++ library is older than the desktop's; this fills in what the game uses of the newer one.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/web/RangeAlgorithms.h)
# The game throws and catches. WebAssembly's own exceptions would be cheaper, but they unwind the stack when the
# browser takes over the frame loop, and with it the running game.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_PREFIX_PATH}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)  # the libraries are archives, so what they use must be linked too
set(nlohmann_json_DIR "${CMAKE_PREFIX_PATH}/share/cmake/nlohmann_json")

add_link_options(
  -O3  # optimises the linked code too, and shrinks its script
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sMAX_WEBGL_VERSION=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_duskmoorFetched,_duskmoorBack)
