#!/usr/bin/env bash
# User shortcuts and the command palette of the demo host in a real X server (Xvfb):
#  1. Ctrl+Shift+P opens the palette; "configure sho" and Enter open the Configure
#     Shortcuts dialog; the filter "diagram" leads to Tools > Diagram Window, and
#     Ctrl+Alt+D typed into its key editor binds it;
#  2. the palette again: "diag win" and Enter run the Diagram Window command;
#  3. after a restart, Ctrl+Alt+D runs it: the binding was kept.
# SCREENSHOT_DIR, when set, keeps the screenshots there.
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools xvfb-run xdotool import identify
start_isolated_session
export TARN_DEMO_REPORT=1 LC_ALL=C LANG=C LANGUAGE=

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2" shots="$3"

fail() { echo "FAIL: $1"; cat "$work/$run.log"; exit 1; }

# Waits for a line of the demo's report that starts with $1; prints the last one.
wait_for_line() {
    for _ in $(seq 1 150); do
        if grep -q "^$1" "$work/$run.log" 2>/dev/null; then
            grep "^$1" "$work/$run.log" | tail -n 1
            return 0
        fi
        sleep 0.1
    done
    return 1
}

start_demo() {
    run="$1"
    "$demo" -nosplash > "$work/$run.log" 2>&1 &
    pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
    [ -n "$window" ] || fail "the demo window did not map ($run)"
    wait_for_line documents= >/dev/null || fail "the demo did not report ($run)"
    wait_for_line recent= >/dev/null || fail "the demo did not report ($run)"
}

to_main_window() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
}

stop_demo() {
    to_main_window
    xdotool key --clearmodifiers ctrl+q
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"; fail "Ctrl+Q did not close the demo"
    fi
    wait "$pid" || fail "the demo exited with $?"
}

# Opens the palette over the main window and runs what "$1" finds first.
run_from_palette() {
    to_main_window
    xdotool key --clearmodifiers ctrl+shift+p
    sleep 0.5
    xdotool type --delay 40 "$1"
    sleep 0.3
    import -window root "$shots/palette-$run.png"
    xdotool key --clearmodifiers Return
}

start_demo first
run_from_palette "configure sho"
dialog="$(timeout 30 xdotool search --sync --onlyvisible --name '^Configure Shortcuts' | head -n 1)"
[ -n "$dialog" ] || fail "the palette did not open Configure Shortcuts"
xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
# The filter has the keyboard; it leads to the command, Tab Tab to its key editor.
xdotool type --delay 40 "diagram"
sleep 0.3
xdotool key --clearmodifiers Tab Tab
sleep 0.3
xdotool key --clearmodifiers ctrl+alt+d
bound="$(wait_for_line 'shortcut=demo-diagram' || true)"
echo "bound: $bound"
[ "$bound" = "shortcut=demo-diagram:Ctrl+Alt+D" ] || fail "Ctrl+Alt+D was not bound to demo-diagram"
import -window "$dialog" "$shots/dialog.png"
colours="$(identify -format '%k' "$shots/dialog.png")"
echo "dialog $dialog: $(identify -format '%wx%h' "$shots/dialog.png"), $colours colours"
[ "$colours" -ge 3 ] || fail "the screenshot of the dialog is blank"
xdotool key --clearmodifiers Escape
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Configure Shortcuts' >/dev/null 2>&1 || break
    sleep 0.1
done

# The report follows the command, which returns when its dialog closes.
wait_for_line ran=tools-configure-shortcuts >/dev/null \
    || fail "no report that the palette ran tools-configure-shortcuts"

run_from_palette "diag win"
ran="$(wait_for_line ran=demo-diagram || true)"
echo "palette: $ran"
[ "$ran" = "ran=demo-diagram" ] || fail "the palette did not run Diagram Window"
stop_demo
stored="$(grep -rh 'demo-diagram=' "$XDG_CONFIG_HOME/Quarva" || true)"
echo "stored: $stored"
case "$stored" in
*"Ctrl+Alt+D"*) ;;
*) fail "the binding was not stored" ;;
esac

start_demo second
to_main_window
xdotool key --clearmodifiers ctrl+alt+d
ran="$(wait_for_line ran=demo-diagram || true)"
echo "after restart: $ran"
[ "$ran" = "ran=demo-diagram" ] || fail "Ctrl+Alt+D did not run Diagram Window after a restart"
stop_demo
INSIDE

shots="${SCREENSHOT_DIR:-$work/shots}"
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$work/inside.sh" "$demo" "$work" "$shots"
