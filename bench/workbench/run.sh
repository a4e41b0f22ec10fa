#!/usr/bin/env bash
# Builds the workbench benchmark in a Release tree and runs it on the offscreen platform.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
tools/ensure-debian-packages.sh g++ cmake ninja-build qt6-base-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_DEMO=OFF \
    -DTARN_BUILD_TESTS=ON >/dev/null
cmake --build build-bench --target tarn-bench-workbench -j "$(nproc)"
QT_QPA_PLATFORM=offscreen build-bench/bench/workbench/tarn-bench-workbench "$@" 2> >(grep -v propagateSizeHints >&2)
