#!/bin/bash
# Runs the start-up benchmark against the scripted game server, then prints where the
# client's resident memory goes (memory_breakdown.py, read while the table still runs):
#   run_table_bench.sh <build dir> [program]    (program beside the benchmark, default Tessavune.exe)
set -u
build=$(cd "$1" && pwd) || exit 1
program=${2:-Tessavune.exe}
here=$(cd "$(dirname "$0")" && pwd)
peers=$here/../net/peers/peers.py
dir=$build/tests/table_bench/peers
python3 "$peers" start "$dir" >/dev/null || { echo "cannot start the scripted peers"; exit 1; }
report=$build/tests/table_bench/memory
mkdir -p "$report" && rm -f "$report"/*
export TV_BENCH_MODULES=$report/modules.txt TV_BENCH_HOLD=$report/done TV_MEMORY_DUMP=$report/dump.txt
(cd "$build/bin" && TV_NET_PEERS=$dir/peers.ini exec ../winrun.sh bench_table.exe "$program") &
bench=$!
for _ in $(seq 600); do
    [ -f "$TV_BENCH_MODULES" ] || ! kill -0 $bench 2>/dev/null && break
    sleep 0.1
done
if [ -f "$TV_BENCH_MODULES" ]; then
    # The client's Wine process: its program is the first word of its command line.
    pid=
    for p in $(pgrep -f "$program"); do
        first=$(tr '\0' '\n' < /proc/$p/cmdline 2>/dev/null | head -1)
        case "$first" in *[\\/]"$program") ;; *) continue ;; esac
        grep -qz "^WINEPREFIX=$build/wineprefix\$" /proc/$p/environ 2>/dev/null && pid=$p && break
    done
    if [ -n "$pid" ]; then
        python3 "$here/memory_breakdown.py" "$pid" "$TV_BENCH_MODULES" "$TV_MEMORY_DUMP" "$build/bin/"
    else
        echo "bench_table: the client's process was not found for the memory report"
    fi
    touch "$TV_BENCH_HOLD"
fi
wait $bench
rc=$?
python3 "$peers" stop "$dir" >/dev/null
exit $rc
