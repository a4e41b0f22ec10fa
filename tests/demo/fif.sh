#!/usr/bin/env bash
# Edit > Find in Files of the demo host in a real X server (Xvfb):
#  1. Ctrl+Shift+F opens the "Find in Files" dialog on the sample tree that ships with
#     the demo; a screenshot of it is not blank;
#  2. "tarn" and Enter search the tree: the demo reports the hit count of the run, and
#     the results tool window is on screen and not blank in a screenshot;
#  3. Show Next Result (its key, Ctrl+F8) twice opens the first hit's file and then the
#     second hit's, each with the hit's line selected.
# SCREENSHOT_DIR, when set, keeps the screenshots there.
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools xvfb-run xdotool import identify convert
start_isolated_session
export TARN_DEMO_REPORT=1 LC_ALL=C LANG=C LANGUAGE=

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2" shots="$3"
log="$work/demo.log"

fail() { echo "FAIL: $1"; cat "$log"; exit 1; }

# Waits until the demo's report holds $2 lines that start with $1; prints the last one.
wait_for_lines() {
    for _ in $(seq 1 150); do
        if [ "$(grep -c "^$1" "$log" 2>/dev/null || true)" -ge "$2" ]; then
            grep "^$1" "$log" | tail -n 1
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Counts the colours of the screen area $2 (WxH+X+Y) of the screenshot $1.
colours_of_area() {
    convert "$1" -crop "$2" +repage -format '%k' info:
}

"$demo" -nosplash > "$log" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
[ -n "$window" ] || fail "the demo window did not map"
wait_for_lines documents= 1 >/dev/null || fail "the demo did not report"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+shift+f
dialog="$(timeout 30 xdotool search --sync --onlyvisible --name '^Find in Files$' | head -n 1)"
[ -n "$dialog" ] || fail "Ctrl+Shift+F did not open the Find in Files dialog"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 tarn
sleep 0.3
import -window "$dialog" "$shots/fif-dialog.png"
colours="$(identify -format '%k' "$shots/fif-dialog.png")"
echo "dialog $dialog: $(identify -format '%wx%h' "$shots/fif-dialog.png"), $colours colours"
[ "$colours" -ge 3 ] || fail "the screenshot of the dialog is blank"
xdotool key --clearmodifiers Return

finished="$(wait_for_lines 'fif-finished dock=FifResults1DockWidget' 1)" \
    || fail "the search did not finish"
echo "run: $finished"
hits="$(sed -n 's/.* hits=\([0-9]*\) .*/\1/p' <<<"$finished")"
[ "${hits:-0}" -ge 2 ] || fail "the search found fewer than two hits"
read -r x y w h <<<"$(sed -n 's/.* geometry=\([-0-9]*\),\([-0-9]*\),\([0-9]*\),\([0-9]*\)$/\1 \2 \3 \4/p' <<<"$finished")"
[ "${w:-0}" -gt 50 ] && [ "${h:-0}" -gt 50 ] || fail "the results tool window is not on screen"
sleep 0.5
xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
import -window root "$shots/fif-results.png"
dock_colours="$(colours_of_area "$shots/fif-results.png" "${w}x${h}+${x}+${y}")"
echo "results tool window at ${w}x${h}+${x}+${y}: $dock_colours colours"
[ "$dock_colours" -ge 3 ] || fail "the results tool window is blank"

xdotool key --clearmodifiers ctrl+F8
first="$(wait_for_lines fif-show-hit 1)" || fail "Show Next Result did not open the first hit"
echo "first: $first"
xdotool key --clearmodifiers ctrl+F8
second="$(wait_for_lines fif-show-hit 2)" || fail "Show Next Result did not open the second hit"
echo "second: $second"
[ "$first" != "$second" ] || fail "the second Show Next Result showed the first hit again"
for shown in "$first" "$second"; do
    selected="${shown#*selected=}"
    case "$selected" in
    *[Tt]arn*) ;;
    *) fail "the hit's line is not the one selected: $shown" ;;
    esac
done
sleep 0.5
import -window root "$shots/fif-second-hit.png"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"; fail "Ctrl+Q did not close the demo"
fi
wait "$pid" || fail "the demo exited with $?"
INSIDE

shots="${SCREENSHOT_DIR:-$work/shots}"
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$work/inside.sh" "$demo" "$work" "$shots"
