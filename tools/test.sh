#!/bin/bash
# Installs what is missing, builds the host, fuzz and Windows configurations and runs every
# test (the Windows ones under Wine). Exits non-zero on any failure.
set -u
cd "$(dirname "$0")/.."
bash tools/install-deps.sh || exit 1
jobs=$(nproc)
status=0
run() { echo "+ $*"; "$@" || status=1; }

for preset in host fuzz windows; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null || { status=1; continue; }
    cmake --build --preset "$preset" -j "$jobs" || { status=1; continue; }
    case $preset in
        fuzz)    run ctest --preset fuzz -L fuzz -j "$jobs" ;;
        # Wine on a loaded machine has rare start-up crashes of its own; a test that fails
        # twice in a row still fails the run, and the first failure stays in the log.
        # The Wine prefix is made once, before the tests, so that no test's time-out
        # includes it.
        windows) run timeout 300 build/windows/winrun.sh cmd /c exit 0
                 run ctest --preset windows -j 8 --timeout 600 --repeat until-pass:2
                 build/windows/winrun.sh --stop ;;
        *)       run ctest --preset "$preset" -j "$jobs" ;;
    esac
done
exit $status
