#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the list view's fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time (seconds, default 120) starting
# from the committed seed corpus. New inputs go to a scratch corpus beside the build; crashes
# are written to the build directory. Usage: scripts/fuzz.sh [seconds] [libFuzzer options...]
set -euo pipefail

# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

build_dir=$(lumo_build_dir fuzz)
seconds=${1:-120}
shift || true

lumo_setup_deps
cmake -S "$lumo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQLUMOCONTROL_BUILD_DEMO=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=$lumo_fuzz_flags" "-DCMAKE_EXE_LINKER_FLAGS=$lumo_sanitize_flags" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$lumo_sanitize_flags" >/dev/null
cmake --build "$build_dir" -j "$lumo_jobs" --target fuzz_qgraphicslistview

corpus="$build_dir/corpus"
mkdir -p "$corpus"
cd "$build_dir"
export QT_QPA_PLATFORM=offscreen
lumo_export_sanitizer_options
exec ./tests/fuzz/fuzz_qgraphicslistview -max_total_time="$seconds" -max_len=2048 \
    -timeout=20 "$@" "$corpus" "$lumo_root/tests/fuzz/corpus"
