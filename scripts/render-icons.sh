#!/usr/bin/env bash
# Renders the program's icon, app/korvela.svg, into the PNG sizes that the desktop's icon
# theme and the window icon use (app/icons/korvela-SIZE.png). Run it after changing the SVG;
# the PNGs are kept in the repository so that building needs no renderer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "error: rsvg-convert (librsvg2-bin) is missing" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/app/korvela.svg" \
    --output "$here/app/icons/korvela-$size.png"
done
