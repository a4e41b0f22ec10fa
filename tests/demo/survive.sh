#!/usr/bin/env bash
# Documents that survive, in the demo host under a real X server (Xvfb):
#  1. a text file named on the command line is open when another program
#     changes it: the document reports the change and shows the bar with Reload,
#     Ignore and the "always reload" box, and the window looks different;
#  2. text typed into a new document is copied aside; the demo is killed with
#     SIGKILL; the next start offers the copy, Recover brings the document back,
#     and saving it gives the typed text byte for byte.
# Exit 77 (skipped) when the machine has no Xvfb or X tools.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools xvfb-run xdotool import identify compare
start_isolated_session
export TARN_DEMO_REPORT=1

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2"

# Waits for a line of the demo's report that starts with $2; prints it.
wait_for_line() { # <log> <start> [tenths of a second]
    for _ in $(seq 1 "${3:-300}"); do
        if grep -q "^$2" "$1" 2>/dev/null; then
            grep "^$2" "$1" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no '$2' from the demo" >&2; cat "$1" >&2; return 1
}

start_demo() { # <run> [options...]
    local run="$1"
    shift
    "$demo" -nosplash "$@" > "$work/$run.log" 2>&1 &
    pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1)"
    if [ -z "$window" ]; then
        echo "FAIL: the demo window did not map ($run)"; cat "$work/$run.log"; exit 1
    fi
    wait_for_line "$work/$run.log" documents= > /dev/null
}

# 1. Another program changes an open file.
watched="$work/watched.txt"
printf 'the text as saved\n' > "$watched"
start_demo watch "$watched"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5
import -window "$window" "$work/before-change.png"
( printf 'the text as another program wrote it\n' > "$watched.tmp" && mv "$watched.tmp" "$watched" )
change="$(wait_for_line "$work/watch.log" external-change=)"
echo "change on disk: $change"
if [ "$change" != "external-change=modified bar=ignore,reload" ] \
    && [ "$change" != "external-change=modified bar=always-reload,ignore,reload" ]; then
    echo "FAIL: the bar with Reload and Ignore did not show"; cat "$work/watch.log"; exit 1
fi
changed=0
for _ in $(seq 1 30); do
    import -window "$window" "$work/bar.png"
    changed="$(compare -metric AE "$work/before-change.png" "$work/bar.png" null: 2>&1 || true)"
    changed="${changed%% *}"
    [ "${changed%.*}" -gt 2000 ] 2>/dev/null && break
    sleep 0.1
done
echo "the bar changed $changed pixels"
if ! [ "${changed%.*}" -gt 2000 ] 2>/dev/null; then
    echo "FAIL: the bar is not on screen"; exit 1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# 2. Typed text survives a SIGKILL.
rm -rf "$HOME/.config"
recovery="$XDG_STATE_HOME/Quarva/tarn-demo/recovery"
typed='Typed before the crash: 1 + 2 = 3, {braces} and "quotes".'
start_demo typing -recovery-interval 1
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+n
sleep 0.5
xdotool type --delay 20 "$typed"
copied=""
for _ in $(seq 1 100); do
    for copy in "$recovery"/*.copy; do
        [ -f "$copy" ] && [ "$(cat "$copy")" = "$typed" ] && copied="$copy"
    done
    [ -n "$copied" ] && break
    sleep 0.1
done
if [ -z "$copied" ]; then
    echo "FAIL: no recovery copy of the typed text"; ls -la "$recovery" 2>&1 || true
    cat "$work/typing.log"; exit 1
fi
echo "recovery copy: $(stat -c '%a %s' "$copied") (mode, bytes); folder $(stat -c '%a' "$recovery")"
if [ "$(stat -c '%a' "$copied")" != 600 ] || [ "$(stat -c '%a' "$recovery")" != 700 ]; then
    echo "FAIL: the copy is readable by others"; exit 1
fi
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

start_demo recovering
dialog="$(timeout 30 xdotool search --sync --onlyvisible --name '^Recover Documents' | head -n 1)"
if [ -z "$dialog" ]; then
    echo "FAIL: the next start did not offer the copy"; cat "$work/recovering.log"; exit 1
fi
import -window "$dialog" "$work/recovery-dialog.png"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Recover Documents' >/dev/null 2>&1 || break
    sleep 0.1
done
# Without a window manager nobody hands the keyboard back when the dialog closes.
xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
saved="$work/recovered.txt"
xdotool key --clearmodifiers ctrl+s
save="$(timeout 30 xdotool search --sync --onlyvisible --name '^Save' | head -n 1)"
if [ -z "$save" ]; then
    echo "FAIL: Save did not ask for a name for the recovered document"
    cat "$work/recovering.log"; exit 1
fi
xdotool windowactivate --sync "$save" >/dev/null 2>&1 || true
xdotool type --delay 20 "$saved"
xdotool key --clearmodifiers Return
for _ in $(seq 1 100); do
    [ -f "$saved" ] && break
    sleep 0.1
done
if [ "$(cat "$saved" 2>/dev/null)" != "$typed" ] || ! cmp -s <(printf '%s' "$typed") "$saved"; then
    echo "FAIL: the recovered text differs"; od -c "$saved" 2>&1 | head; exit 1
fi
echo "recovered and saved: $(stat -c '%s' "$saved") bytes, the same as typed"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
INSIDE

# The demo starts several times in one server: without -noreset the server resets
# when the last client leaves and may refuse the next one while it does.
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bash "$work/inside.sh" "$demo" "$work"
