#!/bin/bash
# Builds the Windows client and starts it. On Linux it runs under Wine, on the current
# display or, when none is set, on a display server of its own. Arguments go to the client
# (a launch record: see README.md).
set -e
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
# The program folder as a user gets it, apart from the tests: build/windows/Tessavune.
cmake --install build/windows --prefix build/windows/Tessavune >/dev/null
[ -n "${DISPLAY:-}" ] && export TV_USE_DISPLAY=1
cd build/windows/Tessavune
# The chat, portrait and web page control stand-ins are COM servers: register them in the prefix.
../winrun.sh regsvr32 /s VnChatex.ocx VnAvatar.ocx VnBrowser.ocx
exec ../winrun.sh Tessavune.exe "$@"
