#!/bin/sh
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# Runs a test on an X server of its own whose desktop has the screen layout named by the first
# argument, then the test command:
#   xinerama  two Xinerama screens of different sizes (1024x768 and 800x600), as Qt 5 sees
#             several heads;
#   monitors  two RandR monitors side by side, 1024x768 and 800x600 lower at x 1024, as Qt 6
#             sees several heads;
#   workarea  one 1024x768 screen whose panels take the left 100 and the bottom 28 pixels.
# The server keeps its state between clients (-noreset), so the layout set up here stays.
set -eu
layout=$1
shift
case "$layout" in
    xinerama)
        server="-screen 0 1024x768x24 -screen 1 800x600x24 +xinerama -extension RANDR"
        setup=":" ;;
    monitors)
        server="-screen 0 1824x768x24"
        setup="xrandr --setmonitor left 1024/260x768/195+0+0 screen &&
            xrandr --setmonitor right 800/200x600/150+1024+100 none" ;;
    workarea)
        server="-screen 0 1024x768x24"
        setup="xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA '100, 0, 924, 740'" ;;
    *)
        echo "usage: $0 xinerama|monitors|workarea test [arguments]" >&2
        exit 2 ;;
esac
exec xvfb-run -a -s "-noreset -nolisten tcp $server" sh -c "$setup && exec \"\$0\" \"\$@\"" "$@"
