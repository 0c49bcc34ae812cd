# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import os
import unittest

from lumotest import QtCore, QtGui, QtTest, QtWidgets, enum, lumo, process_events

VIDEO = os.environ.get("QLUMOCONTROL_VIDEO") == "1"
MISSING = "rtsp://admin:secret@127.0.0.1:1/live"


@unittest.skipUnless(VIDEO, "the build has no Video component")
class VideoTest(unittest.TestCase):
    def wait_for(self, source, state):
        for _ in range(200):
            if source.state() == state:
                return
            QtTest.QTest.qWait(50)
        self.fail("state %s, not %s" % (source.state(), state))

    def test_source_fails_with_a_masked_error(self):
        source = lumo.QLumoVideoSource()
        states = []
        source.stateChanged.connect(lambda: states.append(source.state()))
        source.setRtspTransport(enum(lumo.QLumoVideoSource, "RtspTransport", "TcpTransport"))
        source.setUrl(MISSING)
        self.assertEqual(source.url(), MISSING)
        self.assertNotIn("secret", lumo.QLumoVideoSource.maskedUrl(MISSING))
        source.start()
        self.wait_for(source, enum(lumo.QLumoVideoSource, "State", "Failed"))
        self.assertEqual(states[0], enum(lumo.QLumoVideoSource, "State", "Connecting"))
        self.assertTrue(source.errorString())
        self.assertNotIn("secret", source.errorString())
        source.stop()
        self.assertEqual(source.state(), enum(lumo.QLumoVideoSource, "State", "Stopped"))

    def test_wall_from_urls_and_overlay_override(self):
        overlays = []

        class Cell(lumo.QLumoVideoWidget):
            def paintOverlay(self, painter):
                overlays.append(True)
                super().paintOverlay(painter)

        wall = lumo.QLumoVideoWall(4)
        wall.setUrls([MISSING] * 4)
        self.assertEqual(wall.urls(), [MISSING] * 4)
        self.assertIsInstance(wall.videoWidget(0), lumo.QLumoVideoWidget)
        self.assertIsInstance(wall.videoWidget(0).source(), lumo.QLumoVideoSource)
        del wall
        process_events()

        cell = Cell()
        cell.resize(160, 90)
        frame = QtGui.QImage(16, 9, QtGui.QImage.Format.Format_RGB32)
        frame.fill(QtGui.QColor("gray"))
        cell.setSourceImage(frame)
        cell.show()
        cell.grab()
        self.assertTrue(overlays)
        del cell
        process_events()


if __name__ == "__main__":
    unittest.main()
