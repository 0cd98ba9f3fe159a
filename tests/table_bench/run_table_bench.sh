#!/bin/bash
# Runs the start-up benchmark against the scripted game server:
#   run_table_bench.sh <build dir> [program]    (program beside the benchmark, default Tessavune.exe)
set -u
build=$(cd "$1" && pwd) || exit 1
program=${2:-Tessavune.exe}
peers=$(cd "$(dirname "$0")/../net/peers" && pwd)/peers.py
dir=$build/tests/table_bench/peers
python3 "$peers" start "$dir" >/dev/null || { echo "cannot start the scripted peers"; exit 1; }
cd "$build/bin" && TV_NET_PEERS=$dir/peers.ini ../winrun.sh bench_table.exe "$program"
rc=$?
python3 "$peers" stop "$dir" >/dev/null
exit $rc
