# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtWidgets, app, lumo


class TranslatorTest(unittest.TestCase):
    def test_install_finds_the_shipped_catalogue(self):
        self.assertTrue(lumo.QLumoTranslator.install(QtCore.QLocale("zh_CN")))
        bar = lumo.QPageNumberBar()
        texts = " ".join(label.text() for label in bar.findChildren(QtWidgets.QLabel))
        self.assertTrue(any(ord(character) > 0x2e80 for character in texts), texts)
        lumo.QLumoTranslator.install(QtCore.QLocale("en_US"))


class ThemeTest(unittest.TestCase):
    def test_style_sheet_for_a_palette(self):
        sheet = lumo.QLumoTheme.styleSheet(app.palette())
        self.assertIsInstance(sheet, str)
        self.assertTrue(sheet)

    def test_apply_and_remove_dress_only_the_library(self):
        bar = lumo.QPageNumberBar()
        bar.setRecordCount(30)
        bar.resize(500, 40)
        plain = bar.grab().toImage()
        lumo.QLumoTheme.apply()
        try:
            self.assertEqual(app.styleSheet(), "")
            self.assertNotEqual(bar.grab().toImage(), plain)
        finally:
            lumo.QLumoTheme.remove()
        self.assertEqual(bar.grab().toImage(), plain)


if __name__ == "__main__":
    unittest.main()
