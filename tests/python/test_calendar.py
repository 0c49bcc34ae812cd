# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtGui, QtTest, QtWidgets, lumo, process_events

DAY = QtCore.QDate(2024, 6, 12)


class GridWidgetTest(unittest.TestCase):
    def test_cells_properties_signals_and_paint_override(self):
        painted = []

        class Grid(lumo.QGridWidget):
            def paintCell(self, painter, row, column):
                painted.append((row, column))
                super().paintCell(painter, row, column)

        grid = Grid(2, 3, None)
        for row in range(2):
            for column in range(3):
                grid.setCell(row, column, "%d,%d" % (row, column), row * 3 + column)
        grid.resize(300, 100)
        self.assertEqual(grid.cellText(1, 2), "1,2")
        self.assertEqual(grid.cellData(1, 2), 5)
        grid.setProperty("cellColor", QtGui.QColor("#123456"))
        self.assertEqual(grid.cellColor(), QtGui.QColor("#123456"))
        selections, clicks = [], []
        grid.selectionChanged.connect(lambda: selections.append(grid.currentCell()))
        grid.clicked.connect(lambda row, column: clicks.append((row, column)))
        grid.show()
        QtTest.QTest.mouseClick(grid, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                QtCore.QPoint(250, 75))
        self.assertEqual(selections, [(1, 2)])
        self.assertEqual(clicks, [(1, 2)])
        self.assertEqual(grid.currentCellData(), 5)
        self.assertTrue(grid.isGridVaild(1, 2))
        self.assertFalse(grid.isGridVaild(2, 0))
        self.assertEqual(grid.index(1, 2), 5)
        grid.grab()
        self.assertEqual(len(set(painted)), 6)


class YearMonthWidgetTest(unittest.TestCase):
    def test_year_page(self):
        years = lumo.QYearWidget()
        years.setSelectedYear(2024)
        changes = []
        years.yearChanged.connect(lambda: changes.append(years.selectedYear()))
        years.setSelectedYear(2031)
        self.assertEqual(changes, [2031])
        first, last = years.currentYearSection()
        self.assertLessEqual(first, 2031)
        self.assertGreaterEqual(last, 2031)

    def test_month_page(self):
        months = lumo.QMonthWidget()
        changes = []
        months.monthChanged.connect(lambda: changes.append(months.selectedMonth()))
        months.setSelectedMonth(2024, 3)
        months.setSelectedMonth(2024, 11)
        self.assertEqual(changes[-1], 11)
        self.assertEqual(months.selectedMonth(), 11)


class DayWidgetTest(unittest.TestCase):
    def test_paint_cell_override_and_display_mode(self):
        painted = []

        class Days(lumo.QDayWidget):
            def paintCell(self, painter, rect, date):
                painted.append(QtCore.QDate(date))
                super().paintCell(painter, rect, date)

        days = Days()
        days.setSelectedDate(DAY)
        days.setSelectDisplayMode(1)
        self.assertEqual(days.selectDisplayMode(), 1)
        days.resize(300, 250)
        days.show()
        days.grab()
        self.assertIn(DAY, painted)


class SelectCalendarWidgetTest(unittest.TestCase):
    def test_factories_week_and_signal(self):
        made = []

        class Calendar(lumo.QSelectCalendarWidget):
            def __init__(self):
                super().__init__(None, False)
                self.init()

            def createDayWidget(self, parent):
                made.append("day")
                return lumo.QDayWidget(parent)

            def createYearWidget(self, parent):
                made.append("year")
                return lumo.QYearWidget(parent)

        calendar = Calendar()
        self.assertEqual(sorted(made), ["day", "year"])
        self.assertIsInstance(calendar.findChild(lumo.QMonthWidget), lumo.QMonthWidget)
        calendar.setSelectedDate(DAY)
        changes = []
        calendar.selectionChanged.connect(lambda: changes.append(calendar.selectedDate()))
        calendar.setSelectMode(2)
        calendar.setSelectedDate(DAY.addDays(1))
        self.assertEqual(changes, [DAY.addDays(1)])
        monday, sunday = calendar.weekSelectedDayIn()
        self.assertEqual((monday, sunday), (QtCore.QDate(2024, 6, 10), QtCore.QDate(2024, 6, 16)))
        calendar.setFirstDayOfWeek(QtCore.Qt.DayOfWeek.Monday)
        self.assertEqual(calendar.firstDayOfWeek(), QtCore.Qt.DayOfWeek.Monday)
        calendar.setMarkedDates([DAY.addDays(9), DAY])
        self.assertEqual(calendar.markedDates(), [DAY, DAY.addDays(9)])
        calendar.setWeekNumbersVisible(True)
        self.assertTrue(calendar.isWeekNumbersVisible())
        calendar.setMinimumDate(QtCore.QDate(2024, 6, 15))
        self.assertEqual(calendar.selectedDate(), QtCore.QDate(2024, 6, 15))
        process_events()


if __name__ == "__main__":
    unittest.main()
