#!/usr/bin/env bash
# Makes the four images of the other-apps screen in content/images/:
#   Nos_Apps_Header.png      the top bar's title (drawn on the bar's pink)
#   textFieldBg.png          the e-mail field's box
#   Email_Other_Apps.jpg     the newsletter band under the top bar, with the
#                            field's box where the screen puts the field
#   Autresapps_Close_Btn.png the close button
# Sizes are the screen's units on a 1024-wide stage (the screen scales them).
# Needs ImageMagick (scripts/install-deps.sh installs it) and the Comic Neue
# font. Run by hand; the output is committed, so the app needs neither.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/content/images"
mkdir -p "$out"
font="Comic-Neue-Bold"
# Same input, same bytes: no dates or tool names in the files.
png=(-strip -define png:exclude-chunks=date,time +set date:create +set date:modify)
pink="#FF0055"

# The title, white on the bar's colour, 420 by 70.
convert -size 420x70 xc:"$pink" -font "$font" -pointsize 40 -fill white \
  -gravity center -annotate +0+2 "Nos Apps" "${png[@]}" "PNG32:$out/Nos_Apps_Header.png"

# The field's box: white, rounded, a grey edge; 385 by 47.
convert -size 385x47 xc:none -fill white -stroke "#BBBBBB" -strokewidth 2 \
  -draw "roundrectangle 1,1 383,45 10,10" "${png[@]}" "PNG32:$out/textFieldBg.png"

# The band, 1024 by 120: light grey, a thin pink line at its foot, the
# field's box at (495, 10) under the field (x 500, y 15 in the band).
convert -size 1024x120 xc:"#F2F2F2" \
  -fill "$pink" -draw "rectangle 0,116 1023,119" \
  "$out/textFieldBg.png" -geometry +495+10 -composite \
  -strip -quality 92 -sampling-factor 4:2:0 "$out/Email_Other_Apps.jpg"

# The close button, 75 by 72: a white cross in a white ring, on the bar's colour.
convert -size 75x72 xc:"$pink" -fill none -stroke white -strokewidth 5 \
  -draw "circle 37,36 37,10" -strokewidth 6 \
  -draw "line 27,26 47,46" -draw "line 47,26 27,46" "${png[@]}" "PNG32:$out/Autresapps_Close_Btn.png"

echo "made $(ls "$out" | wc -l) images in $out"
