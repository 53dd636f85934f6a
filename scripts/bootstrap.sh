#!/usr/bin/env bash
# Installs what the build and the tests need, only when something is missing.
set -euo pipefail

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# fonts-wine holds Tahoma and MS Sans Serif, which the pixel tests measure;
# libclang-rt-14-dev the fuzzer run-time, which clang only recommends.
needed=(cmake ninja-build g++ g++-mingw-w64-i686 wine wine32:i386 wine64 fonts-wine xvfb
        xauth x11-utils x11-apps netpbm googletest libbenchmark-dev clang libclang-rt-14-dev)

missing=()
for pkg in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
