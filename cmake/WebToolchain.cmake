# The browser build's toolchain: Debian's emscripten, with the libraries scripts/web-deps.sh builds
# into build/web-deps/prefix found through pkg-config and CMake package files there, and nothing
# from the host's /usr (its headers are not for wasm).
if(DEFINED ENV{EMSCRIPTEN_ROOT_PATH})
  set(EMSCRIPTEN_ROOT_PATH "$ENV{EMSCRIPTEN_ROOT_PATH}")
else()
  set(EMSCRIPTEN_ROOT_PATH /usr/share/emscripten)
endif()
include(${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(web_deps "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix" ABSOLUTE)
set(FS_WEB_DEPS "${web_deps}" CACHE PATH "The web build's libraries (scripts/web-deps.sh)")
set(FS_WEB ON CACHE BOOL "The browser build (WebAssembly + WebGL 2)")
set(ENV{PKG_CONFIG_LIBDIR} "${FS_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${FS_WEB_DEPS}")
set(glm_DIR "${FS_WEB_DEPS}/lib/cmake/glm" CACHE PATH "")
set(nlohmann_json_DIR "${FS_WEB_DEPS}/lib/cmake/nlohmann_json" CACHE PATH "")
# What emscripten 3.1.6's libc++ 13 lacks of C++20 that the code uses (see the headers there).
# Exceptions: the JSON library reports bad files by throwing, and the file code catches it.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/web-compat -Wno-deprecated-experimental-coroutine -fexceptions")
set(FS_CURL OFF CACHE BOOL "HTTP through libcurl (the page uses the browser's fetch)")
