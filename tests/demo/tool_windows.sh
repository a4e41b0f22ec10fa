#!/usr/bin/env bash
# Starts the demo host (offscreen) with TARN_DEMO_LAYOUT_SNAPSHOTS: its tool
# windows must exist, slide out onto the bottom bar, maximise, and the three
# layouts it writes must name them; the layout written while the file browser
# was maximised keeps the output log visible in its toolkit state.
set -euo pipefail

demo="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen TARN_DEMO_LAYOUT_SNAPSHOTS="$work/layouts"
unset QRV_GUI_INSTALL_ROOTS

"$demo" -nosplash > "$work/demo.log" 2>&1 &
pid=$!
# The slide-out layout is written last.
for _ in $(seq 1 300); do
    [ -s "$work/layouts/layout-slide-out.wsl" ] && break
    sleep 0.1
done
if [ ! -s "$work/layouts/layout-slide-out.wsl" ]; then
    echo "FAIL: the demo wrote no layouts"; cat "$work/demo.log"; exit 1
fi

expect() { # <file> <text>
    if ! grep -q -- "$2" "$work/layouts/$1"; then
        echo "FAIL: $1 lacks $2"; cat "$work/layouts/$1"; exit 1
    fi
}
expect layout-plain.wsl '<SlideOutBar name="BottomSlideOutBar"/>'
expect layout-slide-out.wsl '<DockWidget name="OutputLogDock"/>'
expect layout-full-window.wsl '<MaximizedDockWidget name="FileBrowserDock"/>'
# The toolkit state names the output log as visible (its name followed by 01).
state="$(sed -n '/<QMainWindow>/,/<\/QMainWindow>/p' "$work/layouts/layout-full-window.wsl" | tr -d ' \n')"
log_name="004f00750074007000750074004c006f00670044006f0063006b"
if ! grep -q "${log_name}01" <<<"$state"; then
    echo "FAIL: the full-window layout lost the output log"; exit 1
fi
echo "tool windows: 3 layouts written, slide-out and full-window recorded"
