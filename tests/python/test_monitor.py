# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtTest, QtWidgets, enum, is_alive, lumo, process_events, sip


class Cell(lumo.QMonitorWidget):
    """A cell whose display widget comes from Python, made without a parent."""

    def __init__(self, parent=None):
        super().__init__(parent)
        self.init()

    def createDisplayWidget(self, parent):
        return QtWidgets.QLabel("camera")


class Wall(lumo.QMonitorView):
    def __init__(self, count=16):
        self.made = 0
        super().__init__()
        self.init(count)

    def createMonitorWidget(self, parent):
        self.made += 1
        return Cell()


class MonitorViewTest(unittest.TestCase):
    def test_factory_override_fills_the_pool(self):
        wall = Wall(16)
        process_events()
        self.assertEqual(wall.made, 16)
        cells = wall.widgets()
        self.assertEqual(len(cells), 16)
        # Python gave the cells no parent; the wall owns them now and they outlive the collector.
        self.assertTrue(all(type(cell) is Cell and is_alive(cell) and not sip.ispyowned(cell)
                            for cell in cells))
        self.assertTrue(all(type(cell.displayWidget()) is QtWidgets.QLabel for cell in cells))

    def test_grid_mode_signal_and_state(self):
        wall = Wall(16)
        wall.resize(400, 300)
        wall.setWidgetGridMode(enum(lumo.QMonitorView, "GridMode", "SixteenGrid"))
        self.assertEqual(len(wall.visibleWidgets()), 16)
        changes = []
        wall.currentWidgetChanged.connect(lambda current, previous: changes.append((current, previous)))
        wall.setCurrentWidget(wall.visibleWidgets()[5])
        self.assertEqual(len(changes), 1)
        self.assertIs(changes[0][0], wall.widgets()[5])
        self.assertIs(changes[0][1], wall.widgets()[0])
        self.assertIs(wall.currentWidget(), wall.widgets()[5])

        state = wall.saveState()
        self.assertIsInstance(state, QtCore.QByteArray)
        wall.setWidgetGridRects([QtCore.QRect(0, 0, 1, 1), QtCore.QRect(1, 0, 1, 1)])
        self.assertEqual(len(wall.visibleWidgets()), 2)
        self.assertTrue(wall.restoreState(state))
        self.assertEqual(len(wall.visibleWidgets()), 16)
        self.assertIs(wall.currentWidget(), wall.widgets()[5])
        self.assertFalse(wall.restoreState(QtCore.QByteArray(b"not a state")))

    def test_protected_event_handler_override(self):
        pressed = []

        class Clicked(Wall):
            def mousePressEvent(self, event):
                pressed.append(event.button())
                super().mousePressEvent(event)

        wall = Clicked(4)
        wall.resize(200, 200)
        wall.show()
        QtTest.QTest.mouseClick(wall, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(2, 2))
        self.assertEqual(pressed, [QtCore.Qt.MouseButton.LeftButton])

    def test_deleting_the_wall_deletes_its_cells(self):
        wall = Wall(4)
        cells = wall.widgets()
        wall.deleteLater()
        process_events()
        self.assertFalse(is_alive(wall))
        self.assertFalse(any(is_alive(cell) for cell in cells))


class MonitorWidgetTest(unittest.TestCase):
    def test_display_size_and_toolbar_override(self):
        class WithBar(lumo.QMonitorWidget):
            def __init__(self):
                super().__init__()
                self.init()

            def createToolBar(self, parent):
                bar = QtWidgets.QToolBar(parent)
                bar.addAction("snapshot")
                return bar

        cell = WithBar()
        bar = cell.findChild(QtWidgets.QToolBar)
        self.assertIsNotNone(bar)
        cell.setDisplaySize(QtCore.QSize(16, 9))
        cell.resize(320, 320)
        cell.show()
        process_events()
        display = cell.displayWidget()
        self.assertIsNotNone(display)
        self.assertAlmostEqual(display.width() / display.height(), 16 / 9, delta=0.05)
        cell.setToolBarPopupDelay(0)
        cell.setAnimated(False)
        cell.setToolBarVisible(False)
        del cell
        process_events()
        self.assertTrue(True)


if __name__ == "__main__":
    unittest.main()
