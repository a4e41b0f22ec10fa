#!/usr/bin/env bash
# Graphics view: time per pan, wheel-zoom and overlay step over a large scene.
#
#   bench/graphics/run.sh [--items N] [--steps N]
#
# Builds bench-graphics-view in a Release tree (build-bench/) and runs it on the
# offscreen platform. Prints one table: median time per step for a plain QGraphicsView
# doing the same work the toolkit's own way, for GraphicsView with its controllers,
# and their ratio. Missing Debian packages are installed first.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

"$root/tools/ensure-debian-packages.sh" cmake ninja-build g++ qt6-base-dev

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARN_BUILD_TESTS=ON -DTARN_BUILD_DEMO=OFF "${launcher[@]}" >/dev/null
cmake --build "$root/build-bench" --target bench-graphics-view -j "$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/graphics/bench-graphics-view" "$@"
