#!/usr/bin/env bash
# Runs a test program in a real X server (Xvfb) on the xcb platform.
# Exit 77 (skipped) when the machine has no Xvfb.
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
fi
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
