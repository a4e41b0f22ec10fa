#!/usr/bin/env bash
# Builds the find-in-files panel benchmark in a Release tree and runs it on the offscreen
# platform: bench/fifui/run.sh [--hits N] [--files N]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
tools/ensure-debian-packages.sh g++ cmake ninja-build qt6-base-dev
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_DEMO=OFF \
    -DTARN_BUILD_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build build-bench --target tarn-bench-fif-panel -j "$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/fifui/tarn-bench-fif-panel "$@" \
    2> >(grep -v propagateSizeHints >&2)
