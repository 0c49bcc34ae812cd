#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""A loopback RTSP server for the video tests.

Serves /live, a 320 x 180 H.264 test picture at 25 frames a second, on 127.0.0.1 at the port
given as the first argument (0: any free port). Prints the bound port on a line of its own once
it listens, and runs until it is terminated.

Every client gets a pipeline of its own. A media shared by many clients that connect and leave
at once trips an assertion inside gst-rtsp-server (gst_rtsp_media_get_rates, when a PLAY meets
a shared stream that another client's setup or teardown has left incomplete), which killed the
server under a parallel test suite. Each pipeline encodes on one thread, so that sixteen of
them stay cheap (x264 would otherwise start threads for every core of the machine).
"""

import signal
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

PIPELINE = (
    "( videotestsrc is-live=true pattern=ball ! "
    "video/x-raw,width=320,height=180,framerate=25/1 ! "
    "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 threads=1 ! "
    "rtph264pay name=pay0 pt=96 config-interval=1 )"
)


def main():
    Gst.init(None)
    missing = [name for name in ("videotestsrc", "x264enc", "rtph264pay")
               if Gst.ElementFactory.find(name) is None]
    if missing:
        sys.exit("missing GStreamer elements: " + ", ".join(missing))
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(sys.argv[1] if len(sys.argv) > 1 else "0")
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(PIPELINE)
    factory.set_shared(False)
    server.get_mount_points().add_factory("/live", factory)
    if server.attach(None) == 0:
        sys.exit("cannot listen on 127.0.0.1")
    print(server.get_bound_port(), flush=True)
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
