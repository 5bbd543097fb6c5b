#!/usr/bin/env bash
# Draws the record-window pictures: the record button at rest and its two blink
# phases, and the small cyan mark beside the title. Run from this folder; the PNGs are
# kept in the repository, so the build does not need ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
convert=/usr/bin/convert

# Record button, 44 x 44: a grey face with a dark red dot at rest; while recording it
# blinks between a bright red dot with a white ring and a hollow red ring.
face() { "$convert" -size 44x44 xc:none -fill '#d8d8d8' -stroke '#707070' -strokewidth 2 \
    -draw 'roundrectangle 1,1 42,42 6,6' "$@"; }
face -fill '#8a1010' -stroke '#5a0000' -strokewidth 2 -draw 'circle 22,22 22,9' \
    -strip record_idle.png
face -fill '#ff2020' -stroke white -strokewidth 3 -draw 'circle 22,22 22,8' \
    -strip record_blink_on.png
face -fill none -stroke '#ff2020' -strokewidth 4 -draw 'circle 22,22 22,10' \
    -strip record_blink_off.png

# The cyan mark, 46 x 46: a cyan card with a white board grid.
"$convert" -size 46x46 xc:none -fill '#00c8d8' -stroke '#007c88' -strokewidth 2 \
    -draw 'roundrectangle 1,1 44,44 8,8' \
    -stroke white -strokewidth 2 \
    -draw 'line 12,10 12,36' -draw 'line 23,10 23,36' -draw 'line 34,10 34,36' \
    -draw 'line 10,12 36,12' -draw 'line 10,23 36,23' -draw 'line 10,34 36,34' \
    -fill black -stroke white -strokewidth 1 -draw 'circle 23,23 23,18' \
    -strip kvcyan.png
