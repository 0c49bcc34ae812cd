#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Runs a build's offscreen tests again under libfaketime at a table of instants, and its date
# and time tests in time zones with daylight saving and odd offsets, so that no test depends
# on the day or the zone it runs in. CTest sets TZ=UTC for every test, so the tests are run
# here straight from their CTest command, with TZ replaced. The clock starts at each instant,
# given in the row's zone, and runs on; the monotonic clock (timers, QTRY waits) is left alone.
#
# usage: scripts/date-sweep.sh <build dir> [jobs]
set -uo pipefail

dir=${1:?usage: $0 <build dir> [jobs]}
jobs=${2:-4}

command -v faketime >/dev/null || { echo "faketime is missing (scripts/setup-deps.sh installs it)"; exit 1; }

# The tests that read dates and times: every row of the zone table runs these.
date_tests='calendar|date|day|month|year|qgridwidget|hostile|lifetimes|playback|translat'

# local time in the zone | TZ | tests: "all" for the whole offscreen suite, "dates" for the
# date tests
rows=(
    "2027-02-01 00:00:05|UTC|all"                   # the 1st of a month
    "2026-12-31 23:59:50|UTC|all"                   # crosses midnight and the year
    "2028-02-29 12:00:00|UTC|all"                   # a leap day
    "1900-01-01 00:00:05|UTC|all"                   # the calendar's first day
    "2099-12-31 12:00:00|UTC|all"                   # the calendar's last day
    "2027-03-28 01:59:50|Europe/Berlin|all"         # spring forward: 02:00-03:00 is skipped
    "2027-10-31 02:59:50|Europe/Berlin|dates"       # fall back: 02:00-03:00 runs twice
    "2027-03-14 01:59:50|America/St_Johns|dates"    # UTC-3:30, spring forward
    "2026-12-31 23:59:50|Asia/Kolkata|dates"        # UTC+5:30, midnight and the year
    "2027-04-04 01:59:50|Australia/Lord_Howe|dates" # half an hour of daylight saving ends
)

# One line per offscreen test: name, working directory, and its command with the test's CTest
# environment less TZ.
list_tests() {
    ctest --test-dir "$dir" --show-only=json-v1 | python3 -c '
import json, shlex, sys
for test in json.load(sys.stdin)["tests"]:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    if "QT_QPA_PLATFORM=offscreen" not in props.get("ENVIRONMENT", []):
        continue
    env = [e for e in props["ENVIRONMENT"] if not e.startswith("TZ=")]
    print("\t".join([test["name"], props.get("WORKING_DIRECTORY", "."),
                     " ".join(shlex.quote(a) for a in ["env"] + env + test["command"])]))
'
}

# run_one <instant> <zone> <name> <workdir> <command>: prints "ok <name>" or the test's output.
run_one() {
    local instant=$1 zone=$2 name=$3 workdir=$4 command=$5 log status details
    # A run in which the test never started failed in the wrapper, not in the test: it is
    # tried once more.
    for _ in 1 2; do
        log=$(cd "$workdir" && TZ="$zone" \
            FAKETIME_DONT_FAKE_MONOTONIC=1 DONT_FAKE_MONOTONIC=1 \
            timeout 300 faketime -m -f "@$instant" bash -c "$command" 2>&1)
        status=$?
        if [ "$status" -eq 0 ] || grep -q '^\*\*\*\*\*\*\*\*\* Start testing' <<<"$log"; then
            break
        fi
    done
    if [ "$status" -eq 0 ]; then
        echo "ok   $name"
    else
        details=$(grep -E '^(FAIL|   |QFATAL)' <<<"$log" | head -n 40)
        [ -n "$details" ] || details=$(tail -n 40 <<<"$log")
        printf 'FAIL %s (exit %s)\n%s\n' "$name" "$status" "$details"
    fi
}
export -f run_one

tests=$(list_tests) || exit 1
[ -n "$tests" ] || { echo "no offscreen tests in $dir"; exit 1; }

failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r instant zone which <<<"$row"
    selected=$tests
    [ "$which" = dates ] && selected=$(grep -E "^[^	]*($date_tests)" <<<"$tests")
    echo "--- TZ=$zone, the clock from $instant local time ($(wc -l <<<"$selected") tests)"
    out=$(while IFS=$'\t' read -r name workdir command; do
              printf '%s\0%s\0%s\0%s\0%s\0' "$instant" "$zone" "$name" "$workdir" "$command"
          done <<<"$selected" | xargs -0 -n 5 -P "$jobs" bash -c 'run_one "$@"' _)
    if grep -q '^FAIL' <<<"$out"; then
        failed=1
        grep -v '^ok ' <<<"$out"
    fi
    echo "$(grep -c '^ok ' <<<"$out") passed"
done
exit "$failed"
