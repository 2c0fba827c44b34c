#!/usr/bin/env bash
# Builds the libraries of the browser build (Bullet, Recast/Detour, Dear ImGui, the stb parts) with
# Debian's emscripten from Debian's source packages, into a prefix that `make web` reuses:
#   build/web-deps/prefix/{include,lib,lib/pkgconfig,lib/cmake}
# The header-only libraries (glm, nlohmann-json, stb) are the Debian packages' own headers, linked in.
# A second run does nothing while the source packages' versions and this script are unchanged.
# Nothing is fetched but the source packages (apt-get source needs the deb-src entry that
# scripts/install-deps.sh adds).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$root/build/web-deps
prefix=$deps/prefix
jobs=${JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

packages=(bullet recastnavigation imgui)
versions=$(for p in "${packages[@]}"; do apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/ { print $2; exit }'; done)
key="$(echo "$versions" | paste -sd' ') $(sha1sum "$0" | cut -c1-12) $(emcc --version | sed -n 1p)"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$key" ]; then exit 0; fi
if [ -z "$(echo "$versions" | tr -d '[:space:]')" ]; then
  echo "web-deps: no source packages known to apt (scripts/install-deps.sh adds the deb-src entry)" >&2
  exit 1
fi

echo "Building the web libraries from Debian's source packages ($(echo "$versions" | paste -sd' ')) ..." >&2
rm -rf "$deps"
mkdir -p "$deps/src" "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/lib/cmake"
(cd "$deps/src" && apt-get source --download-only -qq "${packages[@]}" > /dev/null 2>&1) || {
  echo "web-deps: apt-get source failed" >&2
  exit 1
}
for tarball in "$deps"/src/*.orig.tar.*; do tar -xf "$tarball" -C "$deps/src"; done
src() { find "$deps/src" -maxdepth 1 -type d -name "$1*" | head -1; }
log=$deps/build.log

# Bullet: the three libraries the engine links, single precision as Debian's default build.
bullet=$(src bullet3)
emcmake cmake -S "$bullet" -B "$deps/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >> "$log" 2>&1
cmake --build "$deps/bullet" -j "$jobs" --target LinearMath BulletCollision BulletDynamics >> "$log" 2>&1
find "$deps/bullet" -name 'lib*.a' \( -name 'libLinearMath.a' -o -name 'libBulletCollision.a' -o -name 'libBulletDynamics.a' \) \
  -exec cp {} "$prefix/lib/" \;
(cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/" \;)
cat > "$prefix/lib/pkgconfig/bullet.pc" << EOF
Name: bullet
Description: Bullet physics (LinearMath, collision, dynamics) for the web build
Version: $(cat "$bullet/VERSION" 2>/dev/null || echo 3)
Libs: -L$prefix/lib -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I$prefix/include
EOF

# Recast/Detour with DetourCrowd; the headers under <recastnavigation/...> as Debian installs them.
recast=$(src recastnavigation)
emcmake cmake -S "$recast" -B "$deps/recast" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF >> "$log" 2>&1
cmake --build "$deps/recast" -j "$jobs" --target Recast Detour DetourCrowd >> "$log" 2>&1
find "$deps/recast" \( -name 'libRecast.a' -o -name 'libDetour.a' -o -name 'libDetourCrowd.a' \) -exec cp {} "$prefix/lib/" \;
mkdir -p "$prefix/include/recastnavigation"
cp "$recast"/{Recast,Detour,DetourCrowd}/Include/*.h "$prefix/include/recastnavigation/"

# Dear ImGui's core (the app draws with its own GL code, no backend), its font rasteriser and rect
# packer taken from the stb headers as Debian builds it; the stb implementations the app calls.
imgui=$(src imgui)
mkdir -p "$deps/imgui" "$prefix/include/imgui"
cat > "$deps/imgui/stb_impl.c" << 'EOF'
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
EOF
ln -sfn /usr/include/stb "$prefix/include/stb"
imgui_flags=(-O2 -I"$imgui" -I"$prefix/include" -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION
  -DIMGUI_STB_RECT_PACK_FILENAME='<stb/stb_rect_pack.h>' -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION
  -DIMGUI_STB_TRUETYPE_FILENAME='<stb/stb_truetype.h>')
objects=()
pids=()
for f in imgui imgui_draw imgui_tables imgui_widgets; do
  em++ "${imgui_flags[@]}" -c "$imgui/$f.cpp" -o "$deps/imgui/$f.o" >> "$log" 2>&1 &
  pids+=($!)
  objects+=("$deps/imgui/$f.o")
done
emcc -O2 -I"$prefix/include" -c "$deps/imgui/stb_impl.c" -o "$deps/imgui/stb_impl.o" >> "$log" 2>&1 &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done
emar rcs "$prefix/lib/libimgui.a" "${objects[@]}"
emar rcs "$prefix/lib/libstb.a" "$deps/imgui/stb_impl.o"
cp "$imgui"/{imgui.h,imconfig.h,imgui_internal.h,imstb_textedit.h} "$prefix/include/imgui/"
cat > "$prefix/lib/pkgconfig/imgui.pc" << EOF
Name: imgui
Description: Dear ImGui core for the web build
Version: 1
Requires: stb
Libs: -L$prefix/lib -limgui
Cflags: -I$prefix/include/imgui
EOF
cat > "$prefix/lib/pkgconfig/stb.pc" << EOF
Name: stb
Description: stb implementations for the web build
Version: 1
Libs: -L$prefix/lib -lstb
Cflags: -I$prefix/include/stb
EOF

# Header-only packages: their headers alone, so that no other host header reaches the compiler.
ln -sfn /usr/include/glm "$prefix/include/glm"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
# The GL declarations the app loads its entry points by (the wasm side has WebGL 2 behind them).
mkdir -p "$prefix/include/GL"
ln -sfn /usr/include/GL/glcorearb.h "$prefix/include/GL/glcorearb.h"
for package in glm nlohmann_json; do
  mkdir -p "$prefix/lib/cmake/$package"
  target=$([ $package = glm ] && echo glm::glm || echo nlohmann_json::nlohmann_json)
  cat > "$prefix/lib/cmake/$package/${package}Config.cmake" << EOF
if(NOT TARGET $target)
  add_library($target INTERFACE IMPORTED)
  set_target_properties($target PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
endif()
EOF
done
echo "set(PACKAGE_VERSION 3.11)
set(PACKAGE_VERSION_COMPATIBLE TRUE)" > "$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake"

echo "$key" > "$prefix/.stamp"
echo "Web libraries ready in $prefix" >&2
