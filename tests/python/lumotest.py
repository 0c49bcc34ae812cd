# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

"""What the Python tests share: the module of the PyQt under test (QLUMOCONTROL_PYQT, PyQt5 by
default), one QApplication, and the lookups that differ between PyQt5 and PyQt6."""

import gc
import importlib
import os
import sys

PYQT = os.environ.get("QLUMOCONTROL_PYQT", "PyQt5")
QtCore = importlib.import_module(PYQT + ".QtCore")
QtGui = importlib.import_module(PYQT + ".QtGui")
QtWidgets = importlib.import_module(PYQT + ".QtWidgets")
QtTest = importlib.import_module(PYQT + ".QtTest")
sip = importlib.import_module(PYQT + ".sip")
lumo = importlib.import_module("QLumoControl." + PYQT)

app = QtWidgets.QApplication.instance() or QtWidgets.QApplication(sys.argv[:1])


def enum(owner, scope, name):
    """owner.scope.name: PyQt6 keeps enumerators in their enum's scope, PyQt5 in both places."""
    return getattr(getattr(owner, scope), name)


def process_events():
    app.processEvents()
    app.sendPostedEvents(None, QtCore.QEvent.Type.DeferredDelete)
    gc.collect()


def is_alive(obj):
    """Whether the C++ object behind a wrapper still exists."""
    return not sip.isdeleted(obj)
