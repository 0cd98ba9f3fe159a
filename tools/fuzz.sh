#!/bin/bash
# Runs every libFuzzer target of the fuzz build for a given time each, several at once, with
# the dictionaries and seeds CTest gives them; the corpora grow in the build tree.
#
#   tools/fuzz.sh [SECONDS [JOBS [REGEX]]]     (defaults: 300 seconds, 3 at once, every target)
#
# Prints one line per target: its runs, its corpus and any finding (the sanitizer's summary
# and the input that shows it, kept in build/fuzz/fuzz_findings/). Logs: build/fuzz/fuzz_logs/.
# Exit code 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
jobs=${2:-3}
regex=${3:-.}
build=build/fuzz

if [ -f /etc/profile.d/zz-ccache.sh ]; then
    source /etc/profile.d/zz-ccache.sh
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

logs=$build/fuzz_logs
findings=$build/fuzz_findings
mkdir -p "$logs" "$findings"

# One line per target: name, then the command CTest runs (program first, one word a field).
ctest --test-dir "$build" -L fuzz -R "$regex" --show-only=json-v1 | python3 -c '
import json, sys
for t in json.load(sys.stdin)["tests"]:
    cmd = [a for a in t["command"] if not a.startswith("-max_total_time=")]
    print("\t".join([t["name"]] + cmd))
' > "$logs/targets.tsv"

run_one() {
    local seconds=$1 logs=$2 findings=$3 line=$4
    local name cmd
    IFS=$'\t' read -r -a cmd <<< "$line"
    name=${cmd[0]}
    cmd=("${cmd[@]:1}")
    rm -rf "${findings:?}/$name"
    mkdir -p "$findings/$name"
    "${cmd[0]}" -max_total_time="$seconds" -artifact_prefix="$findings/$name/" "${cmd[@]:1}" \
        > "$logs/$name.log" 2>&1 || true
}
export -f run_one
tr '\n' '\0' < "$logs/targets.tsv" |
    xargs -0 -P "$jobs" -I{} bash -c 'run_one "$@"' _ "$seconds" "$logs" "$findings" {}

found=0
printf '%-24s %12s %8s  %s\n' target runs corpus finding
while IFS=$'\t' read -r name _; do
    log=$logs/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    corpus=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    finding=none
    if compgen -G "$findings/$name/*" >/dev/null; then
        found=1
        summary=$(grep -m1 '^SUMMARY:' "$log" || grep -m1 -E '^==[0-9]+==|deadly signal|timeout|out-of-memory' "$log" || true)
        finding="${summary:-see log} -> $(ls "$findings/$name" | head -1)"
    fi
    printf '%-24s %12s %8s  %s\n' "$name" "${runs:-?}" "${corpus:-?}" "$finding"
done < "$logs/targets.tsv"
exit $found
