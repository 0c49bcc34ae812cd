# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtGui, QtWidgets, lumo, process_events


class Overlay(lumo.QImageDrawWidget):
    """Draws a red bar over the image, as a host's detection overlay would."""

    def paintOverlay(self, painter):
        painter.fillRect(0, 0, self.width(), 4, QtGui.QColor("red"))


def gray_image():
    image = QtGui.QImage(8, 8, QtGui.QImage.Format.Format_RGB32)
    image.fill(QtGui.QColor(80, 80, 80))
    return image


class ImageDrawWidgetTest(unittest.TestCase):
    def test_image_under_the_python_overlay(self):
        widget = Overlay()
        widget.resize(40, 40)
        widget.setSourceImage(gray_image())
        self.assertEqual(widget.sourceImage().size(), QtCore.QSize(8, 8))
        picture = widget.grab().toImage()
        self.assertEqual(QtGui.QColor(picture.pixel(20, 1)), QtGui.QColor("red"))
        self.assertEqual(QtGui.QColor(picture.pixel(20, 30)), QtGui.QColor(80, 80, 80))
        widget.setRealRefreshEnabled(True)
        widget.setRealRefreshEnabled(False)

    def test_queued_call_by_name(self):
        """How a decoding thread hands over a frame: a queued call of the setter by name."""
        widget = Overlay()
        QtCore.QMetaObject.invokeMethod(widget, "setSourceImage", QtCore.Qt.ConnectionType.QueuedConnection,
                                        QtCore.Q_ARG(QtGui.QImage, gray_image()))
        self.assertTrue(widget.sourceImage().isNull())
        process_events()
        self.assertEqual(widget.sourceImage().size(), QtCore.QSize(8, 8))


class Area(lumo.QScaledArea):
    def __init__(self):
        super().__init__()
        self.init()

    def createScaledWidget(self, parent):
        widget = Overlay(parent)
        widget.setSourceImage(gray_image())
        return widget

    def minimumScaledSize(self):
        return QtCore.QSize(200, 150)

    def maximumScaledSize(self):
        return QtCore.QSize(800, 600)


class ScaledAreaTest(unittest.TestCase):
    def test_python_sizes_and_content_drive_the_zoom(self):
        area = Area()
        area.resize(200, 150)
        area.show()
        process_events()
        content = area.widget()
        self.assertIsInstance(content, Overlay)
        self.assertEqual(content.size(), QtCore.QSize(200, 150))
        viewport = area.viewport()
        center = QtCore.QPointF(100, 75)
        wheel = QtGui.QWheelEvent(center, QtCore.QPointF(viewport.mapToGlobal(center.toPoint())),
                                  QtCore.QPoint(), QtCore.QPoint(0, 120), QtCore.Qt.MouseButton.NoButton,
                                  QtCore.Qt.KeyboardModifier.NoModifier, QtCore.Qt.ScrollPhase.NoScrollPhase, False)
        QtWidgets.QApplication.sendEvent(viewport, wheel)
        self.assertGreater(content.width(), 200)
        self.assertTrue(area.isScaledSizeVaild(content.size()))
        self.assertFalse(area.isScaledSizeVaild(QtCore.QSize(900, 700)))
        self.assertEqual(area.compareSize(QtCore.QSize(1, 2), QtCore.QSize(2, 1)), -1)
        area.resetState()
        self.assertEqual(content.size(), QtCore.QSize(200, 150))


if __name__ == "__main__":
    unittest.main()
