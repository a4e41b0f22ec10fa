#!/usr/bin/env bash
# Starts the demo host in a real X server (Xvfb) twice:
#  1. a first start shows a text document with its tab, and a screenshot of the
#     window is not blank; a second document is opened with Ctrl+N, and Ctrl+Q
#     closes the window, which saves its layout;
#  2. the next start brings both documents back, with their tabs;
#     The View menu opens with Alt+V, and a screenshot shows it (not blank);
#  3. with -diagram, a mouse drag in the diagram window draws the red zoom box;
#  4. in the first start, Ctrl+F opens the find bar of the text document, and a
#     search for an absent word turns the find field red; at the demo's default
#     size no button of the bar is narrower than its text;
#  5. a text file named on the command line opens (once, though named twice and
#     relative), typing and Ctrl+S save it in place, and the next start lists it
#     first among the recent files, under its whole name;
#  6. in the first start, Ctrl+Shift+E exports the table tool window's awkward
#     cells through the file dialog, and the CSV file reads back as written;
#  7. with -open-in-background, a worker thread opens a text file through the file
#     supervisor;
#  8. with -slow-start, the splash screen shows while the plug-in loads;
#  9. in the first start, Window > Float moves the document into a floating window and
#     its Window > Dock brings it back (the second start still finds both documents).
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools xvfb-run xdotool import identify convert compare
start_isolated_session
export TARN_DEMO_REPORT=1

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2"

# Waits until the demo reports what it shows; prints the report line.
wait_for_report() {
    local log="$1"
    for _ in $(seq 1 300); do
        if grep -q '^documents=' "$log" 2>/dev/null; then
            grep '^documents=' "$log" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: the demo did not report"; cat "$log"; return 1
}

# Runs the demo once; $1 names the run, $2 the expected report, $3... more options.
start_demo() {
    local run="$1" expected="$2"
    shift 2
    "$demo" -nosplash "$@" > "$work/$run.log" 2>&1 &
    pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
    if [ -z "$window" ]; then
        echo "FAIL: the demo window did not map ($run)"; cat "$work/$run.log"; exit 1
    fi
    report="$(wait_for_report "$work/$run.log")"
    echo "$run: $report"
    if [ "$report" != "$expected" ]; then
        echo "FAIL: expected '$expected'"; exit 1
    fi
}

stop_demo() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers ctrl+q
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: Ctrl+Q did not close the demo"; kill "$pid"; exit 1
    fi
    wait "$pid" || { echo "FAIL: the demo exited with $?"; cat "$work/$1.log"; exit 1; }
}

start_demo first "documents=1 tabs=1 tabBarVisible=1"
import -window "$window" "$work/first.png"
colours="$(identify -format '%k' "$work/first.png")"
geometry="$(identify -format '%wx%h' "$work/first.png")"
echo "window $window: $geometry, $colours colours"
if [ "$colours" -lt 3 ]; then
    echo "FAIL: the screenshot is blank"; exit 1
fi

# The find bar: a phrase that is not in the text turns the find field light red.
find_red_pixels() { # <window> <file>
    import -window "$1" "$2"
    convert "$2" -fill black +opaque '#FF5855' -fill white -opaque '#FF5855' \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+f
xdotool type --delay 30 "zqxabsentword"
xdotool key --clearmodifiers Return
for _ in $(seq 1 100); do
    grep -q '^find=' "$work/first.log" && break
    sleep 0.1
done
found="$(grep '^find=' "$work/first.log" | head -n 1 || true)"
redfield=0
for _ in $(seq 1 30); do
    redfield="$(find_red_pixels "$window" "$work/find.png")"
    [ "$redfield" -gt 200 ] && break
done
echo "find bar: '$found', $redfield light red pixels"
if [ "$found" != "find=not-found red=1 clipped=0" ] || [ "$redfield" -le 200 ]; then
    echo "FAIL: a search for an absent word did not turn the find field red"; cat "$work/first.log"; exit 1
fi
xdotool key --clearmodifiers Escape

# The standard View menu drops down over the window: the screen changes where it opens.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
import -window root "$work/before-menu.png"
xdotool key --clearmodifiers alt+v
changed=0
for _ in $(seq 1 50); do
    import -window root "$work/menu.png"
    changed="$(compare -metric AE "$work/before-menu.png" "$work/menu.png" null: 2>&1 || true)"
    changed="${changed%% *}"
    [ "${changed%.*}" -gt 5000 ] 2>/dev/null && break
    sleep 0.1
done
menu_colours="$(identify -format '%k' "$work/menu.png")"
echo "View menu: $changed pixels changed, $menu_colours colours"
if ! [ "${changed%.*}" -gt 5000 ] 2>/dev/null || [ "$menu_colours" -lt 3 ]; then
    echo "FAIL: the View menu did not show"; cat "$work/first.log"; exit 1
fi
xdotool key --clearmodifiers Escape

# Window > Float moves the document into a floating main window, whose Window > Dock
# brings it back (the next start finds it in the first window's layout).
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+w
sleep 0.3
xdotool key --clearmodifiers f
floated="$(timeout 20 xdotool search --sync --onlyvisible --name '^Float' | head -n 1)"
if [ -z "$floated" ]; then
    echo "FAIL: Window > Float opened no floating window"; cat "$work/first.log"; exit 1
fi
echo "floated window $floated: $(xdotool getwindowname "$floated")"
xdotool windowactivate --sync "$floated" >/dev/null 2>&1 || xdotool windowfocus --sync "$floated"
xdotool key --clearmodifiers alt+w
sleep 0.3
xdotool key --clearmodifiers k
for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name '^Float' 2>/dev/null | head -n 1)" ] && break
    sleep 0.1
done
if [ -n "$(xdotool search --onlyvisible --name '^Float' 2>/dev/null | head -n 1)" ]; then
    echo "FAIL: Window > Dock left the floating window open"; cat "$work/first.log"; exit 1
fi
echo "docked: the floating window closed"
xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true

# The table export: the file dialog takes a typed name, and the CSV file holds every
# awkward cell, quoted where CSV needs it and otherwise exactly as it is.
mkdir -p "$work/export"
exported="$work/export/awkward-cells.csv"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+shift+e
dialog="$(timeout 30 xdotool search --sync --onlyvisible --name '^Export Data$' | head -n 1)"
if [ -z "$dialog" ]; then
    echo "FAIL: Export Table did not ask for a file"; cat "$work/first.log"; exit 1
fi
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool type --delay 20 "$exported"
xdotool key --clearmodifiers Return
for _ in $(seq 1 100); do
    grep -q '^export=' "$work/first.log" && break
    sleep 0.1
done
export_report="$(grep '^export=' "$work/first.log" | head -n 1 || true)"
expected_cells="$(printf '%s\n' 'Path,Item,"Text, with comma"' ',comma,"a,b"' ',quote,"say ""hi"""' \
    ',break,"two' 'lines"' ',non-ASCII,"Grüße, 日本"' ',formula,=SUM(A1:A2)')"
head_lines="$(head -n 3 "$exported" 2>/dev/null | cut -c 1-8 | tr '\n' '|' || true)"
cells="$(tail -n +4 "$exported" 2>/dev/null || true)"
echo "export: '$export_report', head '$head_lines'"
if [ "$export_report" != "export=written" ] || [ "$head_lines" != "# Awkwar|# versio|# date: |" ] \
    || [ "$cells" != "$expected_cells" ]; then
    echo "FAIL: the exported table does not read back"; cat "$exported" 2>/dev/null || true
    cat "$work/first.log"; exit 1
fi
# Without a window manager nobody hands the keyboard back when the dialog closes.
xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+n
stop_demo first

start_demo second "documents=2 tabs=2 tabBarVisible=1"
stop_demo second

# Pixels of pure red (the zoom overlay's pen) in a screenshot of a window.
red_pixels() { # <window> <file>
    import -window "$1" "$2"
    convert "$2" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

start_demo diagram "documents=2 tabs=2 tabBarVisible=1" -diagram
diagram="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Diagram' | head -n 1)"
if [ -z "$diagram" ]; then
    echo "FAIL: the diagram window did not map"; cat "$work/diagram.log"; exit 1
fi
xdotool windowactivate --sync "$diagram" >/dev/null 2>&1 || xdotool windowraise "$diagram"
before="$(red_pixels "$diagram" "$work/diagram.png")"
# Zoom is the default mode: a drag down and to the right shows a red box, "Zoom Area".
xdotool mousemove --window "$diagram" 300 250 mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$diagram" $((300 + step * 30)) $((250 + step * 20))
done
during=0
for _ in $(seq 1 30); do
    during="$(red_pixels "$diagram" "$work/drag.png")"
    [ "$during" -gt 400 ] && break
done
xdotool mouseup 1
echo "diagram window $diagram: $before red pixels before the drag, $during during it"
if [ "$before" -gt 50 ] || [ "$during" -le 400 ]; then
    echo "FAIL: the zoom drag did not draw the red box"; cat "$work/diagram.log"; exit 1
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the demo exited after the zoom"; cat "$work/diagram.log"; exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true

recent_line() { grep '^recent=' "$work/$1.log" | head -n 1; }
printf 'first line\n' > "$work/notes.txt"
# The file named twice, once relative to the working folder: it opens once, under
# its whole name.
cd "$work"
start_demo files "documents=3 tabs=3 tabBarVisible=1" notes.txt "$work/notes.txt"
if [ "$(recent_line files)" != "recent=$work/notes.txt" ]; then
    echo "FAIL: the opened file is not first among the recent files"; cat "$work/files.log"; exit 1
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool type --delay 30 "savedbysmoke"
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 1 50); do
    grep -q savedbysmoke "$work/notes.txt" && break
    sleep 0.1
done
echo "saved: $(tr "\n" " " < "$work/notes.txt")"
if ! grep -q 'savedbysmoke' "$work/notes.txt"; then
    echo "FAIL: Ctrl+S did not save the text file"; cat "$work/files.log"; exit 1
fi
stop_demo files

start_demo reopened "documents=3 tabs=3 tabBarVisible=1"
echo "reopened: $(recent_line reopened)"
if [ "$(recent_line reopened)" != "recent=$work/notes.txt" ]; then
    echo "FAIL: the recent files were not kept across a restart"; cat "$work/reopened.log"; exit 1
fi
stop_demo reopened

# Runs the demo with $3... until it prints a line starting with "$2=", then ends it;
# the line goes to the variable named $1 and the output to $work/$2.log.
run_until_line() {
    local result="$1" key="$2" log="$work/$2.log"
    shift 2
    "$demo" "$@" > "$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
        grep -q "^$key=" "$log" 2>/dev/null && break
        sleep 0.1
    done
    printf -v "$result" '%s' "$(grep "^$key=" "$log" | head -n 1 || true)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# 7. a worker thread opens a file through the file supervisor (-open-in-background).
printf 'Opened by a worker thread.\n' > "$work/background.txt"
run_until_line opened background-open -nosplash -open-in-background "$work/background.txt"
echo "background: '$opened'"
if [ "$opened" != "background-open=1" ]; then
    echo "FAIL: the worker thread did not open the file"; cat "$work/background-open.log"; exit 1
fi

# 8. a slow start shows the splash screen while the plug-in loads.
run_until_line splash splash -slow-start 1500
echo "slow start: '$splash'"
if [ "$splash" != "splash=1" ]; then
    echo "FAIL: no splash screen during a slow start"; cat "$work/splash.log"; exit 1
fi
INSIDE

# -noreset: the server must not reset (and refuse connections) between two runs of the demo.
# -ardelay: on a loaded machine a key held a little long must not repeat into a document.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -ardelay 60000" bash "$work/inside.sh" "$demo" "$work"
