# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtTest, QtWidgets, lumo, process_events

START = QtCore.QDateTime(QtCore.QDate(2024, 6, 12), QtCore.QTime(10, 30, 0))


class CalendarTimeWidgetTest(unittest.TestCase):
    def test_value_limits_signal_and_factory(self):
        made = []

        class Picker(lumo.QCalendarTimeWidget):
            def __init__(self):
                super().__init__(None, False)
                self.init()

            def createSelectCalendarWidget(self, parent):
                made.append(parent)
                return lumo.QSelectCalendarWidget(parent)

        picker = Picker()
        self.assertEqual(len(made), 1)
        picker.setDateTime(START)
        picker.setEditMode(3)
        self.assertEqual(picker.editMode(), 3)
        self.assertEqual(picker.weekDayIn(), (QtCore.QDate(2024, 6, 10), QtCore.QDate(2024, 6, 16)))
        changes = []
        picker.dateTimeChanged.connect(lambda: changes.append(picker.dateTime()))
        picker.setMaximumDateTime(START.addSecs(-3600))
        self.assertEqual(picker.dateTime(), START.addSecs(-3600))
        self.assertEqual(changes, [START.addSecs(-3600)])
        # The week is clipped to the limits.
        self.assertEqual(picker.weekDayIn(), (QtCore.QDate(2024, 6, 10), QtCore.QDate(2024, 6, 12)))


class PointEditTest(unittest.TestCase):
    def test_point_editor_and_popup(self):
        edit = lumo.QDateTimePointEdit()
        edit.setDateTimePoint(START)
        changes = []
        edit.dateTimePointChanged.connect(lambda: changes.append(edit.dateTimePoint()))
        edit.setDateTimePoint(START.addDays(1))
        self.assertEqual(changes, [START.addDays(1)])
        edit.setEditMode(5)
        self.assertEqual(edit.editMode(), 5)
        edit.setDisplayFormat("yyyy-MM-dd HH:mm")
        self.assertEqual(edit.popupLabel().text(), "2024-06-13 10:30")
        popup = edit.findChild(lumo.QDateTimePointPopup)
        self.assertIsNotNone(popup)
        self.assertEqual(popup.dateTimePoint(), START.addDays(1))
        monday, sunday = edit.weekDayPointIn()
        self.assertEqual((monday, sunday), (QtCore.QDate(2024, 6, 10), QtCore.QDate(2024, 6, 16)))
        # A maximum before the value lowers it to the maximum.
        edit.setMaximumDateTime(START.addDays(1).addSecs(-60))
        self.assertEqual(edit.dateTimePoint(), START.addDays(1).addSecs(-60))
        self.assertEqual(edit.maximumDateTime(), START.addDays(1).addSecs(-60))

    def test_popup_factory_override(self):
        class Popup(lumo.QDateTimePointPopup):
            shown = 0

            def showEvent(self, event):
                Popup.shown += 1
                super().showEvent(event)

        class Edit(lumo.QDateTimePointEdit):
            def __init__(self):
                super().__init__(None, False)
                self.init()

            def createDateTimePointPopup(self, parent):
                return Popup(parent)

        edit = Edit()
        edit.resize(240, 30)
        edit.show()
        self.assertIsInstance(edit.findChild(lumo.QDateTimePointPopup), Popup)
        QtTest.QTest.mouseClick(edit, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(10, 10))
        process_events()
        self.assertEqual(Popup.shown, 1)
        edit.findChild(Popup).close()


class SectionEditTest(unittest.TestCase):
    def test_section_editor_and_popup(self):
        edit = lumo.QDateTimeSectionEdit()
        changes = []
        edit.dateTimeSectionChanged.connect(lambda: changes.append(edit.dateTimeSection()))
        edit.setDateTimeSection(START, START.addDays(2))
        self.assertEqual(changes, [(START, START.addDays(2))])
        self.assertEqual(edit.beginDateTime(), START)
        self.assertEqual(edit.endDateTime(), START.addDays(2))
        popup = edit.findChild(lumo.QDateTimeSectionPopup)
        self.assertEqual((popup.beginDateTime(), popup.endDateTime()), (START, START.addDays(2)))
        self.assertEqual(len(popup.findChildren(lumo.QCalendarTimeWidget)), 2)


class PopupBoxTest(unittest.TestCase):
    def test_python_popup_and_box(self):
        """The abstract popup classes, completed in Python: content, revert and the box's popup."""
        reverted = []

        class Popup(lumo.QDropDownPopup):
            def __init__(self, parent):
                super().__init__(parent)
                self.init()

            def createUi(self, background):
                layout = QtWidgets.QVBoxLayout(background)
                self.field = QtWidgets.QLineEdit(background)
                layout.addWidget(self.field)

            def revertValue(self):
                reverted.append(True)

        class Box(lumo.QPopupBox):
            def __init__(self):
                super().__init__()
                self.init()
                self.popupLabel().setText("pick")

            def createDropDownPopup(self, parent):
                self.made = Popup(parent)
                return self.made

        box = Box()
        box.resize(200, 30)
        box.show()
        self.assertIsNotNone(box.made.backgroundWidget())
        self.assertIsNotNone(box.made.findChild(QtWidgets.QLineEdit))
        QtTest.QTest.mouseClick(box, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(10, 10))
        process_events()
        self.assertTrue(box.made.isVisible())
        QtTest.QTest.keyClick(box.made.field, QtCore.Qt.Key.Key_Escape)
        process_events()
        self.assertEqual(reverted, [True])
        self.assertFalse(box.made.isVisible())


if __name__ == "__main__":
    unittest.main()
