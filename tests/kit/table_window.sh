# Shell helpers of the tests that start a table program under Wine and watch it from outside
# through startup_probe.exe. Source this file from the program folder (build/bin):
#   fail MESSAGE             prints "FAIL: MESSAGE", ends the started program and exits 1
#   tv_start PROGRAM OP W    starts PROGRAM in the background and waits (30 tries) until the
#                            probe finds its window with a width that is OP W (-eq, -ge);
#                            sets x y w h style; fails when no window comes
#   tv_screen FILE           a screenshot of the whole display into FILE
#   tv_close                 posts WM_CLOSE to the window and waits for the program; sets code
# $app is the started program's process (empty when none runs).
run=../winrun.sh
app=
fail() { echo "FAIL: $*"; [ -n "$app" ] && kill "$app" 2>/dev/null; exit 1; }

tv_start() {
    local program=$1 op=$2 want=$3 geometry
    export TV_PROGRAM=$program
    $run "$program" &
    app=$!
    # The loading window shows first, while the table sets up.
    for _ in $(seq 30); do
        geometry=$($run startup_probe.exe find 30 | tr -d '\r') || fail "no window of $program within 30 s"
        read -r x y w h style <<<"$geometry"
        [ -n "$w" ] && [ "$w" "$op" "$want" ] 2>/dev/null && break
        sleep 0.5
    done
}

tv_screen() {
    import -display "$(cat ../winrun.display)" -window root "$1" || fail "no screenshot"
}

tv_close() {
    $run startup_probe.exe close || fail "cannot reach the window of $TV_PROGRAM to close it"
    wait "$app"
    code=$?
    app=
}
