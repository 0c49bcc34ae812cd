#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""The demo's camera list page in Python: a paged list of camera thumbnails with a paging bar.

    python3 camera_list.py [--pyqt6] [--screenshot FILE]

With --screenshot it renders the window into FILE and exits."""

import argparse
import importlib
import sys

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--pyqt6", action="store_true", help="use PyQt6 and QLumoControl.PyQt6")
parser.add_argument("--screenshot", metavar="FILE", help="render the window into FILE and exit")
arguments = parser.parse_args()

pyqt = "PyQt6" if arguments.pyqt6 else "PyQt5"
QtCore = importlib.import_module(pyqt + ".QtCore")
QtGui = importlib.import_module(pyqt + ".QtGui")
QtWidgets = importlib.import_module(pyqt + ".QtWidgets")
lumo = importlib.import_module("QLumoControl." + pyqt)

CAMERAS = 60
THUMBNAIL = QtCore.QSizeF(128, 96)


def snapshot(number):
    """A synthetic camera picture: a sky, a horizon and the camera's number."""
    image = QtGui.QImage(160, 90, QtGui.QImage.Format.Format_RGB32)
    painter = QtGui.QPainter(image)
    sky = QtGui.QLinearGradient(0, 0, 0, 90)
    sky.setColorAt(0, QtGui.QColor.fromHsv((number * 37) % 360, 90, 200))
    sky.setColorAt(1, QtGui.QColor(30, 34, 40))
    painter.fillRect(image.rect(), QtGui.QBrush(sky))
    painter.fillRect(0, 60, 160, 30, QtGui.QColor(52, 60, 48))
    painter.setPen(QtGui.QColor("white"))
    painter.drawText(image.rect(), QtCore.Qt.AlignmentFlag.AlignCenter, "CAM %02d" % number)
    painter.end()
    return QtGui.QPixmap.fromImage(image)


class Thumbnail(QtWidgets.QGraphicsItem):
    def __init__(self, number):
        super().__init__()
        self.name = "Camera %d" % number
        self.picture = snapshot(number)
        self.setFlag(QtWidgets.QGraphicsItem.GraphicsItemFlag.ItemIsSelectable)

    def boundingRect(self):
        return QtCore.QRectF(QtCore.QPointF(0, 0), THUMBNAIL)

    def paint(self, painter, option, widget=None):
        bounds = self.boundingRect()
        selected = bool(option.state & QtWidgets.QStyle.StateFlag.State_Selected)
        painter.fillRect(bounds, QtGui.QColor(61, 144, 217) if selected else QtGui.QColor(42, 48, 58))
        text_height = QtGui.QFontMetricsF(painter.font()).height()
        picture = QtCore.QRectF(3, 3, bounds.width() - 6, bounds.height() - text_height - 8)
        painter.drawPixmap(picture, self.picture, QtCore.QRectF(self.picture.rect()))
        painter.setPen(QtGui.QColor("white"))
        painter.drawText(QtCore.QRectF(0, picture.bottom() + 2, bounds.width(), text_height + 4),
                         QtCore.Qt.AlignmentFlag.AlignCenter, self.name)


class PageBar(lumo.QPageNumberBar):
    """The paging bar with arrow buttons of its own, from the Python override of the factory."""

    CAPTIONS = ("\u00ab", "\u2039", "\u203a", "\u00bb")
    TIPS = ("First page", "Previous page", "Next page", "Last page")

    def __init__(self, parent=None):
        super().__init__(parent, False)
        self.init()

    def createPageButton(self, button, parent):
        index = int(button.value) if hasattr(button, "value") else int(button)
        page_button = QtWidgets.QToolButton(parent)
        page_button.setText(self.CAPTIONS[index])
        page_button.setToolTip(self.TIPS[index])
        return page_button


class CameraListPage(QtWidgets.QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Cameras")
        self.list = lumo.QGraphicsListView(self)
        self.list.setBackgroundBrush(QtGui.QColor(24, 28, 34))
        self.list.setItemSize(THUMBNAIL.width(), THUMBNAIL.height())
        self.list.setSpacing(12, 12)
        self.list.setResizeMode(lumo.QGraphicsListView.ResizeMode.FitToView)
        self.list.setSelectionMode(lumo.QGraphicsSelectScene.SelectionMode.ExtendedSelection)
        for number in range(1, CAMERAS + 1):
            self.list.addItem(Thumbnail(number))

        self.bar = PageBar(self)
        self.selection = QtWidgets.QLabel(self)
        # One object keeps the bar and the list in step, in both directions.
        lumo.QGraphicsListPageLink(self.list, self.bar)
        self.list.selectionChanged.connect(self.show_selection)

        bottom = QtWidgets.QHBoxLayout()
        bottom.addWidget(self.selection)
        bottom.addWidget(self.bar, 1)
        layout = QtWidgets.QVBoxLayout(self)
        layout.addWidget(self.list, 1)
        layout.addLayout(bottom)
        self.show_selection()

    def show_selection(self):
        selected = len(self.list.scene().selectedItems())
        self.selection.setText("%d of %d cameras selected" % (selected, CAMERAS))


def main():
    app = QtWidgets.QApplication(sys.argv[:1])
    page = CameraListPage()
    page.resize(760, 520)
    page.show()
    if arguments.screenshot:
        app.processEvents()
        page.list.item(1).setSelected(True)
        page.list.item(2).setSelected(True)
        app.processEvents()
        return 0 if page.grab().save(arguments.screenshot) else 1
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
