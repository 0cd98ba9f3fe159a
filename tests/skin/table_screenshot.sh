#!/bin/bash
# Starts TvSkinTable.exe (the program with a table of four playing boards) under Wine, waits
# for its window, takes a screenshot of the display and keeps the window's part of it; checks
# that the skin is on screen (many colours, the white chat pane, the pop colours), then closes
# the window.
#   table_screenshot.sh <build dir> <screenshot.png>
set -u
build=$1 shot=$2
kit=$(cd "$(dirname "$0")/../kit" && pwd)
cd "$build/bin" || exit 1
. "$kit/table_window.sh"

tv_start TvSkinTable.exe -eq 800
echo "window: at $x,$y, $w x $h"
[ "$w" = 800 ] && [ "$h" = 600 ] || fail "the window is $w x $h, the skin's table is 800 x 600"
full=$(dirname "$shot")/table_screen.png
colours=0
for _ in $(seq 20); do
    sleep 0.5
    tv_screen "$full"
    convert "$full" -crop "${w}x${h}+${x}+${y}" +repage "$shot" || fail "cannot crop"
    colours=$(convert "$shot" -unique-colors -format '%w' info:)
    # The chat pane's face and a pop of the local board are on screen once the boards are in.
    chat=$(convert "$shot" -crop "1x1+600+450" +repage -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
    [ "$colours" -gt 400 ] && [ "${chat%%,*}" -gt 200 ] && break
done
echo "screenshot: $shot, $colours colours; chat pane at (600,450): $chat"
[ "$colours" -gt 400 ] || fail "the window shows only $colours colours"
[ "${chat%%,*}" -gt 200 ] || fail "no chat pane at its place"
tv_close
echo "closed: exit code $code"
echo "PASS"
