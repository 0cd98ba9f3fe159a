#!/bin/bash
# Installs what is missing, builds the host, fuzz and Windows configurations and runs every
# test (the Windows ones under Wine). Exits non-zero on any failure.
set -u
cd "$(dirname "$0")/.."
bash tools/install-deps.sh || exit 1
jobs=$(nproc)
status=0
rm -f build/windows/retry-report.txt
run() { echo "+ $*"; "$@" || status=1; }

for preset in host fuzz windows; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null || { status=1; continue; }
    cmake --build --preset "$preset" -j "$jobs" || { status=1; continue; }
    case $preset in
        fuzz)    run ctest --preset fuzz -L fuzz -j "$jobs" ;;
        # Wine on a loaded machine has rare start-up crashes of its own: a failed test runs
        # once more, a test that fails twice fails the run, and every test that passed only
        # on its retry is listed at the end with its first failure's output, to be mended.
        # The Wine prefix is made once, before the tests, so that no test's time-out
        # includes it.
        windows) run timeout 300 build/windows/winrun.sh cmd /c exit 0
                 run python3 tools/ctest_retry.py windows build/windows build/windows/retry-report.txt \
                     -j 8 --timeout 600
                 build/windows/winrun.sh --stop ;;
        *)       run ctest --preset "$preset" -j "$jobs" ;;
    esac
done
cat build/windows/retry-report.txt 2>/dev/null || echo "=== Tests that passed only on their retry: (the Windows tests did not run)"
exit $status
