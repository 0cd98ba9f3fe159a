#!/bin/bash
# Starts TvSkinTable.exe (the program with a table of four playing boards) under Wine, waits
# for its window, takes a screenshot of the display and keeps the window's part of it; checks
# that the skin is on screen (many colours, the white chat pane, the pop colours), that the
# local score row shows its third line and the next pop fills its box, opens the settings
# dialog, and closes both. Zoomed pictures of the title, the score rows and the settings
# dialog go beside the screenshot (zoom_*.png), to see the small texts as a person does.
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

dir=$(dirname "$shot")
zoom() { convert "$1" -crop "$2" +repage -filter point -resize "$3" "$dir/$4" || fail "cannot zoom $4"; }
# Pixels of a part of the window near a colour.
near() {
    convert "$shot" -crop "$1" +repage -fuzz "$3" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
zoom "$shot" 200x30+0+0 400% zoom_title.png
zoom "$shot" 246x48+228+461 300% zoom_score_row.png
zoom "$shot" 142x48+16+243 300% zoom_score_row_side.png
# The local row (mark at 232,466): name, nickname and score in 12-pixel lines from x 332.
third=$(near 135x12+332+490 white 10%)
echo "score line: $third white pixels"
[ "$third" -gt 10 ] || fail "the local score row shows no third line"
# The next pop, 50 right of the shooter and 15 below it (410,439), lies in its box's well:
# beyond the pop's round edge, within 15 pixels of its centre, no part of the box's plate shows.
plate=$(near 30x30+395+424 "rgb(60,80,124)" 3%)
echo "next pop: $plate pixels of the box's plate beside it"
[ "$plate" -lt 8 ] || fail "the next pop lies beside its box's well ($plate pixels of the plate show)"

# The settings button (512,564, 34 x 34): the dialog comes above the table.
$run startup_probe.exe click 529 581 || fail "cannot click the settings button"
for _ in $(seq 20); do
    sleep 0.3
    read -r dx dy dw dh _ <<<"$($run startup_probe.exe find 5 | tr -d '\r')"
    [ -n "$dw" ] && [ "$dw" != 800 ] && break
done
[ -n "$dw" ] && [ "$dw" != 800 ] || fail "no settings dialog came"
sleep 0.5
tv_screen "$dir/settings_screen.png"
zoom "$dir/settings_screen.png" "${dw}x${dh}+${dx}+${dy}" 200% zoom_settings.png
echo "settings dialog: at $dx,$dy, $dw x $dh"
$run startup_probe.exe escape
for _ in $(seq 20); do
    sleep 0.3
    read -r _ _ dw _ <<<"$($run startup_probe.exe find 5 | tr -d '\r')"
    [ "$dw" = 800 ] && break
done
[ "$dw" = 800 ] || fail "the settings dialog did not close"
tv_close
echo "closed: exit code $code"
echo "PASS"
