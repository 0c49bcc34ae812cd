#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the list view's fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time (seconds, default 120) starting
# from the committed seed corpus. New inputs go to a scratch corpus beside the build; crashes
# are written to the build directory. Usage: scripts/fuzz.sh [seconds] [libFuzzer options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${QLUMOCONTROL_BUILD_ROOT:-$root/build}/fuzz"
seconds=${1:-120}
shift || true

"$root/scripts/setup-deps.sh"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQLUMOCONTROL_BUILD_DEMO=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 2)" --target fuzz_qgraphicslistview

corpus="$build_dir/corpus"
mkdir -p "$corpus"
cd "$build_dir"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
exec ./tests/fuzz/fuzz_qgraphicslistview -max_total_time="$seconds" -max_len=2048 \
    -timeout=20 "$@" "$corpus" "$root/tests/fuzz/corpus"
