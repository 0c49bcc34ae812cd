#!/usr/bin/env bash
# Builds and runs the whole test suite: a normal build, an AddressSanitizer +
# UndefinedBehaviorSanitizer build, and the package consumer built against a
# scratch install. Exits non-zero if any step fails.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_root="${QLUMOCONTROL_BUILD_ROOT:-$root/build}"
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/setup-deps.sh" || exit 1

sanitize_flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failures=()
summaries=()

# Tests that need a window system share one X server for the run.
run_ctest() {
    local dir=$1 log
    log="$dir/ctest.log"
    xvfb-run -a --server-args="-screen 0 1600x1200x24 -nolisten tcp" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]}
    summaries+=("$(basename "$dir"): $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)")
    return "$status"
}

build() {
    local dir=$1; shift
    cmake -S "$root" -B "$dir" -DQLUMOCONTROL_WERROR=ON "$@" >/dev/null &&
        cmake --build "$dir" -j "$jobs"
}

step() {
    local name=$1; shift
    echo "=== $name"
    if ! "$@"; then
        failures+=("$name")
    fi
}

step "normal build" build "$build_root/normal" -DCMAKE_BUILD_TYPE=RelWithDebInfo
[[ " ${failures[*]-} " == *" normal build "* ]] || step "normal tests" run_ctest "$build_root/normal"

step "sanitizer build" build "$build_root/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DQLUMOCONTROL_BUILD_DEMO=OFF \
    "-DCMAKE_CXX_FLAGS=$sanitize_flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitize_flags" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize_flags"
[[ " ${failures[*]-} " == *" sanitizer build "* ]] || step "sanitizer tests" run_ctest "$build_root/sanitize"

package_consumer() {
    local stage="$build_root/stage" consumer="$build_root/package"
    rm -rf "$stage" "$consumer"
    cmake --install "$build_root/normal" --prefix "$stage" >/dev/null &&
        cmake -S "$root/tests/package" -B "$consumer" -DCMAKE_PREFIX_PATH="$stage" >/dev/null &&
        cmake --build "$consumer" -j "$jobs" &&
        LD_LIBRARY_PATH="$stage/lib:${LD_LIBRARY_PATH-}" \
            ctest --test-dir "$consumer" --output-on-failure 2>&1 | tee "$consumer/ctest.log"
    local status=${PIPESTATUS[0]}
    summaries+=("package: $(grep -E 'tests passed|tests failed' "$consumer/ctest.log" 2>/dev/null | tail -n 1)")
    return "$status"
}
[[ " ${failures[*]-} " == *" normal build "* ]] || step "package consumer" package_consumer

echo
echo "=== Summary"
printf '%s\n' "${summaries[@]}"
if [ ${#failures[@]} -ne 0 ]; then
    printf 'FAILED: %s\n' "${failures[@]}"
    exit 1
fi
echo "All steps passed."
