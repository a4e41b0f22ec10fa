#!/usr/bin/env bash
# Starts the demo host in a real X server (Xvfb), waits for its main window to
# map, and checks that a screenshot of the window is not blank. Then drags with the
# mouse in the diagram window and checks that the zoom overlay shows up in red.
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
for tool in xvfb-run xdotool import identify convert; do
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
"$1" -nosplash -diagram > "$2/demo.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
if [ -z "$window" ]; then
    echo "FAIL: the demo window did not map"; cat "$2/demo.log"; exit 1
fi
# Both windows open at the same place: the main window goes on top for its picture.
diagram="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Diagram' | head -n 1)"
if [ -z "$diagram" ]; then
    echo "FAIL: the diagram window did not map"; cat "$2/demo.log"; exit 1
fi
xdotool windowraise "$window"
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

# Pixels of pure red (the overlay's pen) in a screenshot of a window.
red_pixels() { # <window> <file>
    import -window "$1" "$2"
    convert "$2" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

xdotool windowraise "$diagram"
sleep 1
before="$(red_pixels "$diagram" "$2/diagram.png")"
# Zoom is the default mode: a drag down and to the right shows a red box, "Zoom Area".
xdotool mousemove --window "$diagram" 300 250 mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$diagram" $((300 + step * 30)) $((250 + step * 20))
done
during=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    during="$(red_pixels "$diagram" "$2/drag.png")"
    [ "$during" -gt 400 ] && break
    sleep 0.3
done
xdotool mouseup 1
echo "diagram window $diagram: $before red pixels before the drag, $during during it"
if [ "$before" -gt 50 ] || [ "$during" -le 400 ]; then
    echo "FAIL: the zoom drag did not draw the red box"; cat "$2/demo.log"; exit 1
fi
sleep 0.5
if ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: the demo exited after the zoom"; cat "$2/demo.log"; exit 1
fi
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$demo" "$work"
