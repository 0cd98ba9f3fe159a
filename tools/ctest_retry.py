#!/usr/bin/env python3
"""Runs a CTest preset once, then runs again only the tests that failed or did not run because
their fixture failed, and reports every test that passed only on its retry, with the output of
its first failure.

  ctest_retry.py PRESET BUILD_DIR REPORT [ctest arguments...]

Exit status: 0 when every test passed on its first run or its retry, 1 otherwise. REPORT gets
the list of tests that passed only on their retry (or "none"), for the end of the test command.
"""
import html
import os
import re
import subprocess
import sys

CASE = re.compile(r'<testcase name="([^"]*)"[^>]*status="([^"]*)"[^>]*>(.*?)</testcase>', re.S)
OUT = re.compile(r"<system-out>(.*?)</system-out>", re.S)


def run(preset, build, junit, extra):
    if os.path.exists(junit):
        os.remove(junit)
    rc = subprocess.call(["ctest", "--preset", preset, "--output-junit", junit] + extra)
    results = {}
    if os.path.exists(junit):
        with open(junit, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for name, status, body in CASE.findall(text):
            m = OUT.search(body)
            results[html.unescape(name)] = (status, html.unescape(m.group(1)) if m else "")
    return rc, results


def main():
    preset, build, report = sys.argv[1:4]
    extra = sys.argv[4:]
    build = os.path.abspath(build)
    rc, first = run(preset, build, os.path.join(build, "ctest-first.xml"), extra)
    # A test whose fixture failed did not run at all ("notrun"): it runs again with the fixture.
    failed = sorted(n for n, (status, _) in first.items() if status in ("fail", "notrun"))
    if rc != 0 and not failed:
        failed = None  # ctest itself failed (no results): nothing to retry
    retried_ok, still_failing = [], []
    if failed:
        print("=== retrying %d failed test(s): %s" % (len(failed), " ".join(failed)), flush=True)
        pattern = "^(" + "|".join(re.escape(n) for n in failed) + ")$"
        _, second = run(preset, build, os.path.join(build, "ctest-retry.xml"), extra + ["-R", pattern])
        for n in failed:
            (retried_ok if second.get(n, ("fail", ""))[0] == "run" else still_failing).append(n)
    lines = ["=== Tests that passed only on their retry (%s): %s" %
             (preset, ", ".join(retried_ok) if retried_ok else "none")]
    for n in retried_ok:
        lines.append("--- first failure of %s:" % n)
        lines.append(first[n][1].rstrip())
    if still_failing:
        lines.append("=== Tests that failed twice (%s): %s" % (preset, ", ".join(still_failing)))
    with open(report, "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0 if failed is not None and not still_failing else 1


if __name__ == "__main__":
    sys.exit(main())
