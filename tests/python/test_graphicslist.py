# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

import unittest

from lumotest import QtCore, QtGui, QtTest, QtWidgets, enum, is_alive, lumo, process_events, sip


class Tile(QtWidgets.QGraphicsRectItem):
    """An item class of Python's own: the list must keep its Python part alive."""

    painted = 0

    def __init__(self, number):
        super().__init__(0, 0, 100, 80)
        self.number = number
        self.setFlag(QtWidgets.QGraphicsItem.GraphicsItemFlag.ItemIsSelectable)

    def paint(self, painter, option, widget=None):
        Tile.painted += 1
        super().paint(painter, option, widget)


def make_list(items=30):
    view = lumo.QGraphicsListView()
    view.setItemSize(100, 80)
    view.resize(360, 300)
    for number in range(items):
        view.addItem(Tile(number))
    view.show()
    process_events()
    return view


class GraphicsListViewTest(unittest.TestCase):
    def test_items_given_to_the_list_keep_their_python_part(self):
        view = make_list(30)
        self.assertEqual(view.count(), 30)
        # The tiles were made in a loop and dropped by Python; the list holds them.
        self.assertEqual([view.item(i).number for i in range(3)], [0, 1, 2])
        self.assertFalse(sip.ispyowned(view.item(0)))
        view.viewport().grab()
        self.assertGreater(Tile.painted, 0)

    def test_paging_signals(self):
        view = make_list(30)
        per_page = view.itemsPerPage()
        self.assertGreater(per_page, 0)
        self.assertEqual(view.pageCount(), -(-30 // per_page))
        pages = []
        view.currentPageChanged.connect(lambda: pages.append(view.currentPageNum()))
        view.gotoPage(1)
        self.assertEqual(pages, [1])
        self.assertIs(view.indexOf(view.item(per_page)), per_page)

    def test_remove_item_hands_ownership_back(self):
        view = make_list(3)
        tile = view.item(1)
        view.removeItem(tile)
        self.assertEqual(view.count(), 2)
        self.assertTrue(sip.ispyowned(tile))
        self.assertEqual(tile.number, 1)

    def test_widget_items_and_proxy_factory_override(self):
        class Proxies(lumo.QGraphicsListView):
            made = 0

            def createGraphicsProxyWidget(self):
                Proxies.made += 1
                return QtWidgets.QGraphicsProxyWidget()

        view = Proxies()
        proxy = view.addWidget(QtWidgets.QPushButton("camera 1"), QtCore.Qt.WindowType.Widget)
        process_events()
        self.assertEqual(Proxies.made, 1)
        self.assertIs(view.item(0), proxy)
        self.assertEqual(proxy.widget().text(), "camera 1")
        view.clearItems()
        self.assertEqual(view.count(), 0)

    def test_selection_is_relayed(self):
        view = make_list(6)
        view.setSelectionMode(enum(lumo.QGraphicsSelectScene, "SelectionMode", "ExtendedSelection"))
        changes = []
        view.selectionChanged.connect(lambda: changes.append(True))
        view.item(2).setSelected(True)
        self.assertTrue(changes)

    def test_scene_factory_override(self):
        class Scene(lumo.QGraphicsSelectScene):
            pass

        class View(lumo.QGraphicsListView):
            def __init__(self):
                super().__init__(None, False)
                self.initSelectScene()

            def createGraphicsSelectScene(self, parent):
                return Scene(parent)

        view = View()
        self.assertIs(type(view.scene()), Scene)
        replacement = lumo.QGraphicsSelectScene()
        view.setSelectScene(replacement)
        self.assertIs(view.scene(), replacement)
        del replacement
        process_events()
        self.assertTrue(is_alive(view.scene()))


class GraphicsSelectSceneTest(unittest.TestCase):
    def test_current_item_signal_and_selection_area_override(self):
        drawn = []

        class Scene(lumo.QGraphicsSelectScene):
            def drawSelectionArea(self, painter, rect):
                drawn.append(rect)
                super().drawSelectionArea(painter, rect)

        scene = Scene()
        first, second = Tile(0), Tile(1)
        scene.addItem(first)
        scene.addItem(second)
        self.assertEqual(scene.selectionMode(), enum(lumo.QGraphicsSelectScene, "SelectionMode", "MultiSelection"))
        changes = []
        scene.currentItemChanged.connect(lambda current, previous: changes.append((current, previous)))
        scene.setCurrentItem(first)
        scene.setCurrentItem(second)
        self.assertEqual(changes, [(first, None), (second, first)])
        self.assertIs(scene.currentItem(), second)

        # A rubber band dragged over the view paints through the Python override.
        view = QtWidgets.QGraphicsView(scene)
        scene.setSelectionMode(enum(lumo.QGraphicsSelectScene, "SelectionMode", "ExtendedSelection"))
        view.resize(300, 300)
        view.show()
        process_events()
        viewport = view.viewport()
        empty = view.mapFromScene(QtCore.QPointF(250, 250))
        QtTest.QTest.mousePress(viewport, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier, empty)
        move = QtGui.QMouseEvent(QtCore.QEvent.Type.MouseMove, QtCore.QPointF(empty - QtCore.QPoint(60, 60)),
                                 QtCore.QPointF(viewport.mapToGlobal(empty - QtCore.QPoint(60, 60))),
                                 QtCore.Qt.MouseButton.NoButton, QtCore.Qt.MouseButton.LeftButton,
                                 QtCore.Qt.KeyboardModifier.NoModifier)
        QtWidgets.QApplication.sendEvent(viewport, move)
        viewport.repaint()
        QtTest.QTest.mouseRelease(viewport, QtCore.Qt.MouseButton.LeftButton, QtCore.Qt.KeyboardModifier.NoModifier,
                                  empty - QtCore.QPoint(60, 60))
        self.assertTrue(drawn)


class GraphicsListPageLinkTest(unittest.TestCase):
    def test_link_pages_the_list_with_the_bar_and_dies_with_the_list(self):
        view = make_list(30)
        bar = lumo.QPageNumberBar()
        link = lumo.QGraphicsListPageLink(view, bar)
        self.assertIs(link.listView(), view)
        self.assertIs(link.pageNumberBar(), bar)
        self.assertEqual(bar.pageCount(), view.pageCount())
        # A page the user enters in the bar's field becomes the list's page.
        field = bar.findChild(lumo.QEnterSpinBox)
        field.setValue(2)
        QtTest.QTest.keyClick(field, QtCore.Qt.Key.Key_Return)
        self.assertEqual(view.currentPageNum(), 1)
        del link
        process_events()
        # The list owns the link: Python dropping its reference leaves it working.
        view.gotoPage(0)
        self.assertEqual(bar.pageNum(), 1)
        view.deleteLater()
        process_events()
        self.assertIsNone(bar.findChild(lumo.QGraphicsListPageLink))


if __name__ == "__main__":
    unittest.main()
