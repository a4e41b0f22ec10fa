#!/usr/bin/env bash
# Edit > Preferences of the demo host in a real X server (Xvfb):
#  1. Alt+E, E opens the sheet on "Editor/Font" with the tree on the left; a
#     screenshot of it is not blank, and the sample plug-in's page is in it;
#  2. on "Tabs", a tab width of 40 is refused: OK shows the "Error" box, and the
#     sheet stays open on "Tabs" with nothing applied;
#  3. a tab width of 8 and OK apply it to the open document;
#  4. the next start opens the sheet on "Tabs" again, which it reads back from the
#     settings file as a list of one entry.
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
}

stop_demo() {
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
}

# Opens Edit > Preferences; sets $sheet, and $opened to the page it opened on.
open_preferences() {
    local count_before
    count_before="$(grep -c '^preferences=' "$work/$run.log" || true)"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+e
    sleep 0.3
    xdotool key --clearmodifiers e
    sheet="$(timeout 30 xdotool search --sync --onlyvisible --name '^Preferences' | head -n 1)"
    [ -n "$sheet" ] || fail "Edit > Preferences did not open the sheet"
    for _ in $(seq 1 100); do
        [ "$(grep -c '^preferences=' "$work/$run.log" || true)" -gt "$count_before" ] && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$sheet" >/dev/null 2>&1 || true
    opened="$(grep '^preferences=' "$work/$run.log" | tail -n 1)"
}

# Waits until no window titled as $1 (a pattern) shows.
wait_until_gone() {
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
}

# Waits for the sheet to close and gives the keyboard back to the main window, as
# a window manager would.
back_to_main_window() {
    wait_until_gone '^Preferences'
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
}

# Types $1 into the tab width of the Tabs page, which has the keyboard.
type_tab_width() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$1"
}

start_demo first
open_preferences
echo "first: $opened"
[ "$opened" = "preferences=Font-Editor roots=Editor,Sample Plug-in" ] \
    || fail "the sheet did not open on Editor/Font with the sample plug-in's page"
sleep 0.5
import -window "$sheet" "$shots/preferences.png"
colours="$(identify -format '%k' "$shots/preferences.png")"
echo "sheet $sheet: $(identify -format '%wx%h' "$shots/preferences.png"), $colours colours"
[ "$colours" -ge 3 ] || fail "the screenshot of the sheet is blank"

# The tree has the keyboard: down to Tabs, then Tab into its tab width.
xdotool key --clearmodifiers Down
sleep 0.3
xdotool key --clearmodifiers Tab
type_tab_width 40
xdotool key --clearmodifiers Return
error_box="$(timeout 20 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1)"
[ -n "$error_box" ] || fail "a tab width of 40 was not refused"
import -window root "$shots/refused.png"
xdotool windowactivate --sync "$error_box" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
wait_until_gone '^Error$'
xdotool search --onlyvisible --name '^Preferences - Tabs$' >/dev/null \
    || fail "the sheet did not stay open on Tabs"
if grep -q '^editor:' "$work/$run.log"; then
    fail "the refused tab width was applied"
fi
echo "refused: a tab width of 40 left the sheet open on Tabs, nothing applied"

xdotool windowactivate --sync "$sheet" >/dev/null 2>&1 || true
xdotool windowfocus --sync "$sheet" >/dev/null 2>&1 || true
type_tab_width 8
xdotool key --clearmodifiers Return
applied="$(wait_for_line 'editor:.*tab-width' || true)"
echo "applied: $applied"
case "$applied" in
*"tab-width=8 documents=1") ;;
*) fail "a tab width of 8 was not applied to the open document" ;;
esac
back_to_main_window
stop_demo
# The settings file holds the selection as a plain string, as it does any list of one entry.
stored="$(grep -rh 'PropSheet.Selected=' "$XDG_CONFIG_HOME/Quarva" || true)"
echo "stored: $stored"
case "$stored" in
*"Selected=Tabs-Editor") ;;
*) fail "the selection was not stored" ;;
esac

start_demo second
open_preferences
echo "second: $opened"
import -window "$sheet" "$shots/reopened.png"
[ "$opened" = "preferences=Tabs-Editor roots=Editor,Sample Plug-in" ] \
    || fail "the next start did not open on Tabs"
xdotool key --clearmodifiers Escape
back_to_main_window
stop_demo
INSIDE

shots="${SCREENSHOT_DIR:-$work/shots}"
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$work/inside.sh" "$demo" "$work" "$shots"
