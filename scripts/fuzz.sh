#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds every fuzz target of tests/fuzz (the executables named fuzz_<name>) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes each in turn from its
# committed seed corpus (tests/fuzz/corpus_<name>, or tests/fuzz/corpus for the list view).
# The time (seconds, default 120) is shared out evenly among the targets. New inputs go to a
# scratch corpus per target beside the build, findings to build/fuzz/findings/<target>/.
# Extra arguments go to libFuzzer (for instance -seed=1234 to replay a run).
#
# Usage: scripts/fuzz.sh [seconds] [libFuzzer options...]
# Exits 0 when every target ran its time without a finding, non-zero otherwise.
set -uo pipefail

# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

build_dir=$(lumo_build_dir fuzz)
seconds=${1:-120}
shift || true

# fuzz_build: configures and builds the library and every fuzz target; prints the targets.
fuzz_build() {
    local targets
    cmake -S "$lumo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQLUMOCONTROL_BUILD_DEMO=OFF \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        "-DCMAKE_CXX_FLAGS=$lumo_fuzz_flags" "-DCMAKE_EXE_LINKER_FLAGS=$lumo_sanitize_flags" \
        "-DCMAKE_SHARED_LINKER_FLAGS=$lumo_sanitize_flags" >/dev/null || return 1
    targets=$(cmake --build "$build_dir" --target help | grep -oE '\bfuzz_[A-Za-z0-9_]+\b' |
        grep -v '_autogen$' | sort -u)
    if [ -z "$targets" ]; then
        echo "no fuzz target: clang's libFuzzer runtime was not found" >&2
        return 1
    fi
    # shellcheck disable=SC2086
    cmake --build "$build_dir" -j "$lumo_jobs" --target $targets >&2 || return 1
    echo "$targets"
}

# fuzz_target <target> <seconds> [libFuzzer options...]: fuzzes one target; non-zero on a finding.
fuzz_target() {
    local target=$1 time=$2 name seeds corpus findings log status
    shift 2
    name=${target#fuzz_}
    seeds="$lumo_root/tests/fuzz/corpus_$name"
    [ -d "$seeds" ] || seeds="$lumo_root/tests/fuzz/corpus"
    corpus="$build_dir/corpus/$target"
    findings="$build_dir/findings/$target"
    log="$build_dir/$target.log"
    mkdir -p "$corpus" "$findings"
    echo "=== $target: $time s from $seeds"
    (cd "$build_dir" && "./tests/fuzz/$target" -max_total_time="$time" -max_len=2048 -timeout=20 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus" "$seeds") >"$log" 2>&1
    status=$?
    # The last status line (executions, coverage, corpus) and the final figures.
    grep -E '^#[0-9]+' "$log" | tail -n 1
    grep -m 1 -E '^stat::number_of_executed_units' "$log"
    if [ "$status" -ne 0 ]; then
        echo "$target: FINDING (exit status $status), see $log and $findings/"
        grep -E 'ERROR|runtime error|fault:' "$log" | head -n 5
    fi
    return "$status"
}

lumo_setup_deps || exit 1
command -v clang++ >/dev/null || { echo "scripts/fuzz.sh needs clang++" >&2; exit 1; }
targets=$(fuzz_build) || exit 1

export QT_QPA_PLATFORM=offscreen
lumo_export_sanitizer_options

count=$(echo "$targets" | wc -w)
share=$(( seconds / count ))
[ "$share" -ge 1 ] || share=1
failed=()
for target in $targets; do
    fuzz_target "$target" "$share" "$@" || failed+=("$target")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}"
    exit 1
fi
echo "fuzzing ran clean: $count target(s), $share s each"
