#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev librecast-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libimgui-dev libstb-dev libgl1-mesa-dev libgl1-mesa-dri
  fonts-dejavu-core fonts-inter fonts-comfortaa fonts-materialdesignicons-webfont xvfb xauth
  emscripten chromium
)

# The web build compiles Debian's source packages (scripts/web-deps.sh): apt needs their index,
# a deb-src twin of the system's Debian entries.
need_sources() { [ -z "$(apt-cache showsrc bullet 2>/dev/null)" ]; }
add_sources() {
  local list=/etc/apt/sources.list.d/fadestreet-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types:.*/Types: deb-src/' > /tmp/deb-src.$$
  else
    grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' > /tmp/deb-src.$$
    list=/etc/apt/sources.list.d/fadestreet-deb-src.list
  fi
  $sudo cp /tmp/deb-src.$$ "$list"
  rm -f /tmp/deb-src.$$
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && ! need_sources && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if need_sources; then
  echo "Adding the Debian source packages' index (deb-src) for the web build"
  add_sources
fi
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
