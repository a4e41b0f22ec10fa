#!/usr/bin/env bash
# Starts the demo host in English and in German and checks that its menu bar
# follows the locale: a German menu title under LANG=de_DE.UTF-8 and none in
# English, and in German no English word in the File menu's entries nor in the
# question before unsaved text is lost. The menu probe plug-in (menuprobe/) reads the titles, so the demo's
# window may change freely as long as one of its menus is a usual one.
#
#   demo_menus_follow_locale.sh <tarn-demo> <folder holding generic/libtarnmenuprobe.so>
set -euo pipefail

demo="$1"
probe_plugins="$2"

# German titles of the usual menus, without their "&" markers.
german_titles='^(Datei|Bearbeiten|Ansicht|Fenster|Extras|Hilfe)$'

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_demo() { # <LANG value>: the demo's menu titles, "&" markers removed, into $work/menus-<LANG>
    local home="$work/home-$1" status=0
    mkdir -p "$home/.config" "$work/runtime-$1"
    chmod 700 "$work/runtime-$1"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u QRV_GUI_INSTALL_ROOTS \
        LANG="$1" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime-$1" \
        QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$probe_plugins" QT_QPA_GENERIC_PLUGINS=tarnmenuprobe \
        timeout 60 "$demo" -nosplash > "$work/out-$1" 2> "$work/err-$1" || status=$?
    if [ "$status" -ne 0 ] || ! grep -q '^MENU: ' "$work/out-$1"; then
        echo "FAIL: the demo did not report its menus under LANG=$1 (exit status $status)"
        cat "$work/out-$1" "$work/err-$1"
        exit 1
    fi
    sed -n 's/^MENU: //p' "$work/out-$1" | tr -d '&' > "$work/menus-$1"
    sed -n 's/^ITEM: //p' "$work/out-$1" | tr -d '&' > "$work/items-$1"
    sed -n 's/^QUESTION: //p' "$work/out-$1" > "$work/question-$1"
}

run_demo C.UTF-8
run_demo de_DE.UTF-8
english="$(cat "$work/menus-C.UTF-8")"
german="$(cat "$work/menus-de_DE.UTF-8")"
echo "English menus: $(echo $english)"
echo "German menus:  $(echo $german)"

if [ -z "$english" ]; then
    echo "FAIL: the demo has no menus"
    exit 1
fi
if echo "$english" | grep -Eq "$german_titles"; then
    echo "FAIL: German menu titles without a German locale"
    exit 1
fi
if ! echo "$german" | grep -Eq "$german_titles"; then
    echo "FAIL: no German menu title under LANG=de_DE.UTF-8."
    echo "Are the catalogues up to date? cmake --build build --target update_translations,"
    echo "then translate the new texts in translations/gui-tarn_de.ts and demo/translations/."
    exit 1
fi
# Words of the English File menu and save question that German never uses.
english_words='\b(New|Open|Save|As|All|Close|Exit|Quit|Print|Preview|Recent|Files|Window|Do|you|want|changes)\b'
echo "German File menu: $(tr '\n' '|' < "$work/items-de_DE.UTF-8")"
echo "German save question: $(cat "$work/question-de_DE.UTF-8")"
if [ ! -s "$work/items-de_DE.UTF-8" ] || grep -Eq "$english_words" "$work/items-de_DE.UTF-8"; then
    echo "FAIL: English text in the German File menu"
    exit 1
fi
if [ ! -s "$work/question-de_DE.UTF-8" ] || grep -Eq "$english_words" "$work/question-de_DE.UTF-8"; then
    echo "FAIL: the German save question is English"
    exit 1
fi
echo "PASS"
