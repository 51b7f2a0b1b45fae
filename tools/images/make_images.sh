#!/bin/sh
# Draws the wizard's bitmap artwork into resources/images/ with ImageMagick,
# each picture at its size and for screens of 1.25, 1.5 and 2 device pixels
# per point, as "name@1.25x.png", "name@1.5x.png" and "name@2x.png" (the
# wizard picks the one for the screen). Each is drawn from the same shapes at
# its scale, not resized, so it is sharp. The SVG pictures there are written
# by hand.
# Run from the repository root.
set -eu
out=resources/images
mkdir -p "$out"
c() { convert -define png:exclude-chunks=date,time "$@"; }

# Point lists scaled by $s: a pixel centre x becomes s*x + (s-1)/2, so a
# shape covers the same part of the picture at every size.
p() { echo "$*" | awk -v s="$s" '{ for (i = 1; i <= NF; i++) { split($i, a, ","); o = (s - 1) / 2;
  printf "%s%g,%g", (i > 1 ? " " : ""), s * a[1] + o, s * a[2] + o } print "" }'; }
# A rectangle "x0,y0 x1,y1" scaled by $s: its corner pixels are inside it, so
# it covers pixels s*x0 .. s*(x1+1)-1, rounded to whole pixels at the
# fractional scales so that its edges stay crisp.
r() { echo "$*" | awk -v s="$s" '{ split($1, a, ","); split($2, b, ",");
  printf "%d,%d %d,%d\n", int(s * a[1] + 0.5), int(s * a[2] + 0.5), int(s * (b[1] + 1) + 0.5) - 1,
  int(s * (b[2] + 1) + 0.5) - 1 }'; }
# ImageMagick fills a shape's edge pixels a half pixel beyond its outline; at
# scale s a point's half is s/2 pixels, so filled shapes are grown by the
# missing (s-1)/2 pixels with an outline of their own colour.
grow() { if [ "$s" = 1 ]; then echo "-stroke none"; else echo "-stroke $1 -strokewidth $(n 1 | awk '{ print $1 - 1 }')"; fi; }
# A length (size, stroke width, font size) scaled by $s.
n() { awk -v s="$s" -v v="$1" 'BEGIN { printf "%g", s * v }'; }

draw() {
  s=$1
  x=$2
  # Product logo: a blue diamond mark and the word, on a transparent ground.
  c -size "$(n 150)x$(n 40)" xc:none \
    -fill '#1d4fa8' -draw "polygon $(p 6,20 20,6 34,20 20,34)" \
    -fill '#8fb2ff' -draw "polygon $(p 13,20 20,13 27,20 20,27)" \
    -font DejaVu-Sans-Bold -pointsize "$(n 20)" -fill '#1d3f7a' -annotate "+$(n 42)+$(n 28)" 'Yvoran' \
    PNG32:"$out/YV_logo$x.png"

  # Header banner: a soft horizontal gradient with a darker 4 px top/bottom and 10 px side frame.
  c -size "$(n 400)x$(n 52)" gradient:'#ffffff'-'#dfe8ff' -rotate 90 -resize "$(n 400)x$(n 52)!" \
    -fill none -stroke '#9db4e8' -strokewidth "$(n 1)" -draw "rectangle $(p 0,0 399,51)" \
    -stroke '#c9d7f5' -draw "line $(p 10,3 389,3)" -draw "line $(p 10,48 389,48)" \
    PNG32:"$out/YV_banner$x.png"

  # 16 x 16 button icons.
  size="$(n 16)x$(n 16)"
  arrow='#2a6bd1'
  c -size "$size" xc:none -fill $arrow $(grow $arrow) -draw "polygon $(p 4,2 12,8 4,14)" \
    PNG32:"$out/arrow_single_right$x.png"
  c -size "$size" xc:none -fill $arrow $(grow $arrow) -draw "polygon $(p 1,2 8,8 1,14)" \
    -draw "polygon $(p 8,2 15,8 8,14)" PNG32:"$out/arrow_double_right$x.png"
  c -size "$size" xc:none -fill $arrow $(grow $arrow) -draw "polygon $(p 12,2 4,8 12,14)" \
    PNG32:"$out/arrow_single_left$x.png"
  c -size "$size" xc:none -fill $arrow $(grow $arrow) -draw "polygon $(p 15,2 8,8 15,14)" \
    -draw "polygon $(p 8,2 1,8 8,14)" PNG32:"$out/arrow_double_left$x.png"

  c -size "$size" xc:none -fill '#9aa3b2' -stroke '#5f6877' -strokewidth "$(n 1)" \
    -draw "polygon $(p 1,2 15,2 10,8 10,14 6,12 6,8)" PNG32:"$out/filter_not_used$x.png"
  c -size "$size" xc:none -fill '#f0a400' -stroke '#9a6400' -strokewidth "$(n 1)" \
    -draw "polygon $(p 1,2 15,2 10,8 10,14 6,12 6,8)" PNG32:"$out/filter_used$x.png"

  # Folder with a magnifier (browse), open folder, new file, floppy, bar chart.
  c -size "$size" xc:none -fill '#f2c14e' -stroke '#b08418' -strokewidth "$(n 1)" \
    -draw "polygon $(p 0,4 5,4 6,5 13,5 13,13 0,13)" \
    -fill '#ffffffc0' -stroke '#2a4f8f' -strokewidth "$(n 1.5)" -draw "circle $(p 10,9 13,9)" \
    -draw "line $(p 12,11 15,14)" PNG32:"$out/YV_explorer$x.png"
  c -size "$size" xc:none -fill '#d9a830' -stroke '#a47a14' -strokewidth "$(n 1)" \
    -draw "polygon $(p 0,3 5,3 6,4 13,4 13,13 0,13)" \
    -fill '#f6d57a' -draw "polygon $(p 2,7 15,7 13,13 0,13)" PNG32:"$out/open_folder$x.png"
  c -size "$size" xc:none -fill white -stroke '#6b7280' -strokewidth "$(n 1)" \
    -draw "polygon $(p 3,1 10,1 13,4 13,15 3,15)" \
    -fill '#d1d5db' -draw "polygon $(p 10,1 10,4 13,4)" -stroke '#16a34a' -strokewidth "$(n 2)" \
    -draw "line $(p 5,10 11,10)" -draw "line $(p 8,7 8,13)" PNG32:"$out/filenew$x.png"
  c -size "$size" xc:none -fill '#2f5fb3' -stroke '#1e3f7a' -strokewidth "$(n 1)" \
    -draw "roundrectangle $(r 1,1 14,14) $(n 1),$(n 1)" \
    -fill '#e5ecfa' -stroke none -draw "rectangle $(r 4,2 11,6)" -fill '#ffffff' -draw "rectangle $(r 4,9 11,14)" \
    -fill '#1e3f7a' -draw "rectangle $(r 9,3 10,5)" PNG32:"$out/save$x.png"
  c -size "$size" xc:none -fill '#2a6bd1' -draw "rectangle $(r 2,9 4,14)" -fill '#16a34a' -draw "rectangle $(r 7,5 9,14)" \
    -fill '#f0a400' -draw "rectangle $(r 12,2 14,14)" -fill '#4b5563' \
    -draw "rectangle $(r 0,15 15,15)" PNG32:"$out/statistics$x.png"
}

draw 1 ""
draw 1.25 "@1.25x"
draw 1.5 "@1.5x"
draw 2 "@2x"

# Window icon: the logo's mark, in three sizes.
tmp=$(mktemp -d)
for s in 16 32 48; do
  e=$((s - 1)); h=$((s / 2)); q=$((s / 4)); r=$((s - s / 4))
  c -size ${s}x${s} xc:none -fill '#1d4fa8' -draw "polygon 0,$h $h,0 $e,$h $h,$e" \
    -fill '#8fb2ff' -draw "polygon $q,$h $h,$q $r,$h $h,$r" PNG32:"$tmp/icon$s.png"
done
convert "$tmp/icon16.png" "$tmp/icon32.png" "$tmp/icon48.png" "$out/expert.ico"
rm -rf "$tmp"

# The summary page's SVG buttons at double size, for the style sheet to pick
# on a high-density screen: the same drawing with its width and height doubled.
for f in "$out"/BTN_*.svg; do
  case "$f" in *@2x.svg) continue ;; esac
  sed -e '0,/<svg /s/ width="\([0-9]*\)" height="\([0-9]*\)"/ width="\1@W" height="\2@H"/' "$f" |
    awk '{ while (match($0, /"[0-9]+@[WH]"/)) { v = substr($0, RSTART + 1, RLENGTH - 4) * 2;
           $0 = substr($0, 1, RSTART) v substr($0, RSTART + RLENGTH - 1) } print }' > "${f%.svg}@2x.svg"
done
