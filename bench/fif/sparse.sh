#!/usr/bin/env bash
# A huge binary operand: a sparse file of NULs without a line feed, with a match at its end.
#
#   bench/fif/sparse.sh [--size GiB] [--runs N] [--tarn PATH] [--baseline PATH]
#
# Times tarn-fif (default: the developer build, build/tools/fif/tarn-fif) on the file,
# once with a match and once without, against GNU grep in the same run, and prints the
# median wall time and the largest peak resident memory (GNU time) of each. --baseline
# times another tarn-fif the same way (an older build, say); leave it out for one whose
# memory grows with the line, or give it a small --size. The file lives in a temporary
# folder and takes no disk space.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
size=2
runs=3
tarn="$root/build/tools/fif/tarn-fif"
baseline=""
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --tarn) tarn="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    *) echo "usage: $0 [--size GiB] [--runs N] [--tarn PATH] [--baseline PATH]" >&2; exit 2 ;;
    esac
done

"$root/tools/ensure-debian-packages.sh" time grep

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/sparse.img"
truncate -s "${size}G" "$file"
printf 'needle\n' >>"$file"

# Prints "<median seconds> <largest peak KiB> <exit status>" of `runs` runs of the command.
measure() {
    local times=() peak=0 status=0
    for _ in $(seq "$runs"); do
        status=0
        /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>/dev/null || status=$?
        # GNU time puts "Command exited with non-zero status" first when there is one.
        read -r seconds kib < <(tail -n 1 "$work/time")
        times+=("$seconds")
        [ "$kib" -gt "$peak" ] && peak="$kib"
    done
    local median
    median="$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")"
    echo "$median $peak $status"
}

printf '%s GiB sparse operand, %s runs each: median seconds, peak resident MiB, exit status\n' \
    "$size" "$runs"
printf '%-28s %8s %8s %6s\n' command seconds MiB status
row() { # <label> <command...>
    local label="$1"
    shift
    read -r seconds kib status < <(measure "$@")
    printf '%-28s %8s %8d %6s\n' "$label" "$seconds" "$((kib / 1024))" "$status"
}
row "tarn-fif needle" "$tarn" needle "$file"
row "tarn-fif absent" "$tarn" absent "$file"
row "tarn-fif -j1 needle" "$tarn" -j 1 needle "$file"
if [ -n "$baseline" ]; then
    row "baseline needle" "$baseline" needle "$file"
    row "baseline absent" "$baseline" absent "$file"
fi
row "grep needle" grep needle "$file"
row "grep absent" grep absent "$file"
echo "tarn-fif printed: $("$tarn" needle "$file")"
