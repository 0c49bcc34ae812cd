# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""Who deletes what: Python's last reference deletes an object Python owns, a parent or the
library deletes what it was given, and nothing is deleted twice."""

import gc
import unittest

from lumotest import QtCore, QtWidgets, is_alive, lumo, process_events
from test_image import Area, Overlay
from test_monitor import Cell, Wall


class Popup(lumo.QDropDownPopup):
    def __init__(self, parent=None):
        super().__init__(parent)
        self.init()

    def createUi(self, background):
        QtWidgets.QVBoxLayout(background).addWidget(QtWidgets.QLabel("content", background))


class Box(lumo.QPopupBox):
    def __init__(self):
        super().__init__()
        self.init()

    def createDropDownPopup(self, parent):
        return Popup(parent)


# Every class of the module that can be made from Python, with how to make it.
MAKERS = {
    "QMonitorView": lambda: Wall(4),
    "QMonitorWidget": Cell,
    "QGraphicsSelectScene": lumo.QGraphicsSelectScene,
    "QGraphicsListView": lumo.QGraphicsListView,
    "QEnterSpinBox": lumo.QEnterSpinBox,
    "QPageNumberBar": lumo.QPageNumberBar,
    "QGridWidget": lambda: lumo.QGridWidget(2, 2, None),
    "QYearWidget": lumo.QYearWidget,
    "QMonthWidget": lumo.QMonthWidget,
    "QDayWidget": lumo.QDayWidget,
    "QSelectCalendarWidget": lumo.QSelectCalendarWidget,
    "QPopup/QDropDownPopup": Popup,
    "QPopupBox": Box,
    "QCalendarTimeWidget": lumo.QCalendarTimeWidget,
    "QDateTimePointEdit": lumo.QDateTimePointEdit,
    "QDateTimePointPopup": lumo.QDateTimePointPopup,
    "QDateTimeSectionEdit": lumo.QDateTimeSectionEdit,
    "QDateTimeSectionPopup": lumo.QDateTimeSectionPopup,
    "QImageDrawWidget": Overlay,
    "QScaledArea": Area,
    "QCustomDialog": lumo.QCustomDialog,
    "QStyleMessageBox": lumo.QStyleMessageBox,
    "QNoFocusFrameDelegate": lumo.QNoFocusFrameDelegate,
    "QNoFocusFrameStyledDelegate": lumo.QNoFocusFrameStyledDelegate,
}


def watch(obj, name, dead):
    # The slot holds no reference to obj, so that it does not keep it alive.
    obj.destroyed.connect(lambda *_: dead.append(name))


class OwnershipTest(unittest.TestCase):
    def test_python_owned_objects_die_with_their_last_reference(self):
        for name, make in MAKERS.items():
            with self.subTest(name):
                dead = []
                obj = make()
                watch(obj, name, dead)
                del obj
                gc.collect()
                self.assertEqual(dead, [name])

    def test_children_die_once_with_their_parent(self):
        for name, make in MAKERS.items():
            with self.subTest(name):
                dead = []
                parent = QtWidgets.QWidget()
                obj = make()
                obj.setParent(parent)
                watch(obj, name, dead)
                del obj
                gc.collect()
                self.assertEqual(dead, [])
                child = parent.children()[-1]
                del parent
                gc.collect()
                self.assertEqual(dead, [name])
                self.assertFalse(is_alive(child))
                del child
                gc.collect()

    def test_objects_given_to_the_library(self):
        dead = []
        view = lumo.QGraphicsListView()
        item = QtWidgets.QGraphicsTextItem("camera")
        button = QtWidgets.QPushButton("camera")
        watch(item, "item", dead)
        watch(button, "button", dead)
        view.addItem(item)
        view.addWidget(button, QtCore.Qt.WindowType.Widget)
        scene = lumo.QGraphicsSelectScene()
        watch(scene, "scene", dead)
        del item, button
        gc.collect()
        view.setSelectScene(scene)
        del scene
        gc.collect()
        self.assertEqual(dead, [])
        bar = lumo.QPageNumberBar()
        lumo.QGraphicsListPageLink(view, bar)
        gc.collect()
        self.assertEqual(len(view.findChildren(lumo.QGraphicsListPageLink)), 1)
        del view
        process_events()
        self.assertEqual(sorted(dead), ["button", "item", "scene"])
        self.assertIsNone(bar.findChild(lumo.QGraphicsListPageLink))

    def test_removed_item_returns_to_python(self):
        dead = []
        view = lumo.QGraphicsListView()
        item = QtWidgets.QGraphicsTextItem("camera")
        watch(item, "item", dead)
        view.addItem(item)
        view.removeItem(item)
        del view
        gc.collect()
        self.assertEqual(dead, [])
        del item
        gc.collect()
        self.assertEqual(dead, ["item"])


if __name__ == "__main__":
    unittest.main()
