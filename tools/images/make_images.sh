#!/bin/sh
# Draws the wizard's bitmap artwork into resources/images/ with ImageMagick.
# The SVG pictures there are written by hand. Run from the repository root.
set -eu
out=resources/images
mkdir -p "$out"
c() { convert -define png:exclude-chunks=date,time "$@"; }

# Product logo: a blue diamond mark and the word, on a transparent ground.
c -size 150x40 xc:none \
  -fill '#1d4fa8' -draw "polygon 6,20 20,6 34,20 20,34" \
  -fill '#8fb2ff' -draw "polygon 13,20 20,13 27,20 20,27" \
  -font DejaVu-Sans-Bold -pointsize 20 -fill '#1d3f7a' -annotate +42+28 'Yvoran' \
  PNG32:"$out/YV_logo.png"

# Header banner: a soft horizontal gradient with a darker 4 px top/bottom and 10 px side frame.
c -size 400x52 gradient:'#ffffff'-'#dfe8ff' -rotate 90 -resize 400x52! \
  -fill none -stroke '#9db4e8' -strokewidth 1 -draw "rectangle 0,0 399,51" \
  -stroke '#c9d7f5' -draw "line 10,3 389,3" -draw "line 10,48 389,48" \
  PNG32:"$out/YV_banner.png"

# Window icon: the logo's mark, in three sizes.
tmp=$(mktemp -d)
for s in 16 32 48; do
  e=$((s - 1)); h=$((s / 2)); q=$((s / 4)); r=$((s - s / 4))
  c -size ${s}x${s} xc:none -fill '#1d4fa8' -draw "polygon 0,$h $h,0 $e,$h $h,$e" \
    -fill '#8fb2ff' -draw "polygon $q,$h $h,$q $r,$h $h,$r" PNG32:"$tmp/icon$s.png"
done
convert "$tmp/icon16.png" "$tmp/icon32.png" "$tmp/icon48.png" "$out/expert.ico"
rm -rf "$tmp"

# 16 x 16 button icons.
arrow='#2a6bd1'
c -size 16x16 xc:none -fill $arrow -draw "polygon 4,2 12,8 4,14" PNG32:"$out/arrow_single_right.png"
c -size 16x16 xc:none -fill $arrow -draw "polygon 1,2 8,8 1,14" -draw "polygon 8,2 15,8 8,14" PNG32:"$out/arrow_double_right.png"
c -size 16x16 xc:none -fill $arrow -draw "polygon 12,2 4,8 12,14" PNG32:"$out/arrow_single_left.png"
c -size 16x16 xc:none -fill $arrow -draw "polygon 15,2 8,8 15,14" -draw "polygon 8,2 1,8 8,14" PNG32:"$out/arrow_double_left.png"

c -size 16x16 xc:none -fill '#9aa3b2' -stroke '#5f6877' -draw "polygon 1,2 15,2 10,8 10,14 6,12 6,8" PNG32:"$out/filter_not_used.png"
c -size 16x16 xc:none -fill '#f0a400' -stroke '#9a6400' -draw "polygon 1,2 15,2 10,8 10,14 6,12 6,8" PNG32:"$out/filter_used.png"

# Folder with a magnifier (browse), open folder, new file, floppy, bar chart.
c -size 16x16 xc:none -fill '#f2c14e' -stroke '#b08418' -draw "polygon 0,4 5,4 6,5 13,5 13,13 0,13" \
  -fill '#ffffffc0' -stroke '#2a4f8f' -strokewidth 1.5 -draw "circle 10,9 13,9" -draw "line 12,11 15,14" \
  PNG32:"$out/YV_explorer.png"
c -size 16x16 xc:none -fill '#d9a830' -stroke '#a47a14' -draw "polygon 0,3 5,3 6,4 13,4 13,13 0,13" \
  -fill '#f6d57a' -draw "polygon 2,7 15,7 13,13 0,13" PNG32:"$out/open_folder.png"
c -size 16x16 xc:none -fill white -stroke '#6b7280' -draw "polygon 3,1 10,1 13,4 13,15 3,15" \
  -fill '#d1d5db' -draw "polygon 10,1 10,4 13,4" -stroke '#16a34a' -strokewidth 2 -draw "line 5,10 11,10" -draw "line 8,7 8,13" \
  PNG32:"$out/filenew.png"
c -size 16x16 xc:none -fill '#2f5fb3' -stroke '#1e3f7a' -draw "roundrectangle 1,1 14,14 1,1" \
  -fill '#e5ecfa' -stroke none -draw "rectangle 4,2 11,6" -fill '#ffffff' -draw "rectangle 4,9 11,14" \
  -fill '#1e3f7a' -draw "rectangle 9,3 10,5" PNG32:"$out/save.png"
c -size 16x16 xc:none -fill '#2a6bd1' -draw "rectangle 2,9 4,14" -fill '#16a34a' -draw "rectangle 7,5 9,14" \
  -fill '#f0a400' -draw "rectangle 12,2 14,14" -stroke '#4b5563' -draw "line 0,15 15,15" PNG32:"$out/statistics.png"
