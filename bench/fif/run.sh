#!/usr/bin/env bash
# Find in files against ripgrep.
#
#   bench/fif/run.sh [--runs N] [--before TARN_FIF]
#
# Builds tarn-fif in a Release tree (build-bench/), then times it against rg -n -uu in
# paired runs (one right after the other, on a warm page cache) with default threads and
# with one thread, on /usr/include and on four copies of it. Prints the ratios (minimum,
# median and maximum over the pairs), the time to the first line of output, the hit
# counts checked against ripgrep's, and the peak memory. --before times another tarn-fif
# binary (an earlier build) beside the current one in the same pairs. Missing Debian
# packages are installed first (with apt-get as root; otherwise the command to run is
# printed). Run it on a quiet machine: other work shows as spread in the ratios.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
runs=7
before=()
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --before) before=(--before "$(realpath "$2")"); shift 2 ;;
    *) echo "usage: $0 [--runs N] [--before TARN_FIF]" >&2; exit 2 ;;
    esac
done

# The Qt headers make /usr/include the corpus the figures have always been taken on.
"$root/tools/ensure-debian-packages.sh" ripgrep time python3 cmake ninja-build g++ qt6-base-dev

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_DEMO=OFF "${launcher[@]}" >/dev/null
cmake --build "$root/build-bench" --target tarn-fif -j "$(nproc)" >/dev/null
tarn="$root/build-bench/tools/fif/tarn-fif"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/copies"
for i in 1 2 3 4; do
    cp -a /usr/include "$work/copies/include-$i"
done

python3 "$here/compare.py" --tarn "$tarn" "${before[@]}" --work "$work" --runs "$runs" \
    --corpus /usr/include --corpus "$work/copies"
