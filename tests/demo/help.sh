#!/usr/bin/env bash
# Context help in the demo host, in a real X server (Xvfb): the browser is a script
# that logs what it is given (QRV_GUI_HELP_BROWSER_PATH). F1 over the text editor,
# over the New button of the Standard tool bar and over the Cascade entry of the
# open Window menu must each start it once, with the address of its own page in
# the demo's installed documentation as the only argument; Help > Help Topics opens
# the index.
# Exit 77 (skipped) when the machine has no Xvfb or xdotool.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools xvfb-run xdotool
start_isolated_session
unset LANGUAGE LC_MESSAGES LANG
export LC_ALL=C.UTF-8 TARN_DEMO_REPORT=1

cat > "$work/browser.sh" <<BROWSER
#!/bin/sh
printf 'argc=%s url=%s\n' "\$#" "\$1" >> "$work/browser.log"
BROWSER
chmod +x "$work/browser.sh"
: > "$work/browser.log"
export QRV_GUI_HELP_BROWSER_PATH="$work/browser.sh"
pages="file://$(cd "$(dirname "$demo")/.." && pwd)/doc/usenglish"

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2" pages="$3"

wait_for() { # <file> <pattern>: prints the first matching line
    for _ in $(seq 1 300); do
        if grep -q -- "$2" "$1" 2>/dev/null; then
            grep -- "$2" "$1" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no '$2' in $1"; cat "$1" 2>/dev/null; return 1
}

value() { # <line> <name>: "X Y" of name=X,Y
    sed -n "s/.*$2=\(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\).*/\1 \2/p" <<<"$1"
}

# Waits for the browser to be started once more; checks that its one argument is <page>.
expect_page() { # <what> <count before> <page>
    for _ in $(seq 1 100); do
        [ "$(wc -l < "$work/browser.log")" -gt "$2" ] && break
        sleep 0.1
    done
    local line
    line="$(sed -n "$(($2 + 1))p" "$work/browser.log")"
    echo "$1: $line"
    if [ "$line" != "argc=1 url=$pages/$3" ]; then
        echo "FAIL: expected argc=1 url=$pages/$3"; cat "$work/demo.log"; exit 1
    fi
}

press_f1() { # <what> <X> <Y> <page>
    local count
    count="$(wc -l < "$work/browser.log")"
    xdotool mousemove --sync "$2" "$3"
    sleep 0.2
    xdotool key F1
    expect_page "F1 over $1" "$count" "$4"
}

"$demo" -nosplash > "$work/demo.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' >/dev/null
targets="$(wait_for "$work/demo.log" '^help-targets ')"
echo "$targets"

press_f1 "the text editor" $(value "$targets" editor) text-editor.html
press_f1 "the New button" $(value "$targets" button) file-new.html

read -r menu_x menu_y <<<"$(value "$targets" windowmenu)"
xdotool mousemove --sync "$menu_x" "$menu_y" click 1
cascade="$(wait_for "$work/demo.log" '^window-cascade=')"
press_f1 "Window > Cascade" $(value "$cascade" window-cascade) window-cascade.html
xdotool key Escape

# Holding F1 down starts no second browser (X11 does not mark every repeat).
count="$(wc -l < "$work/browser.log")"
xdotool mousemove --sync $(value "$targets" editor)
xdotool keydown F1 && sleep 1 && xdotool keyup F1
sleep 1
if [ "$(wc -l < "$work/browser.log")" -ne "$((count + 1))" ]; then
    echo "FAIL: holding F1 started $(( $(wc -l < "$work/browser.log") - count )) browsers"; cat "$work/browser.log"; exit 1
fi
echo "holding F1: one browser"

count="$(wc -l < "$work/browser.log")"
xdotool key alt+h
sleep 0.3
# Opened from the keyboard, the Help menu has its first entry, Help Topics, selected.
xdotool key Return
expect_page "Help > Help Topics" "$count" index.html
INSIDE

# The demo starts several times in one server: without -noreset the server resets
# when the last client leaves and may refuse the next one while it does.
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bash "$work/inside.sh" "$demo" "$work" "$pages"
