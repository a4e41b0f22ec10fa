#!/usr/bin/env bash
# Starts the demo host in a real X server (Xvfb), waits for its main window to
# map, and checks that a screenshot of the window is not blank.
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

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
"$1" -nosplash > "$2/demo.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
if [ -z "$window" ]; then
    echo "FAIL: the demo window did not map"; cat "$2/demo.log"; exit 1
fi
sleep 1
import -window "$window" "$2/shot.png"
colours="$(identify -format '%k' "$2/shot.png")"
geometry="$(identify -format '%wx%h' "$2/shot.png")"
echo "window $window: $geometry, $colours colours"
if [ "$colours" -lt 3 ]; then
    echo "FAIL: the screenshot is blank"; exit 1
fi
if ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: the demo exited early"; cat "$2/demo.log"; exit 1
fi
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$demo" "$work"
