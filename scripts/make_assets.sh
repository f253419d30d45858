#!/usr/bin/env bash
# Draws the pictures of app/assets/images and the application icon of packaging/icons from scratch
# with ImageMagick (package imagemagick) and the Noto Sans font (fonts-noto-core). Run from the repository root; the results are committed.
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

# Backgrounds, 1920x1080 so they stay sharp on a large screen.
# Cinema haze: warm smoke drifting across a near-black room, lighter towards the top where the beams start.
convert -seed 7 -size 480x270 plasma:fractal -colorspace gray -blur 0x18 -resize 1920x1080\! \
  -auto-level +level-colors '#040405','#3B2F1D' \
  \( -size 1920x1080 gradient:'#FFFFFF'-'#303030' \) -compose multiply -composite \
  -depth 8 "$out/cinema-haze.png"
# Eclipse landscape: hills in silhouette under a dark sky with a gold-rimmed eclipsed sun.
convert -size 1920x1080 gradient:'#14161B'-'#040405' \
  -fill '#E8BE6233' -draw "circle 1340,330 1340,180" \
  -blur 0x40 \
  -fill '#0B0C0F' -draw "circle 1340,330 1340,192" \
  -fill none -stroke '#E8BE62AA' -strokewidth 3 -draw "circle 1340,330 1340,192" -stroke none \
  -fill '#0E1014' -draw "path 'M 0,760 C 300,640 520,700 760,620 C 1000,540 1240,660 1500,600 C 1700,560 1820,600 1920,640 L 1920,1080 L 0,1080 Z'" \
  -fill '#08090B' -draw "path 'M 0,880 C 260,800 540,860 820,800 C 1100,740 1400,840 1700,790 C 1800,775 1880,780 1920,790 L 1920,1080 L 0,1080 Z'" \
  -depth 8 "$out/landscape-eclipse.png"

# Line icons, white on transparency, drawn 4x larger and reduced for smooth edges; views tint them.
icon() { # name, draw commands on a 384x384 canvas, stroke width (28 unless given)
  convert -size 384x384 xc:none -fill none -stroke white -strokewidth "${3:-28}" \
    -draw "stroke-linecap round stroke-linejoin round $2" -resize 96x96 "$out/icon-$1.png"
}
icon home "roundrectangle 56,56 172,172 18,18 roundrectangle 212,56 328,172 18,18 roundrectangle 56,212 172,328 18,18 roundrectangle 212,212 328,328 18,18"
icon tv "roundrectangle 40,90 344,290 24,24 line 140,340 244,340 line 150,30 192,86 line 234,30 192,86"
icon films "roundrectangle 50,150 334,330 16,16 path 'M 50,110 L 320,46' line 110,96 140,140 line 190,78 220,122 line 270,60 300,104"
icon series "roundrectangle 40,120 296,320 20,20 path 'M 90,72 L 330,72 Q 344,72 344,86 L 344,260' path 'M 174,180 L 174,260 L 236,220 Z'"
icon radio "roundrectangle 36,130 348,320 24,24 line 80,120 280,50 circle 250,225 250,275 line 90,190 170,190 line 90,250 170,250"
icon favorites "path 'M 192,320 C 40,220 30,150 60,110 C 100,60 170,70 192,120 C 214,70 284,60 324,110 C 354,150 344,220 192,320 Z'"
icon history "path 'M 80,140 A 130,130 0 1 1 70,250' path 'M 50,80 L 80,145 L 145,125' path 'M 200,120 L 200,200 L 260,240'"
icon search "circle 165,165 165,65 line 240,240 330,330"
icon settings "circle 192,192 192,142 path 'M 170,40 L 214,40 L 224,86 L 262,104 L 302,78 L 334,110 L 308,150 L 324,188 L 344,196 L 344,216 L 324,222 L 308,260 L 334,300 L 302,334 L 262,306 L 224,324 L 214,344 L 170,344 L 160,324 L 122,306 L 82,334 L 50,300 L 76,260 L 60,222 L 40,216 L 40,196 L 60,188 L 76,150 L 50,110 L 82,78 L 122,104 L 160,86 Z'"
icon quit "path 'M 120,110 A 120,120 0 1 0 264,110' line 192,50 192,190"
icon refresh "path 'M 310,192 A 118,118 0 1 1 276,108' path 'M 290,40 L 284,116 L 208,110'"
icon hourglass "line 100,46 284,46 line 100,338 284,338 path 'M 120,46 C 120,150 264,150 264,234 L 264,338' path 'M 264,46 C 264,150 120,150 120,234 L 120,338'"
icon language "circle 192,192 192,52 ellipse 192,192 62,140 0,360 line 52,192 332,192 line 70,120 314,120 line 70,264 314,264"
icon playlist "line 50,90 270,90 line 50,170 270,170 line 50,250 160,250 path 'M 220,230 L 220,340 L 320,285 Z'"
icon info "circle 192,192 192,52 line 192,170 192,280 line 192,112 192,113"
icon film "roundrectangle 60,40 324,344 20,20 line 120,40 120,344 line 264,40 264,344 line 60,140 120,140 line 60,244 120,244 line 264,140 324,140 line 264,244 324,244"
icon lock "roundrectangle 70,170 314,340 24,24 path 'M 120,170 L 120,120 A 72,72 0 0 1 264,120 L 264,170' line 192,230 192,280"
icon up "path 'M 100,250 L 192,150 L 284,250'"
icon down "path 'M 100,140 L 192,240 L 284,140'"
icon check "path 'M 80,200 L 160,280 L 310,110'"
# Settings page: section icons, the audio mark and the chevron of action lines.
icon palette "path 'M 192,52 C 100,52 44,120 44,196 C 44,280 110,336 180,336 C 214,336 220,310 206,290 C 190,268 200,244 232,244 L 272,244 C 320,244 342,212 342,176 C 342,104 276,52 192,52 Z' circle 130,170 130,174 circle 180,116 180,120 circle 250,124 250,128 circle 292,180 292,184"
icon play-circle "circle 192,192 192,48 path 'M 160,130 L 160,254 L 256,192 Z'"
icon tune "line 60,100 324,100 line 60,192 324,192 line 60,284 324,284 circle 130,100 130,130 circle 250,192 250,222 circle 160,284 160,314"
icon audio "path 'M 60,150 L 120,150 L 200,80 L 200,304 L 120,234 L 60,234 Z' path 'M 250,140 A 70,70 0 0 1 250,244' path 'M 290,100 A 130,130 0 0 1 290,284'"
icon chevron "path 'M 150,90 L 250,192 L 150,294'"
# Filled icons (a play mark, pause bars, a heart), for the buttons that show a state.
filled() { # name, draw commands on a 384x384 canvas
  convert -size 384x384 xc:none -fill white -stroke white -strokewidth 20 \
    -draw "stroke-linejoin round $2" -resize 96x96 "$out/icon-$1.png"
}
filled play "polygon 110,60 110,324 318,192"
filled pause "roundrectangle 92,64 160,320 10,10 roundrectangle 224,64 292,320 10,10"
filled heart "path 'M 192,320 C 40,220 30,150 60,110 C 100,60 170,70 192,120 C 214,70 284,60 324,110 C 354,150 344,220 192,320 Z'"
icon fullscreen "path 'M 60,150 L 60,60 L 150,60' path 'M 234,60 L 324,60 L 324,150' path 'M 324,234 L 324,324 L 234,324' path 'M 150,324 L 60,324 L 60,234'"
icon cloud-check "path 'M 110,300 C 40,300 30,210 96,196 C 96,120 200,100 226,160 C 260,120 340,150 326,220 C 370,236 360,300 300,300 Z' path 'M 150,236 L 184,268 L 244,204'"
# Player and playlist icons (drawn on the 24-unit grid of the views times 16), in a heavier stroke: they are shown small, over pictures.
icon back "line 304,192 80,192 path 'M 176,96 L 80,192 L 176,288'" 36
# A circular arrow with the seconds it skips: backwards (replay) or forwards, the head at the top.
skip() { # name, arc, head, seconds
  convert -size 384x384 xc:none -fill none -stroke white -strokewidth 36 \
    -draw "stroke-linecap round stroke-linejoin round path '$2' path '$3'" \
    -strokewidth 10 -fill white -font "$font" -pointsize 120 -gravity center -annotate +0+22 "$4" \
    -resize 96x96 "$out/icon-$1.png"
}
skip replay "M 192,80 A 128,128 0 1 0 302.85,144" "M 240,32 L 192,80 L 240,128" 10
skip replay30 "M 192,80 A 128,128 0 1 0 302.85,144" "M 240,32 L 192,80 L 240,128" 30
skip forward "M 192,80 A 128,128 0 1 1 81.15,144" "M 144,32 L 192,80 L 144,128" 10
skip forward30 "M 192,80 A 128,128 0 1 1 81.15,144" "M 144,32 L 192,80 L 144,128" 30
subtitles="roundrectangle 48,80 336,304 40,40 line 112,176 192,176 line 232,176 272,176 line 112,240 152,240 line 192,240 272,240"
icon subtitles "$subtitles" 36
icon subtitles-off "$subtitles line 48,48 336,336" 36
convert -size 384x384 xc:none -fill none -stroke white -strokewidth 32 \
  -draw "stroke-linecap round stroke-linejoin round roundrectangle 48,80 336,304 40,40" \
  -strokewidth 4 -fill white -font "$font" -pointsize 128 -gravity center -annotate +0+6 CC \
  -resize 96x96 "$out/icon-cc.png"
icon picture "roundrectangle 40,80 344,304 32,32 path 'M 96,176 L 96,136 L 136,136' path 'M 288,208 L 288,248 L 248,248'" 36
# A filled disc with the tick cut out, so the tile shows through it.
convert -size 384x384 xc:none -fill white -draw "circle 192,192 192,48" \
  \( -size 384x384 xc:none -fill none -stroke white -strokewidth 32 \
     -draw "stroke-linecap round stroke-linejoin round path 'M 120,200 L 168,248 L 264,144'" \) \
  -compose DstOut -composite -resize 96x96 "$out/icon-check-circle.png"
eye="path 'M 32,192 Q 192,32 352,192 Q 192,352 32,192 Z' circle 192,192 240,192"
icon eye "$eye" 36
icon eye-off "$eye line 64,48 320,336" 36
icon user "circle 192,128 256,128 path 'M 64,336 Q 64,224 192,224 Q 320,224 320,336'" 36
icon server "rectangle 48,64 336,176 rectangle 48,208 336,320 line 112,120 128,120 line 112,264 128,264" 36
icon link "line 160,224 224,160 path 'M 144,176 L 104,216 L 98.75,234.75 A 64,64 0 0 0 189.25,325.25' path 'M 240,208 L 280,168 L 285.25,149.25 A 64,64 0 0 0 194.75,58.75'" 36
icon tag "path 'M 48,48 L 192,48 L 336,192 L 192,336 L 48,192 Z' circle 120,120 144,120" 36
icon key "circle 112,192 176,192 line 176,192 336,192 line 272,192 272,256 line 320,192 320,240" 36
icon trash "line 64,96 320,96 path 'M 144,96 L 144,48 L 240,48 L 240,96' path 'M 96,96 L 112,336 L 272,336 L 288,96' line 160,160 160,272 line 224,160 224,272" 36
icon save "path 'M 64,64 L 272,64 L 320,112 L 320,320 L 64,320 Z' path 'M 128,64 L 128,144 L 240,144 L 240,64' rectangle 128,208 256,320" 36
icon bolt "path 'M 208,32 L 80,224 L 192,224 L 176,352 L 304,160 L 192,160 Z'" 36

# Application icon, for the launcher, the task bar and the window: the logo's gold play mark in its
# ring, on a dark tile with the start-up picture's warm glow. Drawn on a 1024 grid; the SVG and the
# pictures share its coordinates. From 24 pixels down the ring would be thinner than a pixel, so the
# small sizes show the play mark alone, larger.
app_id=tv.vyn.Player
icons=packaging/icons/hicolor
mkdir -p "$icons/scalable/apps"
cat > "$icons/scalable/apps/$app_id.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">
  <defs>
    <radialGradient id="glow" cx="512" cy="470" r="560" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#2A2214"/>
      <stop offset="1" stop-color="#060607"/>
    </radialGradient>
  </defs>
  <rect x="64" y="64" width="896" height="896" rx="192" fill="url(#glow)"/>
  <rect x="67" y="67" width="890" height="890" rx="189" fill="none" stroke="$gold" stroke-opacity="0.3" stroke-width="6"/>
  <circle cx="512" cy="512" r="300" fill="none" stroke="$gold" stroke-width="40"/>
  <polygon points="392,322 392,702 706,512" fill="$gold"/>
</svg>
SVG
icon_master=$(mktemp --suffix=.png)
icon_small=$(mktemp --suffix=.png)
trap 'rm -f "$icon_master" "$icon_small"' EXIT
tile() { # output, then the drawing over the tile on a 1024 grid
  local target=$1
  shift
  convert -size 1024x1024 radial-gradient:'#2A2214'-'#060607' -roll +0-42 \
    \( -size 1024x1024 xc:black -fill white -draw "roundrectangle 64,64 959,959 192,192" \) \
    -alpha off -compose CopyOpacity -composite -compose over \
    -fill none -stroke "$gold"4D -strokewidth 6 -draw "roundrectangle 67,67 956,956 189,189" \
    -stroke none "$@" "$target"
}
tile "$icon_master" -fill none -stroke "$gold" -strokewidth 40 -draw "circle 512,512 512,212" \
  -stroke none -fill "$gold" -draw "polygon 392,322 392,702 706,512"
tile "$icon_small" -fill "$gold" -draw "polygon 340,232 340,792 820,512"
for size in 16 22 24 32 48 64 128 256 512; do
  master=$icon_master
  [ "$size" -le 24 ] && master=$icon_small
  mkdir -p "$icons/${size}x${size}/apps"
  convert "$master" -filter Lanczos -resize "${size}x${size}" -define png:exclude-chunks=date,time \
    "$icons/${size}x${size}/apps/$app_id.png"
done
