#!/usr/bin/env bash
# Start-up benchmark: `tarn-demo -nosplash` from process start until its first main
# window is shown (full catalogue, menus, tool bars and icons), against three bare Qt
# programs in the same run: a QMainWindow with as many menus, tool bars with text,
# docks and documents as the demo shows (the fair baseline), the same with what the
# demo's docks, tool bars and document hold, written in plain Qt (the same screen),
# and an empty one (which never loads a font). Reports the min/median/max of the time
# to the shown window (each program prints when it is shown), of the time to its exit
# and of the peak resident memory, and the ratios of paired runs.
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

measure() { # <label> <command...>: prints "seconds-to-shown kilobytes seconds-to-exit"
    local label="$1" start end shown
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$scratch/$label.time" "$@" >"$scratch/$label.out" 2>/dev/null
    end=$(date +%s%N)
    shown=$(sed -n 's/^shown-at=//p' "$scratch/$label.out")
    [ -n "$shown" ] || { echo "$label printed no shown-at= line" >&2; exit 1; }
    echo "$(( (shown - start) / 1000 )) $(cat "$scratch/$label.time") $(( (end - start) / 1000 ))" |
        awk '{ printf "%.4f %d %.4f\n", $1 / 1e6, $2, $3 / 1e6 }'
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
    paste -d' ' "$1" "$2" | awk -v c="$3" '{ print $c / $(c + 3) }' >"$scratch/ratios"
    spread "$scratch/ratios" 1 | awk '{ printf "%.2f %.2f %.2f", $1, $2, $3 }'
}
row() { # <label> <file>
    printf '%-40s %-24s %-24s %s\n' "$1" "$(spread "$2" 1)" "$(spread "$2" 3)" "$(spread "$2" 2)"
}
echo "runs: $runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-40s %-24s %-24s %s\n' "program" "to shown (s) min/med/max" "to exit (s) min/med/max" \
    "peak (KiB) min/median/max"
row "bare QMainWindow, as filled as the demo" "$scratch/bare"
row "bare QMainWindow, the demo's screen" "$scratch/same"
row "bare QMainWindow, empty" "$scratch/empty"
row "tarn-demo -nosplash" "$scratch/demo"
echo "paired ratios of tarn-demo, min/median/max (target <= 1.3x the filled baseline):"
for baseline in "bare the filled baseline" "same the same screen" "empty the empty window"; do
    file="$scratch/${baseline%% *}"
    name="${baseline#* }"
    printf '  %-20s time to shown %s, time to exit %s, memory %s\n' "against $name:" \
        "$(ratios "$scratch/demo" "$file" 1)" "$(ratios "$scratch/demo" "$file" 3)" \
        "$(ratios "$scratch/demo" "$file" 2)"
done
