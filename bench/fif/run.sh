#!/usr/bin/env bash
# Find in files against GNU grep and ripgrep.
#
#   bench/fif/run.sh [--runs N]
#
# Builds tarn-fif in a Release tree (build-bench/), then times it against grep -rnI and
# rg -n -uu (single-threaded and with its default threads) on /usr/include and on four
# copies of it, with hyperfine on a warm page cache. Prints one table of median times
# with each tool's ratio to tarn-fif, then the hit counts (checked against ripgrep's)
# and the peak memory of every run. Missing Debian packages are installed first (with
# apt-get as root; otherwise the command to run is printed).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
runs=7
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N]" >&2; exit 2 ;;
    esac
done

"$root/tools/ensure-debian-packages.sh" hyperfine ripgrep time grep python3 cmake ninja-build g++ qt6-base-dev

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

python3 "$here/compare.py" --tarn "$tarn" --work "$work" --runs "$runs" \
    --corpus /usr/include --corpus "$work/copies"
