#!/usr/bin/env bash
# Starts the demo host in a real X server (Xvfb) twice:
#  1. a first start shows a text document with its tab, and a screenshot of the
#     window is not blank; a second document is opened with Ctrl+N, and Ctrl+Q
#     closes the window, which saves its layout;
#  2. the next start brings both documents back, with their tabs.
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
for tool in xvfb-run xdotool import identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QRV_GUI_INSTALL_ROOTS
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

# Runs the demo once; $1 names the run, $2 the expected report.
start_demo() {
    "$demo" -nosplash > "$work/$1.log" 2>&1 &
    pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
    if [ -z "$window" ]; then
        echo "FAIL: the demo window did not map ($1)"; cat "$work/$1.log"; exit 1
    fi
    report="$(wait_for_report "$work/$1.log")"
    echo "$1: $report"
    if [ "$report" != "$2" ]; then
        echo "FAIL: expected '$2'"; exit 1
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
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+n
stop_demo first

start_demo second "documents=2 tabs=2 tabBarVisible=1"
stop_demo second
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$demo" "$work"
