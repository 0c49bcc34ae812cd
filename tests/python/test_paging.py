# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtTest, QtWidgets, enum, lumo, process_events


class EnterSpinBoxTest(unittest.TestCase):
    def test_enter_signal_and_key_override(self):
        keys = []

        class Field(lumo.QEnterSpinBox):
            def keyPressEvent(self, event):
                keys.append(event.key())
                super().keyPressEvent(event)

        field = Field()
        field.setRange(1, 20)
        entered = []
        field.valueEntered.connect(entered.append)
        field.setCurValue(7)
        self.assertEqual(field.value(), 7)
        self.assertEqual(entered, [])
        QtTest.QTest.keyClick(field, QtCore.Qt.Key.Key_Return)
        self.assertEqual(entered, [7])
        self.assertIn(QtCore.Qt.Key.Key_Return, keys)


class PageNumberBarTest(unittest.TestCase):
    def test_properties(self):
        bar = lumo.QPageNumberBar()
        bar.setProperty("recordCount", 95)
        bar.setProperty("pageMaxItemCount", 10)
        self.assertEqual(bar.recordCount(), 95)
        self.assertEqual(bar.property("pageCount"), 10)
        bar.setPageNum(10)
        self.assertEqual(bar.property("pageNum"), 10)
        self.assertEqual(bar.pageItemCount(10), 5)
        self.assertEqual(bar.pageMaxItemCount(), 10)

    def test_button_factory_override_and_user_signal(self):
        made = []

        class Bar(lumo.QPageNumberBar):
            def __init__(self):
                super().__init__(None, False)
                self.init()

            def createPageButton(self, button, parent):
                made.append(button)
                return QtWidgets.QToolButton(parent)

            def buttons(self):
                return [self.pageButton(enum(lumo.QPageNumberBar, "PageButton", name))
                        for name in ("FirstPageButton", "PreviousPageButton", "NextPageButton",
                                     "LastPageButton")]

        bar = Bar()
        self.assertEqual(len(made), 4)
        self.assertTrue(all(type(button) is QtWidgets.QToolButton for button in bar.buttons()))
        self.assertIsInstance(bar.gotoPageNumberSpinBox(), lumo.QEnterSpinBox)
        bar.setRecordCount(30)
        bar.setPageMaxItemCount(10)
        bar.setPageNum(1)
        pages = []
        bar.pageNumEditChanged.connect(pages.append)
        bar.buttons()[2].click()
        self.assertEqual(pages, [2])
        self.assertEqual(bar.pageNum(), 2)
        process_events()


if __name__ == "__main__":
    unittest.main()
