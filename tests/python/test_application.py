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


if __name__ == "__main__":
    unittest.main()
