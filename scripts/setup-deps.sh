#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Installs the build and test dependencies from the system's packages when
# they are missing, saying which and with which commands first (lib.sh's
# lumo_install_missing). Safe to run any number of times.
#
# Qt 5 is always installed. The Qt 6 packages are added only for a Qt 6
# build: with the argument --qt6 or with QLUMOCONTROL_QT6=1 in the
# environment. Doxygen writes the API reference; qhelpgenerator, which turns
# it into a Qt Help file, comes with qttools5-dev-tools for Qt 5 and with
# qt6-documentation-tools for Qt 6.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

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
    # The popups' screen tests lay out their own X servers' screens and panels with xrandr
    # and xprop.
    x11-xserver-utils x11-utils
    fonts-dejavu-core
    # The tests measure the Chinese texts in a CJK font; the theme's SVG icons need Qt's SVG
    # image plugin.
    fonts-noto-cjk
    libqt5svg5
    clang-format reuse
    doxygen
    # The Python module: sip's build tools, PyQt's .sip files and Python's headers.
    sip-tools python3-sipbuild python3-pyqtbuild python3-dev
    python3-pyqt5 pyqt5-dev
    # Qt's tag files, through which the reference links Qt's classes to Qt's reference.
    qtbase5-doc-dev
    # The date and zone sweep: libfaketime, and the zone database for its TZ values.
    faketime tzdata
    # The Video component decodes with FFmpeg; its tests make clips with the ffmpeg tool and
    # serve RTSP from GStreamer's server through the system's Python.
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
    python3-gi python3-gst-1.0 gir1.2-gst-rtsp-server-1.0
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
    # bench_video's Qt Multimedia peer (the benchmark is not run by the test script).
    qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-libav
    # The accessibility bus walk: a session bus, the bus and its registry, and pyatspi.
    dbus at-spi2-core python3-pyatspi
)
if [ "$want_qt6" = 1 ]; then
    # Linguist's tools and Qt Designer come with the tools packages, as for Qt 5; Qt 6's
    # Designer package also needs the OpenGL development files that qt6-base-dev only
    # recommends. The private headers serve the accessibility test.
    packages+=(
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6opengl6-dev
        qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
        libqt6svg6
        qt6-documentation-tools
        python3-pyqt6 pyqt6-dev
        # The Debian packages (scripts/debian.sh): they build both flavours, so they come with
        # the Qt 6 set; Assistant of each Qt registers the Qt Help files.
        build-essential debhelper dpkg-dev lintian python3
        qhelpgenerator-qt5 qt5-assistant assistant-qt6
    )
fi

lumo_install_missing "${packages[@]}"
