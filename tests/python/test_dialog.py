# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtGui, QtTest, QtWidgets, lumo, process_events


class CustomDialogTest(unittest.TestCase):
    def test_title_drag_moves_the_dialog(self):
        moves = []

        class Dialog(lumo.QCustomDialog):
            def __init__(self):
                super().__init__()
                self.title = QtWidgets.QLabel("Camera settings", self)
                self.title.setGeometry(0, 0, 200, 30)
                self.setTitleWidget(self.title)
                self.resize(200, 120)

            def mouseMoveEvent(self, event):
                moves.append(event.pos())
                super().mouseMoveEvent(event)

        lumo.QCustomDialog.setCustomStyleSheet("QDialog { background: white; }")
        dialog = Dialog()
        self.assertTrue(dialog.windowFlags() & QtCore.Qt.WindowType.FramelessWindowHint)
        dialog.show()
        process_events()
        start = dialog.pos()
        QtTest.QTest.mousePress(dialog, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(10, 10))
        move = QtGui.QMouseEvent(QtCore.QEvent.Type.MouseMove, QtCore.QPointF(40, 30),
                                 QtCore.QPointF(dialog.mapToGlobal(QtCore.QPoint(40, 30))),
                                 QtCore.Qt.MouseButton.NoButton, QtCore.Qt.MouseButton.LeftButton,
                                 QtCore.Qt.KeyboardModifier.NoModifier)
        QtWidgets.QApplication.sendEvent(dialog, move)
        QtTest.QTest.mouseRelease(dialog, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                  QtCore.QPoint(40, 30))
        self.assertTrue(moves)
        self.assertEqual(dialog.pos() - start, QtCore.QPoint(30, 20))
        dialog.close()
        lumo.QCustomDialog.setCustomStyleSheet("")


class StyleMessageBoxTest(unittest.TestCase):
    def test_box_runs_and_returns_the_button(self):
        pixmap = QtGui.QPixmap(12, 12)
        pixmap.fill(QtGui.QColor("orange"))
        lumo.QStyleMessageBox.setIconStyle(QtWidgets.QMessageBox.Icon.Warning, pixmap)
        box = lumo.QStyleMessageBox()
        box.setTitle("Recorder")
        box.setText("Disk almost full")
        box.setIcon(QtWidgets.QMessageBox.Icon.Warning)
        buttons = QtWidgets.QDialogButtonBox.StandardButton
        box.setStandardButtons(buttons.Ok | buttons.Cancel)
        box.setDefaultButton(buttons.Cancel)
        labels = [label.text() for label in box.findChildren(QtWidgets.QLabel)]
        self.assertIn("Recorder", labels)
        self.assertIn("Disk almost full", labels)
        self.assertTrue(any(label.pixmap() is not None and not label.pixmap().isNull()
                            and label.pixmap().size() == QtCore.QSize(12, 12)
                            for label in box.findChildren(QtWidgets.QLabel)))
        QtCore.QTimer.singleShot(0, lambda: box.findChild(QtWidgets.QDialogButtonBox).button(buttons.Ok).click())
        result = box.exec()
        self.assertEqual(result, int(buttons.Ok.value) if hasattr(buttons.Ok, "value") else int(buttons.Ok))


class DelegateTest(unittest.TestCase):
    def test_delegates_in_a_view(self):
        model = QtGui.QStandardItemModel(3, 1)
        for row in range(3):
            model.setItem(row, 0, QtGui.QStandardItem("camera %d" % row))
        for delegate_class in (lumo.QNoFocusFrameDelegate, lumo.QNoFocusFrameStyledDelegate):
            with self.subTest(delegate=delegate_class.__name__):
                painted = []

                class Delegate(delegate_class):
                    def paint(self, painter, option, index):
                        painted.append(index.row())
                        super().paint(painter, option, index)

                view = QtWidgets.QListView()
                delegate = Delegate(view)
                view.setItemDelegate(delegate)
                view.setModel(model)
                view.resize(200, 100)
                view.show()
                view.setCurrentIndex(model.index(1, 0))
                view.viewport().grab()
                self.assertEqual(sorted(set(painted)), [0, 1, 2])
                del delegate
                process_events()
                self.assertIsNotNone(view.itemDelegate())


if __name__ == "__main__":
    unittest.main()
