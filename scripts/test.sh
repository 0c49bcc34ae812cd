#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds and runs the whole test suite: the API reference, a normal build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the package
# consumer built against a scratch install. With QLUMOCONTROL_QT6=1 in the
# environment it adds a Qt 6 pass: a normal Qt 6 build with the whole suite,
# and the Qt 6 package installed beside the Qt 5 one, each found by its own
# consumer, and the Debian packages of both, built, checked with lintian and
# tried by the consumers. Each build runs the model checks a second time with a seed taken
# from the commit, and where clang's libFuzzer is at hand a short fuzzing run
# follows, seeded the same way (QLUMOCONTROL_FUZZ_SECONDS, default 150). The
# normal and Qt 6 builds also run scripts/date-sweep.sh: the offscreen suite under
# libfaketime at other instants and the date tests in other time zones. Exits
# non-zero if any step fails.
set -uo pipefail

# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

root=$lumo_root
build_root=$lumo_build_root
jobs=$lumo_jobs
qt6="${QLUMOCONTROL_QT6:-0}"

lumo_setup_deps || exit 1

sanitize_flags=$lumo_sanitize_flags
lumo_export_sanitizer_options

failures=()
summaries=()

# Tests that need a window system share one X server for the run.
run_ctest() {
    local dir=$1 log
    shift
    log="$dir/ctest.log"
    xvfb-run -a --server-args="-screen 0 1600x1200x24 -nolisten tcp" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log"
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
        return 1
    fi
}

# The sources keep the style of .clang-format, and every file states its licence.
lint() {
    local unformatted
    unformatted=$(cd "$root" && git ls-files -z '*.cpp' '*.h' |
        xargs -0 clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+' | sort -u)
    if [ -n "$unformatted" ]; then
        echo "not formatted as .clang-format says (run clang-format -i on these files):"
        echo "$unformatted"
        return 1
    fi
    reuse --root "$root" lint --quiet || { reuse --root "$root" lint | tail -n 20; return 1; }
}

# stress_seed: the second seed of the model checks, derived from the commit so that every commit
# explores another sequence and a failure can be replayed from CI's log.
stress_seed() {
    local commit
    commit=$(git -C "$root" rev-parse HEAD 2>/dev/null) || return 1
    echo $(( 16#${commit:0:8} ))
}

# seeded_model_checks <build dir>: runs the model checks once more with the commit's seed.
seeded_model_checks() {
    local dir=$1 seed log
    seed=$(stress_seed) || { echo "no git commit: the model checks ran with the fixed seed only"; return 0; }
    log="$dir/ctest-seeded.log"
    echo "model checks with QLUMOCONTROL_STRESS_SEED=$seed (from commit $(git -C "$root" rev-parse --short HEAD))"
    QLUMOCONTROL_STRESS_SEED=$seed xvfb-run -a --server-args="-screen 0 1600x1200x24 -nolisten tcp" \
        ctest --test-dir "$dir" -R '^tst_[a-z]+model$' --output-on-failure -j "$jobs" 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]}
    summaries+=("$(basename "$dir") seed $seed: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)")
    return "$status"
}

# have_libfuzzer: whether clang++ can link a libFuzzer target here.
have_libfuzzer() {
    command -v clang++ >/dev/null || return 1
    local probe
    probe=$(mktemp -d)
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }' >"$probe/p.cpp"
    clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1
    local status=$?
    rm -rf "$probe"
    return "$status"
}

# fuzz_step: a bounded fuzzing run (QLUMOCONTROL_FUZZ_SECONDS, default 150, shared by the targets)
# seeded from the commit, so that a finding can be replayed with the printed seed.
fuzz_step() {
    local seconds=${QLUMOCONTROL_FUZZ_SECONDS:-150} seed
    seed=$(stress_seed) || seed=1
    [ "$seed" -ne 0 ] || seed=1
    echo "fuzzing for $seconds s with -seed=$seed (replay: scripts/fuzz.sh $seconds -seed=$seed)"
    "$root/scripts/fuzz.sh" "$seconds" -seed="$seed"
}

step "lint" lint

# The API reference (HTML and Qt Help) builds without a single Doxygen warning; an undocumented
# public or protected member is one. Qt Creator's F1 finds a member by its plain name. It builds
# in the normal build's tree, which installs it.
build_docs() {
    local dir=$1
    cmake -S "$root" -B "$dir" -DQLUMOCONTROL_WERROR=ON -DQLUMOCONTROL_BUILD_DOCS=ON >/dev/null &&
        cmake --build "$dir" --target docs &&
        test -f "$dir/docs/html/index.html" && test -f "$dir/docs/QLumoControl.qch" &&
        grep -q ' id="QMonitorView::init"' "$dir/docs/html/index.qhp"
}

step "docs" build_docs "$build_root/normal"

# atspi_walk <build dir>: what a screen reader hears, over the real accessibility bus in a
# session bus and X server of its own. Skipped with a message only where the bus cannot start.
atspi_walk() {
    local dir=$1 python=python3 runtime status
    if ! command -v dbus-run-session >/dev/null; then
        echo "atspi walk: skipped, dbus-run-session is missing"
        return 0
    fi
    # pyatspi comes with the system's Python, which a Python of the user's may hide.
    "$python" -c 'import pyatspi' 2>/dev/null || python=/usr/bin/python3
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime timeout 180 dbus-run-session -- \
        xvfb-run -a --server-args="-screen 0 1600x1200x24 -nolisten tcp" \
        "$python" "$root/scripts/atspi-walk.py" "$dir/tests/atspi/lumo_atspi_client"
    status=$?
    rm -rf "$runtime"
    [ "$status" = 77 ] && return 0
    return "$status"
}

step "normal build" build "$build_root/normal" -DCMAKE_BUILD_TYPE=RelWithDebInfo
[[ " ${failures[*]-} " == *" normal build "* ]] || step "normal tests" run_ctest "$build_root/normal"
[[ " ${failures[*]-} " == *" normal build "* ]] ||
    step "normal model checks, commit seed" seeded_model_checks "$build_root/normal"
# The offscreen suite at other instants and the date tests in other zones (scripts/date-sweep.sh).
[[ " ${failures[*]-} " == *" normal build "* ]] ||
    step "normal date and zone sweep" "$root/scripts/date-sweep.sh" "$build_root/normal" "$jobs"
[[ " ${failures[*]-} " == *" normal build "* ]] || step "normal atspi walk" atspi_walk "$build_root/normal"

# The Python module is left out here: a sanitized module would need the sanitizer's runtime
# loaded into the interpreter before anything else. Its ownership test runs under valgrind
# instead (docs/reliability.md).
step "sanitizer build" build "$build_root/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DQLUMOCONTROL_BUILD_DEMO=OFF -DQLUMOCONTROL_BUILD_PYTHON=OFF \
    "-DCMAKE_CXX_FLAGS=$sanitize_flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitize_flags" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize_flags"
[[ " ${failures[*]-} " == *" sanitizer build "* ]] || step "sanitizer tests" run_ctest "$build_root/sanitize"
[[ " ${failures[*]-} " == *" sanitizer build "* ]] ||
    step "sanitizer model checks, commit seed" seeded_model_checks "$build_root/sanitize"

if [ "$qt6" = 1 ]; then
    step "qt6 build" build "$build_root/qt6" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQT_MAJOR_VERSION=6
    [[ " ${failures[*]-} " == *" qt6 build "* ]] || step "qt6 tests" run_ctest "$build_root/qt6"
    [[ " ${failures[*]-} " == *" qt6 build "* ]] ||
        step "qt6 date and zone sweep" "$root/scripts/date-sweep.sh" "$build_root/qt6" "$jobs"
    [[ " ${failures[*]-} " == *" qt6 build "* ]] || step "qt6 atspi walk" atspi_walk "$build_root/qt6"
fi

# The Video component's threads under ThreadSanitizer: a small build of the library, the component
# and its tests only. Qt and FFmpeg are not instrumented, so the sanitizer cannot see their
# mutexes and reports races inside them; a report counts when the racing access is the
# component's own code (scripts/tsan-own-races.awk).
tsan_video() {
    local dir="$build_root/tsan-video" flags="-fsanitize=thread -fno-omit-frame-pointer"
    cmake -S "$root" -B "$dir" -DQLUMOCONTROL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQLUMOCONTROL_BUILD_DEMO=OFF -DQLUMOCONTROL_BUILD_DOCS=OFF \
        -DQLUMOCONTROL_BUILD_TRANSLATIONS=OFF -DQLUMOCONTROL_BUILD_DESIGNER_PLUGIN=OFF \
        "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" \
        "-DCMAKE_SHARED_LINKER_FLAGS=$flags" >/dev/null &&
        cmake --build "$dir" -j "$jobs" \
            --target tst_qlumovideosource tst_qlumovideowall tst_qlumovideodecoder ||
        return 1
    rm -f "$dir"/tsan.*
    TSAN_OPTIONS="halt_on_error=0 exitcode=0 log_path=$dir/tsan" \
        run_ctest "$dir" -L video || return 1
    if cat "$dir"/tsan.* 2>/dev/null | awk -f "$root/scripts/tsan-own-races.awk"; then
        echo "no race in the video component's code"
    else
        echo "ThreadSanitizer found a race in the video component's code (reports above)"
        return 1
    fi
}

if [ -d "$build_root/normal/src/video" ]; then
    step "video thread sanitizer" tsan_video
fi

if have_libfuzzer; then
    step "fuzz" fuzz_step
else
    echo "=== fuzz: skipped (no clang++ with libFuzzer)"
fi

# All packages share one scratch prefix, as they may on a user's machine.
stage="$build_root/stage"
rm -rf "$stage"

# install_package <build dir>: installs a build into the scratch prefix.
install_package() {
    cmake --install "$1" --prefix "$stage" >/dev/null
}

# package_consumer <Qt major version> <consumer dir> [<prefix> [<video ON|OFF>]]: builds and
# runs the consumer project against the package for that Qt installed in the prefix (the
# scratch prefix by default), expecting the Video component as given (by default: as the
# build of that Qt has it).
package_consumer() {
    local major=$1 consumer=$2 prefix=${3:-$stage} video=${4:-} multiarch
    multiarch=$(gcc -print-multiarch 2>/dev/null || true)
    rm -rf "$consumer"
    # A build with the Video component installs it, and its consumer must find it.
    if [ -z "$video" ]; then
        local build_dir="$build_root/normal"
        [ "$major" = 6 ] && build_dir="$build_root/qt6"
        video=OFF
        [ -d "$build_dir/src/video" ] && video=ON
    fi
    cmake -S "$root/tests/package" -B "$consumer" -DQT_MAJOR_VERSION="$major" \
        -DCMAKE_PREFIX_PATH="$prefix" -DQLUMOCONTROL_EXPECT_VIDEO="$video" >/dev/null &&
        cmake --build "$consumer" -j "$jobs" &&
        LD_LIBRARY_PATH="$prefix/lib:$prefix/lib/$multiarch:${LD_LIBRARY_PATH-}" \
            ctest --test-dir "$consumer" --output-on-failure 2>&1 | tee "$consumer/ctest.log"
    local status=${PIPESTATUS[0]}
    summaries+=("$(basename "$consumer"): $(grep -E 'tests passed|tests failed' "$consumer/ctest.log" 2>/dev/null | tail -n 1)")
    return "$status"
}

# Side by side: neither install may write a file of the other.
disjoint_installs() {
    local shared
    shared=$(comm -12 <(sort "$build_root/normal/install_manifest.txt") \
                      <(sort "$build_root/qt6/install_manifest.txt"))
    if [ -n "$shared" ]; then
        echo "files installed by both the Qt 5 and the Qt 6 package:"
        echo "$shared"
        return 1
    fi
}

# Every install rule names its component (Runtime, Development, Documentation, Translations,
# Video for the optional video library and Python for the Python module), so that CPack and the
# distribution packages split alike: together the components install exactly what the whole
# install does.
install_components() {
    local dir=$1 whole="$build_root/components/whole" parts="$build_root/components/parts" c
    rm -rf "$build_root/components"
    cmake --install "$dir" --prefix "$whole" >/dev/null || return 1
    for c in Runtime Development Documentation Translations Video Python; do
        cmake --install "$dir" --prefix "$parts" --component "$c" >/dev/null || return 1
    done
    diff <(cd "$whole" && find . ! -type d | sort) <(cd "$parts" && find . ! -type d | sort) ||
        { echo "installed files outside the named components (< whole, > parts)"; return 1; }
}

qt5_installed=0
qt6_installed=0
if [[ " ${failures[*]-} " != *" normal build "* ]]; then
    step "package install" install_package "$build_root/normal" && qt5_installed=1
fi
if [ "$qt6" = 1 ] && [[ " ${failures[*]-} " != *" qt6 build "* ]]; then
    step "qt6 package install" install_package "$build_root/qt6" && qt6_installed=1
fi
[ "$qt5_installed$qt6_installed" = 11 ] && step "packages side by side" disjoint_installs
[ "$qt5_installed" = 1 ] && step "install components" install_components "$build_root/normal"
[ "$qt5_installed" = 1 ] && step "package consumer" package_consumer 5 "$build_root/package"
[ "$qt6_installed" = 1 ] && step "qt6 package consumer" package_consumer 6 "$build_root/package-qt6"

# python_package <build dir>: the Python module that build installed into the scratch prefix
# imports from there and builds a wall whose cells come from a Python override.
python_package() {
    local cache=$1/CMakeCache.txt python dir pyqt
    grep -q '^QLUMOCONTROL_BUILD_PYTHON:BOOL=ON' "$cache" || { echo "not built"; return 0; }
    python=$(sed -n 's/^QLUMOCONTROL_PYTHON:INTERNAL=//p' "$cache")
    dir=$(sed -n 's/^QLUMOCONTROL_PYTHON_INSTALL_DIR:[A-Z]*=//p' "$cache")
    pyqt=PyQt$(sed -n 's/^QT_MAJOR_VERSION:[A-Z]*=//p' "$cache")
    QT_QPA_PLATFORM=offscreen PYTHONPATH="$stage/$dir" LD_LIBRARY_PATH="$stage/lib:${LD_LIBRARY_PATH-}" \
        "$python" -c "
import sys
from $pyqt.QtWidgets import QApplication, QLabel
from QLumoControl.$pyqt import QMonitorView
app = QApplication(sys.argv)
class Wall(QMonitorView):
    def __init__(self):
        super().__init__()
        self.init(4)
    def createMonitorWidget(self, parent):
        return QLabel('camera', parent)
wall = Wall()
assert [w.text() for w in wall.widgets()] == ['camera'] * 4
print('QLumoControl.$pyqt imports from', '$stage/$dir')"
}
[ "$qt5_installed" = 1 ] && step "python package" python_package "$build_root/normal"
[ "$qt6_installed" = 1 ] && step "qt6 python package" python_package "$build_root/qt6"
# The Debian packages, both flavours from the one source package: built from a copy of the
# sources, checked with lintian and unpacked into a scratch root (scripts/debian.sh), then the
# consumer, doc check included, against each flavour there. The source package needs Qt 6.
if [ "$qt6" = 1 ]; then
    debian_work="$build_root/debian"
    if step "debian packages" "$root/scripts/debian.sh" "$debian_work"; then
        step "debian package consumer" package_consumer 5 "$debian_work/consumer" \
            "$debian_work/root/usr" OFF
        step "qt6 debian package consumer" package_consumer 6 "$debian_work/consumer-qt6" \
            "$debian_work/root/usr" OFF
    fi
fi

echo
echo "=== Summary"
printf '%s\n' "${summaries[@]}"
if [ ${#failures[@]} -ne 0 ]; then
    printf 'FAILED: %s\n' "${failures[@]}"
    exit 1
fi
echo "All steps passed."
