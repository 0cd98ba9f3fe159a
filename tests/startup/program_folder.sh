#!/bin/bash
# The program folder that `cmake --install` writes: it holds every file the client and its
# stand-ins load, nothing of the tests, and the client starts from it on its own (the table
# window of the default skin comes, and closing it ends the program with 0).
#   program_folder.sh <build dir>
set -u
build=$1
kit=$(cd "$(dirname "$0")/../kit" && pwd)
cd "$build/bin" || exit 1
. "$kit/table_window.sh"

folder=$build/tests/startup/program_folder
rm -rf "$folder"
cmake --install "$build" --prefix "$folder" >/dev/null || fail "cmake --install failed"
for f in Tessavune.exe Tessavune_Res.dll Pagelore.dll VnCompress.dll VnZip.dll VnGIFTGA.dll VnJPG.dll \
         VnPNG.dll VnChatex.ocx VnAvatar.ocx VnBrowser.ocx vnmusic.exe VnLobby.exe skin.vnr \
         odctrls/Tessavune_skn.ini odctrls/Skinvault.dll help/index.htm sound/shoot.wav sound/music1.wav; do
    [ -f "$folder/$f" ] || fail "the program folder has no $f"
done
# Everything else is the tests': their programs, probes, pictures, waves and debug files.
extra=$(cd "$folder" && find . -type f | grep -Ev '^\./(sound/[a-z0-9_]+\.wav|odctrls/[^/]+|help/index\.htm|[^/]+\.(exe|dll|ocx|vnr))$')
[ -z "$extra" ] || fail "files besides the program's: $extra"
extra=$(cd "$folder" && ls | grep -Ei '^(test_|tv|bench|.*probe|.*\.debug$)')
[ -z "$extra" ] || fail "test programs in the program folder: $extra"
echo "program folder: $(cd "$folder" && find . -type f | wc -l) files"

export TV_PROGRAM=Tessavune.exe
(cd "$folder" && exec timeout 60 "$build/winrun.sh" Tessavune.exe) &
app=$!
for _ in $(seq 30); do
    read -r x y w h style <<<"$($run startup_probe.exe find 30 | tr -d '\r')"
    [ "$w" = 800 ] && break
    sleep 0.5
done
[ "$w" = 800 ] || fail "no table window from the program folder (a window $w wide: $($run startup_probe.exe text | tr -d '\r'))"
echo "window from the program folder: at $x,$y, $w x $h"
tv_close
echo "closed: exit code $code"
[ "$code" = 0 ] || fail "the client from the program folder ended with $code"
echo "PASS"
