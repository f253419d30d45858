#!/usr/bin/env bash
# Draws the pictures of app/assets/images from scratch with ImageMagick (package imagemagick)
# and the Noto Sans font (fonts-noto-core). Run from the repository root; the results are committed.
set -euo pipefail
out=app/assets/images
mkdir -p "$out" host/windows
font=$(fc-match -f '%{file}' 'Noto Sans:bold')
gold='#E8BE62'

# Flat logo: a gold play mark and the word VYN, on transparency.
convert -size 1200x400 xc:none \
  -fill "$gold" -draw "polygon 110,100 110,300 280,200" \
  -fill none -stroke "$gold" -strokewidth 14 -draw "circle 180,200 180,42" \
  -stroke none -fill "$gold" -font "$font" -pointsize 250 -annotate +370+292 'VYN' -trim +repage -bordercolor none -border 20 \
  "$out/VYN plat.png"

# Start-up picture: the logo on a deep radial glow, 16:9.
convert -size 1280x720 radial-gradient:'#1A1610'-'#080808' \
  \( "$out/VYN plat.png" -resize 480x \) -gravity center -geometry +0-40 -composite \
  -font "$font" -pointsize 24 -fill '#8A8D93' -gravity center -annotate +0+100 'PLAYER' \
  "$out/vyn-splash.png"

# Window icon (Windows resource 101): the play mark at seven sizes.
convert -size 256x256 xc:none -fill '#030304' -draw "roundrectangle 0,0 255,255 48,48" \
  -fill "$gold" -draw "polygon 92,64 92,192 196,128" \
  -define icon:auto-resize=256,128,64,48,32,24,16 host/windows/vyn_player_lite.ico
