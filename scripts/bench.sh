#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the benchmarks in their own build directory and runs every one of them
# twice: under valgrind's callgrind for instruction counts (the stable figure)
# and plainly for wall-clock times (read only as ratios between rows of one
# run). The memory figures come from runs of their own, so that each peak is
# that test's alone. It builds into build/bench (see lib.sh for the build
# folders); results go to build/bench/bench-results and a summary is
# printed at the end.
#
#   scripts/bench.sh                 build and run everything
#   scripts/bench.sh bench_image     only the named benchmark binaries
set -uo pipefail

# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

build=$(lumo_build_dir bench)
results="$build/bench-results"
jobs=$lumo_jobs
[ "$jobs" -gt 4 ] && jobs=4

lumo_setup_deps || exit 1
lumo_install_missing valgrind || exit 1

cmake -S "$lumo_root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLUMOCONTROL_WERROR=ON \
    -DQLUMOCONTROL_BUILD_BENCHMARKS=ON -DQLUMOCONTROL_BUILD_TESTS=OFF \
    -DQLUMOCONTROL_BUILD_DEMO=OFF -DQLUMOCONTROL_BUILD_TRANSLATIONS=OFF \
    -DQLUMOCONTROL_BUILD_DESIGNER_PLUGIN=OFF >/dev/null || exit 1
cmake --build "$build" -j "$jobs" || exit 1

mkdir -p "$results"
benches=("$@")
[ ${#benches[@]} -eq 0 ] && benches=(bench_image bench_datetime bench_graphicslist bench_monitor bench_livewall)

# The wall's cell swap is a drop inside a real drag, and its native surfaces are
# real windows: it runs on an X server. Everything else runs offscreen.
run() {
    local bench=$1; shift
    if [ "$bench" = bench_monitor ]; then
        xvfb-run -a --server-args="-screen 0 1600x1200x24 -nolisten tcp" \
            env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none TZ=UTC "$build/benchmarks/$bench" "$@"
    else
        env QT_QPA_PLATFORM=offscreen TZ=UTC "$build/benchmarks/$bench" "$@"
    fi
}

# The live wall is a plain program, not a QBENCHMARK suite: each wall runs alone for a fixed
# number of frame ticks on a 1920 x 1080 X screen, three times plainly for the process CPU time
# and once under callgrind, collecting only inside the tick loop, for instructions per tick.
livewall_ticks=${QLUMOCONTROL_LIVEWALL_TICKS:-250}
livewall_callgrind_ticks=${QLUMOCONTROL_LIVEWALL_CALLGRIND_TICKS:-25}
livewall_walls=(library-refresh-on library-refresh-off library-whole-wall labels widgets floor)
run_livewall() {
    xvfb-run -a --server-args="-screen 0 1920x1080x24 -nolisten tcp" \
        env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none TZ=UTC "$@"
}
livewall() {
    local out="$results/bench_livewall.txt" wall run file total
    : >"$out"
    for wall in "${livewall_walls[@]}"; do
        for run in 1 2 3; do
            run_livewall "$build/benchmarks/bench_livewall" -ticks "$livewall_ticks" "$wall" \
                2>/dev/null | grep '^WALL' | tee -a "$out" || status=1
        done
        file="$results/bench_livewall.$wall.callgrind"
        # Under callgrind a tick takes longer than its 40 ms, so timer-driven repaints (real
        # refresh) fall differently on the ticks: the run's own images per tick go with it.
        images=$(run_livewall valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$file" \
            "$build/benchmarks/bench_livewall" -ticks "$livewall_callgrind_ticks" "$wall" 2>/dev/null |
            grep -o 'images-per-tick [0-9.]*') || status=1
        total=$(callgrind_annotate "$file" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
        echo "CALLGRIND $wall ticks $livewall_callgrind_ticks instructions-per-tick $((total / livewall_callgrind_ticks)) $images" | tee -a "$out"
        if [[ $wall == library-* ]]; then
            echo "TOP $wall (inclusive, the loop only)" >>"$out"
            callgrind_annotate --inclusive=yes "$file" 2>/dev/null | grep -E 'QLumoControl|libQt5Gui|libQt6Gui' \
                | grep -vE 'QCoreApplication|QApplication|notify' | head -15 >>"$out"
        fi
    done
}

status=0
for bench in "${benches[@]}"; do
    if [ "$bench" = bench_livewall ]; then
        echo "=== bench_livewall: process CPU time and callgrind"
        livewall
        continue
    fi
    # Memory tests measure no QBENCHMARK block; they run alone below.
    mapfile -t functions < <(run "$bench" -functions 2>/dev/null | sed -n 's/()$//p' | grep -v 'Memory$')
    echo "=== $bench: callgrind"
    run "$bench" -callgrind -o "$results/$bench.callgrind.csv,csv" -o -,txt "${functions[@]}" \
        >"$results/$bench.callgrind.txt" 2>&1 || status=1
    echo "=== $bench: wall clock (median of 5)"
    run "$bench" -median 5 -o "$results/$bench.walltime.csv,csv" -o -,txt "${functions[@]}" \
        >"$results/$bench.walltime.txt" 2>&1 || status=1
    : >"$results/$bench.memory.txt"
    for memory in $(run "$bench" -functions 2>/dev/null | sed -n 's/()$//p' | grep 'Memory$'); do
        echo "=== $bench: $memory"
        run "$bench" "$memory" 2>&1 | grep -o 'MEMORY.*' | tee -a "$results/$bench.memory.txt"
    done
    grep -E '^FAIL' "$results/$bench.callgrind.txt" "$results/$bench.walltime.txt" && status=1
done

echo
echo "function,row,instructions,msecs"
for bench in "${benches[@]}"; do
    [ "$bench" = bench_livewall ] && continue
    # Join the two runs on function and row.
    awk -F, '
        FNR == NR { key = $1 "," $2; ir[key] = $4; order[++n] = key; next }
        { key = $1 "," $2; ms[key] = $4 }
        END { for (i = 1; i <= n; ++i) print order[i] "," ir[order[i]] "," ms[order[i]] }
    ' "$results/$bench.callgrind.csv" "$results/$bench.walltime.csv" | tr -d '"'
done
[ -f "$results/bench_livewall.txt" ] && { echo; grep -E '^(WALL|CALLGRIND)' "$results/bench_livewall.txt"; }
exit $status
