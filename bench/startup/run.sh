#!/usr/bin/env bash
# Start-up benchmark: `tarn-demo -nosplash` from process start until its first main
# window is shown (full catalogue, menus, tool bars and icons), against a bare Qt
# program that shows an empty QMainWindow, on the offscreen platform, in one run.
# Reports the median wall time and peak resident memory of each and their ratios.
#
#   bench/startup/run.sh [--runs N] [build dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=15
if [ "${1:-}" = "--runs" ]; then
    runs="$2"
    shift 2
fi
build="${1:-$here/../../build}"
cmake --build "$build" --target tarn-demo tarn-bench-bare-main-window >/dev/null

demo="$build/demo-root/bin/tarn-demo"
bare="$build/bench/startup/tarn-bench-bare-main-window"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export TARN_DEMO_QUIT_WHEN_SHOWN=1
mkdir -p "$XDG_CONFIG_HOME"

measure() { # <label> <command...>: prints "seconds kilobytes"
    local label="$1" start end
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$scratch/$label.time" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$scratch/$label.time")" |
        awk '{ printf "%.4f %d\n", $1 / 1e6, $2 }'
}

# One warm-up each (page cache, font cache), then alternate so that load changes
# on the machine hit both alike.
measure warm "$demo" -nosplash >/dev/null
measure warm "$bare" >/dev/null
: >"$scratch/demo"
: >"$scratch/bare"
for _ in $(seq "$runs"); do
    measure demo "$demo" -nosplash >>"$scratch/demo"
    measure bare "$bare" >>"$scratch/bare"
done

median() { # <file> <column>
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}
demo_time=$(median "$scratch/demo" 1)
bare_time=$(median "$scratch/bare" 1)
demo_rss=$(median "$scratch/demo" 2)
bare_rss=$(median "$scratch/bare" 2)
echo "runs: $runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %8s %10s\n' "program" "time (s)" "peak (KiB)"
printf '%-34s %8s %10s\n' "bare QMainWindow (baseline)" "$bare_time" "$bare_rss"
printf '%-34s %8s %10s\n' "tarn-demo -nosplash" "$demo_time" "$demo_rss"
awk -v dt="$demo_time" -v bt="$bare_time" -v dm="$demo_rss" -v bm="$bare_rss" \
    'BEGIN { printf "ratio: time %.2fx, peak memory %.2fx (target <= 1.3x both)\n", dt / bt, dm / bm }'
