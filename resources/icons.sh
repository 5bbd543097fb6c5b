#!/usr/bin/env bash
# Renders the program's icon, kvgame.svg, into the PNG sizes of the desktop's icon
# theme (icons/<size>/kvgame.png). Run from this folder after changing the SVG; the
# PNGs are kept in the repository, so the build does not need librsvg.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "icons/$size"
  rsvg-convert -w "$size" -h "$size" kvgame.svg -o "icons/$size/kvgame.png"
done
