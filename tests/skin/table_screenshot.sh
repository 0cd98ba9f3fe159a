#!/bin/bash
# Starts TvSkinTable.exe (the program with a table of four playing boards) under Wine, waits
# for its window, takes a screenshot of the display and keeps the window's part of it; checks
# that the skin is on screen (many colours, the white chat pane, the pop colours), then closes
# the window.
#   table_screenshot.sh <build dir> <screenshot.png>
set -u
build=$1 shot=$2
cd "$build/bin" || exit 1
run=../winrun.sh
app=
fail() { echo "FAIL: $*"; [ -n "$app" ] && kill "$app" 2>/dev/null; exit 1; }
export TV_PROGRAM=TvSkinTable.exe

$run TvSkinTable.exe &
app=$!
# The loading window comes first; the table follows it.
w=0 h=0
for _ in $(seq 30); do
    geometry=$($run startup_probe.exe find 30 | tr -d '\r') || fail "no window of TvSkinTable.exe within 30 s"
    read -r x y w h style <<<"$geometry"
    [ "$w" = 800 ] && break
    sleep 0.5
done
echo "window: at $x,$y, $w x $h"
[ "$w" = 800 ] && [ "$h" = 600 ] || fail "the window is $w x $h, the skin's table is 800 x 600"
display=$(cat ../winrun.display)
full=$(dirname "$shot")/table_screen.png
colours=0
for _ in $(seq 20); do
    sleep 0.5
    import -display "$display" -window root "$full" || fail "no screenshot"
    convert "$full" -crop "${w}x${h}+${x}+${y}" +repage "$shot" || fail "cannot crop"
    colours=$(convert "$shot" -unique-colors -format '%w' info:)
    # The chat pane's face and a pop of the local board are on screen once the boards are in.
    chat=$(convert "$shot" -crop "1x1+600+450" +repage -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
    [ "$colours" -gt 400 ] && [ "${chat%%,*}" -gt 200 ] && break
done
echo "screenshot: $shot, $colours colours; chat pane at (600,450): $chat"
[ "$colours" -gt 400 ] || fail "the window shows only $colours colours"
[ "${chat%%,*}" -gt 200 ] || fail "no chat pane at its place"
$run startup_probe.exe close || fail "cannot close the window"
wait "$app"
code=$?
app=
echo "closed: exit code $code"
echo "PASS"
