#!/bin/bash
# Starts the client under Wine as the README's run path does (TvTable.exe: the client on a
# skin of plain test pictures), waits for its window, takes a screenshot of the display,
# checks that the window is shown with the size of the skin's table picture, that Escape
# leaves it open, closes it with WM_CLOSE and checks the exit code. Then Tessavune.exe on the
# default skin: its drawn table window is kept as a screenshot; without a skin it says so in a
# box and ends with a failure code.
# A pet setting out of range in the registry is repaired by start-up. Started where no
# resource library lies beside it, the program says so and ends without its window.
#   start_and_screenshot.sh <build dir> <screenshot.png>
set -u
build=$1 shot=$2
kit=$(cd "$(dirname "$0")/../kit" && pwd)
cd "$build/bin" || exit 1
. "$kit/table_window.sh"

want_w=640 want_h=480   # the test skin's table picture

# start_and_close <how>: one run of the program, closed by the probe's <how>.
start_and_close() {
    tv_start TvTable.exe -eq "$want_w"
    echo "window: at $x,$y, $w x $h, style $style"
    [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] || fail "window is $w x $h, the table picture $want_w x $want_h"
    (( style & 0x80000000 )) || fail "not a popup window"
    (( (style & 0x00C00000) == 0 )) || fail "the window has a caption"

    if [ "$1" = close ]; then
        # The screenshot shows the window: a stretch of the table below the title and away
        # from the chat pane is the table picture's one colour, and the screen beyond it
        # differs. The first paint may lag the window's appearance by a moment.
        local area colours face outside
        area="360x200+$((x + 20))+$((y + 40))"
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            tv_screen "$shot"
            colours=$(convert "$shot" -crop "$area" +repage -unique-colors -format '%w' info:)
            face=$(convert "$shot" -crop "1x1+$((x + 100))+$((y + 100))" +repage -format '%[hex:p{0,0}]' info:)
            outside=$(convert "$shot" -crop "1x1+$((x + w + 2))+$((y + h + 2))" +repage -format '%[hex:p{0,0}]' info:)
            [ "$colours" = 1 ] && [ "$face" != "$outside" ] && break
            sleep 0.5
        done
        echo "screenshot: $shot; window area: $colours colour(s), face #$face; beyond it #$outside"
        [ "$colours" = 1 ] || fail "the table's area is not one plain face"
        [ "$face" != "$outside" ] || fail "the window cannot be told from the screen around it"
    fi

    if [ "$1" = escape ]; then
        # Escape does not end the table: the window is still there afterwards.
        $run startup_probe.exe escape || fail "cannot reach the window to press Escape"
        sleep 1
        $run startup_probe.exe find 1 >/dev/null || fail "Escape closed the table window"
        echo "Escape: the window stays"
    fi
    tv_close
    echo "closed by $1: exit code $code"
    [ "$code" = 0 ] || fail "TvTable.exe ended with $code"
}

pet_key='HKCU\Software\Corvantine\Game\Tessavune\PET'
$run reg add "$pet_key" /v CURRENTPET /t REG_DWORD /d 7 /f >/dev/null || fail "cannot set the pet"
start_and_close close
pet=$($run reg query "$pet_key" /v CURRENTPET | tr -d '\r' | awk '/CURRENTPET/ {print $3}')
echo "pet setting after start-up: $pet"
[ "$pet" = 0x2 ] || fail "the pet setting 7 was not repaired to 2"
start_and_close escape

# The real program on the default skin: its table window is drawn (many colours), and a
# screenshot of it is kept beside the first.
table_shot=$(dirname "$shot")/table.png
tv_start Tessavune.exe -ge 400
echo "Tessavune.exe window: at $x,$y, $w x $h"
for _ in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.5
    tv_screen "$table_shot"
    colours=$(convert "$table_shot" -crop "${w}x${h}+${x}+${y}" +repage -unique-colors -format '%w' info:)
    [ "$colours" -gt 50 ] && break
done
echo "screenshot: $table_shot; table window area: $colours colours"
[ "$colours" -gt 50 ] || fail "the table window is not drawn"
tv_close
echo "Tessavune.exe closed: exit code $code"
[ "$code" = 0 ] || fail "Tessavune.exe ended with $code"

# Without a skin beside it, the program says that the skin is missing and ends with a failure.
noskin=$(dirname "$shot")/noskin
mkdir -p "$noskin" && cp Tessavune.exe Tessavune_Res.dll Pagelore.dll "$noskin/" || fail "cannot copy the program"
(cd "$noskin" && exec timeout 60 "$build/winrun.sh" Tessavune.exe) &
app=$!
$run startup_probe.exe find 30 >/dev/null || fail "no message box without a skin"
box=$($run startup_probe.exe text | tr -d '\r')
grep -q 'skin\.vnr' <<<"$box" || fail "the box does not name the skin: \"$box\""
tv_close
echo "without a skin: exit code $code"
[ "$code" != 0 ] || fail "without a skin the program ended with 0"

alone=$(dirname "$shot")/alone
mkdir -p "$alone" && cp Tessavune.exe "$alone/" || fail "cannot copy the program"
(cd "$alone" && exec "$build/winrun.sh" Tessavune.exe) &
app=$!
$run startup_probe.exe find 30 >/dev/null || fail "no message box without the resource library"
box=$($run startup_probe.exe text | tr -d '\r')
echo "without the library: \"$box\""
grep -qx 'Tessavune_Res.dll not found !' <<<"$box" || fail "not the missing library's message"
tv_close
echo "failed start-up: exit code $code"
[ "$code" != 0 ] || fail "a failed start-up ended with 0"
echo "PASS"
