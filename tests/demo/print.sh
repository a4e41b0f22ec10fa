#!/usr/bin/env bash
# The demo's printing, through the library's print preview and print path:
#  1. --print-pdf FILE DOCUMENT (offscreen) writes a PDF whose page count (pdfinfo)
#     is the one the demo reports; the last page reads "Page N of N" and ends with
#     the document's last numbered line (pdftotext); a one-line document is one page;
#     a missing document or an unwritable PDF file fails with exit status 1;
#  2. in a real X server (Xvfb), File > Print Preview (from the menu bar) of a text document
#     opens the preview, and a screenshot of it shows a white page with text on the
#     dark page area (not blank); Escape closes it.
# Exit 77 (skipped) when the machine lacks Xvfb, the X tools or poppler's tools.
set -euo pipefail

demo="$1"
. "$(dirname "${BASH_SOURCE[0]}")/isolated_session.sh"
require_tools pdfinfo pdftotext xvfb-run xdotool import identify convert
start_isolated_session
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 QRV_GUI_PRINTERPAGESIZE=A4

# 1. --print-pdf
print_pdf() { # <document> <pdf>: the demo's report line
    QT_QPA_PLATFORM=offscreen timeout 60 "$demo" -nosplash --print-pdf "$2" "$1" \
        > "$work/print-pdf.log" 2>&1 || { echo "FAIL: --print-pdf exited with $?"; cat "$work/print-pdf.log"; exit 1; }
    grep '^print-pdf=' "$work/print-pdf.log" | head -n 1
}
seq -f 'Line %g of the listing that the print test prints' 1 130 > "$work/listing.txt"
report="$(print_pdf "$work/listing.txt" "$work/listing.pdf")"
pages="$(pdfinfo "$work/listing.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
echo "print-pdf: '$report', pdfinfo: ${pages:-none} pages"
if [ -z "$pages" ] || [ "$report" != "print-pdf=written pages=$pages" ] || [ "$pages" -lt 2 ]; then
    echo "FAIL: the PDF does not have the pages the demo reported"; cat "$work/print-pdf.log"; exit 1
fi
last_page="$(pdftotext -f "$pages" -l "$pages" -layout "$work/listing.pdf" -)"
if ! grep -q "Page $pages of $pages" <<<"$last_page" \
    || ! grep -Eq '130 +Line 130 of the listing' <<<"$last_page"; then
    echo "FAIL: the last page lacks its number or the last line:"; echo "$last_page"; exit 1
fi
printf 'A single line.\n' > "$work/short.txt"
report="$(print_pdf "$work/short.txt" "$work/short.pdf")"
short_pages="$(pdfinfo "$work/short.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
echo "print-pdf of one line: '$report', pdfinfo: ${short_pages:-none} pages"
if [ "$report" != "print-pdf=written pages=1" ] || [ "$short_pages" != "1" ]; then
    echo "FAIL: a one-line document is not one page"; exit 1
fi

# A document that does not open, and a PDF file that cannot be written, fail plainly.
for case in "$work/missing.txt:$work/missing.pdf" "$work/listing.txt:$work/no/such/folder.pdf"; do
    status=0
    QT_QPA_PLATFORM=offscreen timeout 60 "$demo" -nosplash --print-pdf "${case#*:}" "${case%%:*}" \
        > "$work/print-pdf.log" 2>&1 || status=$?
    if [ "$status" -ne 1 ] || ! grep -q '^print-pdf=failed' "$work/print-pdf.log" || [ -e "${case#*:}" ]; then
        echo "FAIL: printing ${case%%:*} to ${case#*:} did not fail plainly (exit $status)"
        cat "$work/print-pdf.log"; exit 1
    fi
done
echo "print-pdf: a missing document and an unwritable file fail with exit status 1"

# 2. the preview in a real X server
cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
demo="$1" work="$2"
TARN_DEMO_REPORT=1 "$demo" -nosplash "$work/listing.txt" > "$work/preview.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window="$(timeout 30 xdotool search --sync --onlyvisible --name 'Tarn Demo' | head -n 1 || true)"
if [ -z "$window" ]; then
    echo "FAIL: the demo window did not map"; cat "$work/preview.log"; exit 1
fi
for _ in $(seq 1 300); do
    grep -q '^documents=' "$work/preview.log" && break
    sleep 0.1
done
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
# Alt+F is the demo's find field's; the File menu is two to the left of View.
xdotool key --clearmodifiers alt+v
sleep 0.5
xdotool key --clearmodifiers Left Left
sleep 0.3
xdotool key --clearmodifiers v
preview="$(timeout 30 xdotool search --sync --onlyvisible --name '^Print Preview$' | head -n 1 || true)"
if [ -z "$preview" ]; then
    echo "FAIL: File > Print Preview did not open the preview"; cat "$work/preview.log"; exit 1
fi
# The page is white, its text dark, the area around it the palette's dark grey.
white=0 dark=0 colours=0
for _ in $(seq 1 50); do
    import -window "$preview" "$work/preview.png"
    colours="$(identify -format '%k' "$work/preview.png")"
    white="$(convert "$work/preview.png" -fill black +opaque white -fill white -opaque white \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:)"
    dark="$(convert "$work/preview.png" -colorspace gray -threshold 25% -negate \
        -format '%[fx:round(mean*w*h)]' info:)"
    [ "$colours" -ge 3 ] && [ "$white" -gt 20000 ] && [ "$dark" -gt 500 ] && break
    sleep 0.1
done
echo "preview $preview: $colours colours, $white white pixels, $dark dark pixels"
cp "$work/preview.png" "${TARN_PRINT_SCREENSHOT:-/dev/null}" 2>/dev/null || true
if [ "$colours" -lt 3 ] || [ "$white" -le 20000 ] || [ "$dark" -le 500 ]; then
    echo "FAIL: the preview is blank"; cat "$work/preview.log"; exit 1
fi
xdotool windowactivate --sync "$preview" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Print Preview$' >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name '^Print Preview$' >/dev/null 2>&1; then
    echo "FAIL: Escape did not close the preview"; exit 1
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the demo ended with the preview"; cat "$work/preview.log"; exit 1
fi
echo "preview: shown and closed"
INSIDE
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$work/inside.sh" "$demo" "$work"
