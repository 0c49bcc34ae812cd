#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Installs the build and test dependencies from the system's packages when
# they are missing. Safe to run any number of times.
#
# Qt 5 is always installed. The Qt 6 packages are added only for a Qt 6
# build: with the argument --qt6 or with QLUMOCONTROL_QT6=1 in the
# environment.
set -euo pipefail

want_qt6="${QLUMOCONTROL_QT6:-0}"
for arg in "$@"; do
    case "$arg" in
        --qt6) want_qt6=1 ;;
        *) echo "usage: $0 [--qt6]" >&2; exit 2 ;;
    esac
done

packages=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev
    qttools5-dev qttools5-dev-tools
    xvfb xauth
    fonts-dejavu-core
    clang-format reuse
)
if [ "$want_qt6" = 1 ]; then
    # Linguist's tools and Qt Designer come with the tools packages, as for Qt 5; Qt 6's
    # Designer package also needs the OpenGL development files that qt6-base-dev only
    # recommends. The private headers serve the accessibility test.
    packages+=(
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6opengl6-dev
        qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "setup-deps: missing packages ${missing[*]}; run as root or install sudo" >&2
    exit 1
fi

echo "setup-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
