#!/bin/sh
# Regenerates include/gui/tarn/GuiTarn.h from the headers beside it.
set -eu
cd "$(dirname "$0")/../include/gui/tarn"
{
    echo '#ifndef GUI_TARN_GUITARN_H'
    echo '#define GUI_TARN_GUITARN_H'
    echo
    echo '/* Every public header of libGui_Tarn. Regenerate with tools/update-umbrella-header.sh. */'
    echo
    for header in $(ls *.h port/*.h | LC_ALL=C sort); do
        [ "$header" = GuiTarn.h ] && continue
        echo "#include <gui/tarn/$header>"
    done
    echo
    echo '#endif'
} > GuiTarn.h
