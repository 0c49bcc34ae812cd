# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause
# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source it

# What every script shares, in one place: the repository root, the build folders, the one
# sanitizer flag set and the dependency step. Sourced, never run:
#
#   . "$(dirname "$0")/lib.sh"
#
# It defines variables and functions only and changes no shell option of its caller.

lumo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every build folder lives below one root; QLUMOCONTROL_BUILD_ROOT moves them all.
lumo_build_root="${QLUMOCONTROL_BUILD_ROOT:-$lumo_root/build}"

# lumo_build_dir <name>: the build folder of one configuration (normal, sanitize, qt6, demo,
# bench, fuzz, ...).
lumo_build_dir() {
    echo "$lumo_build_root/$1"
}

# Parallel build jobs: one per processor, or QLUMOCONTROL_JOBS on a shared machine.
lumo_jobs="${QLUMOCONTROL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# AddressSanitizer and UndefinedBehaviorSanitizer, for compiling and for linking. The fuzzer
# builds with the same set and adds libFuzzer's instrumentation (lumo_fuzz_flags); its target
# links the libFuzzer runtime itself.
lumo_sanitize_flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
lumo_fuzz_flags="$lumo_sanitize_flags -fsanitize=fuzzer-no-link"

# lumo_export_sanitizer_options: how sanitized programs report: leaks checked (third-party
# one-time allocations suppressed by scripts/lsan.supp), the first error fatal, with a stack.
lumo_export_sanitizer_options() {
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$lumo_root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# lumo_install_missing <package>...: installs those of the system packages that are not
# installed yet, as root or through sudo. Before it changes anything it says which packages
# are missing and prints each command as it runs it. Returns non-zero if they cannot be
# installed.
lumo_install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "setup: missing packages: ${missing[*]}" >&2
            echo "setup: install them as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    local update=("${as_root[@]}" apt-get update -qq)
    local install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive
        apt-get install -y -qq --no-install-recommends "${missing[@]}")
    echo "setup: missing packages: ${missing[*]}"
    echo "setup: running: ${update[*]}"
    "${update[@]}" || return 1
    echo "setup: running: ${install[*]}"
    "${install[@]}" >/dev/null
}

# lumo_setup_deps: the build and test dependencies (scripts/setup-deps.sh; the Qt 6 ones too
# with QLUMOCONTROL_QT6=1).
lumo_setup_deps() {
    "$lumo_root/scripts/setup-deps.sh"
}
