#!/usr/bin/env bash
# Start-up benchmark: `tarn-demo -nosplash` from process start until its first main
# window is shown (full catalogue, menus, tool bars and icons), against three bare Qt
# programs in the same run: a QMainWindow with as many menus, tool bars with text,
# docks and documents as the demo shows (the fair baseline), the same with what the
# demo's docks, tool bars and document hold, written in plain Qt (the same screen),
# and an empty one (which never loads a font). Reports the min/median/max of wall time
# and peak resident memory of each, and the ratios of paired runs.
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
pictures="$build/demo-root/data/images"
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
# on the machine hit all alike.
measure warm "$demo" -nosplash >/dev/null
measure warm "$bare" >/dev/null
: >"$scratch/demo"
: >"$scratch/bare"
: >"$scratch/empty"
: >"$scratch/same"
for _ in $(seq "$runs"); do
    measure demo "$demo" -nosplash >>"$scratch/demo"
    measure bare "$bare" >>"$scratch/bare"
    measure empty "$bare" --empty >>"$scratch/empty"
    measure same "$bare" --same-screen "$pictures" >>"$scratch/same"
done

spread() { # <file> <column>: min median max
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[1], v[int((NR + 1) / 2)], v[NR] }'
}
ratios() { # <numerator file> <denominator file> <column>: min median max of the paired ratios
    paste -d' ' "$1" "$2" | awk -v c="$3" '{ print $c / $(c + 2) }' >"$scratch/ratios"
    spread "$scratch/ratios" 1 | awk '{ printf "%.2f %.2f %.2f", $1, $2, $3 }'
}
echo "runs: $runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-38s %-26s %s\n' "program" "time (s) min/median/max" "peak (KiB) min/median/max"
printf '%-38s %-26s %s\n' "bare QMainWindow, as filled as the demo" "$(spread "$scratch/bare" 1)" "$(spread "$scratch/bare" 2)"
printf '%-38s %-26s %s\n' "bare QMainWindow, the demo's screen" "$(spread "$scratch/same" 1)" "$(spread "$scratch/same" 2)"
printf '%-38s %-26s %s\n' "bare QMainWindow, empty" "$(spread "$scratch/empty" 1)" "$(spread "$scratch/empty" 2)"
printf '%-38s %-26s %s\n' "tarn-demo -nosplash" "$(spread "$scratch/demo" 1)" "$(spread "$scratch/demo" 2)"
echo "paired ratios, min/median/max (target <= 1.3x the filled baseline):"
echo "  time against the filled baseline:   $(ratios "$scratch/demo" "$scratch/bare" 1)"
echo "  memory against the filled baseline: $(ratios "$scratch/demo" "$scratch/bare" 2)"
echo "  time against the same screen:       $(ratios "$scratch/demo" "$scratch/same" 1)"
echo "  memory against the same screen:     $(ratios "$scratch/demo" "$scratch/same" 2)"
echo "  time against the empty window:      $(ratios "$scratch/demo" "$scratch/empty" 1)"
echo "  memory against the empty window:    $(ratios "$scratch/demo" "$scratch/empty" 2)"
