#!/bin/bash
# Plays a round at a local table: builds the Windows client, starts the local table server
# (tools/tableserver.py, on 127.0.0.1:9000 with its chat server on 9100, players "player1" to
# "player4") unless one is already listening there, and starts the client through the lobby
# stand-in for one seat.
#   tools/play.sh        seat 1 (player1)
#   tools/play.sh 2      seat 2 (player2): a second client at the same table; 3 and 4 likewise
#   tools/play.sh 5      seat 5 and up: a spectator
# The server ends two minutes after the last client has gone; its log is
# build/windows/tableserver.log. TV_TABLE_PORT chooses another port (the chat server's is
# that port + 100).
set -e
cd "$(dirname "$0")/.."
seat=${1:-1}
case "$seat" in ''|*[!0-9]*) echo "usage: tools/play.sh [seat]" >&2; exit 2 ;; esac
port=${TV_TABLE_PORT:-9000}
chat_port=$((port + 100))
bash tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${TV_JOBS:-$(nproc)}"
# The program folder as a user gets it, apart from the tests: build/windows/Tessavune.
cmake --install build/windows --prefix build/windows/Tessavune >/dev/null

listening() {
    python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', $port), 1).close()" 2>/dev/null
}
if ! listening; then
    setsid python3 tools/tableserver.py serve --port "$port" --chat-port "$chat_port" \
        --players player1,player2,player3,player4 --idle 120 \
        >build/windows/tableserver.log 2>&1 </dev/null &
    for _ in $(seq 50); do listening && break; sleep 0.1; done
    listening || { echo "the table server did not start; see build/windows/tableserver.log" >&2; exit 1; }
fi

[ -n "${DISPLAY:-}" ] && export TV_USE_DISPLAY=1
cd build/windows/Tessavune
# The chat, portrait and web page control stand-ins are COM servers: register them in the prefix.
../winrun.sh regsvr32 /s VnChatex.ocx VnAvatar.ocx VnBrowser.ocx
name=player$seat
[ "$seat" -gt 4 ] && name=watcher$seat
exec ../winrun.sh VnLobby.exe Tessavune.exe "$seat" "$name" second text-c 0 text-b \
    127.0.0.1 "$port" - 127.0.0.1 "$chat_port" - 0
