#!/usr/bin/env bash
# Builds the host build (logic, simulated platform, unit tests) in build/ and
# the Windows build (VesmoClock.exe) in build-win/.
# Usage: build.sh [host|win]   (both when no argument is given)
# VESMO_HOST_BUILD and VESMO_WIN_BUILD name other build folders.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
host_build=${VESMO_HOST_BUILD:-$repo/build}
win_build=${VESMO_WIN_BUILD:-$repo/build-win}
jobs=$(nproc)

build_host() {
  cmake -S "$repo" -B "$host_build"
  cmake --build "$host_build" -j"$jobs"
}

build_win() {
  cmake -S "$repo" -B "$win_build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-i686.cmake"
  cmake --build "$win_build" -j"$jobs"
}

case ${1:-both} in
  host) build_host ;;
  win) build_win ;;
  both)
    build_host
    build_win
    ;;
  *)
    echo "usage: $0 [host|win]" >&2
    exit 2
    ;;
esac
