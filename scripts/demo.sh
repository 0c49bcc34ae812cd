#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Builds the library and its demo application, then starts the demo.
# Without a display, or with --screenshot DIR, the demo renders every page
# offscreen into DIR/<page>.png and exits.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

build_dir=$(lumo_build_dir demo)

lumo_setup_deps
cmake -S "$lumo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLUMOCONTROL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j "$lumo_jobs" --target qlumocontrol-demo

demo="$build_dir/examples/demo/qlumocontrol-demo"
if [ "$#" -eq 0 ] && [ -z "${DISPLAY-}" ] && [ -z "${WAYLAND_DISPLAY-}" ]; then
    shot=$(lumo_build_dir demo-screenshots)
    echo "No display found: rendering the demo pages into $shot/"
    exec env QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$shot"
fi
case " $* " in
    *" --screenshot "*) exec env QT_QPA_PLATFORM=offscreen "$demo" "$@" ;;
esac
exec "$demo" "$@"
