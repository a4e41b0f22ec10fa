#!/usr/bin/env bash
# The speed figures in one run: find in files against ripgrep, the start-up against bare
# Qt main windows, and opening and closing many documents against the bare toolkit. Each
# part prints its paired ratios (minimum, median and maximum).
#
#   bench/speed.sh [--runs N]
#
# Run it on a quiet machine; it takes about a quarter of an hour on two cores.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=7
if [ "${1:-}" = "--runs" ]; then
    runs="$2"
    shift 2
fi
[ $# -eq 0 ] || { echo "usage: $0 [--runs N]" >&2; exit 2; }

echo "## Find in files"
"$here/fif/run.sh" --runs "$runs"

echo
echo "## Start-up"
"$here/../tools/ensure-debian-packages.sh" time cmake ninja-build g++ qt6-base-dev
# The developer tree, which builds the demo.
[ -f "$here/../build/CMakeCache.txt" ] ||
    cmake -S "$here/.." -B "$here/../build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
"$here/startup/run.sh" --runs "$runs" "$here/../build"

echo
echo "## A thousand documents"
"$here/workbench/run.sh" --documents --rounds 3
