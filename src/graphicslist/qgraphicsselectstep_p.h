// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSSELECTSTEP_P_H
#define QGRAPHICSSELECTSTEP_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the select scene and the
// list view, and may change without notice.
//

#include "qgraphicsselectscene.h"

#include <QGraphicsItem>
#include <QPointer>
#include <QSet>

// Qt emits selectionChanged() for each call that selects or deselects, and the scene's steps
// (a press, a move, a release, a double-click, a key, a mode or current-item change) make
// several, some of which pass through selections that the step does not end with. While a
// step runs the scene's signals wait; the step reports the selection once, if it differs from
// the one before. A signal that the step emits in between (the current item, a double-click, a
// focus item that Qt's press handler set) goes out at its place, after the selection so far.
// The list view's page changes, which take items out of the scene and put others in, are
// steps as well. Steps nest: the outermost one of a scene reports.
class QGraphicsSelectStep
{
public:
    explicit QGraphicsSelectStep(QGraphicsSelectScene *scene)
        : m_pScene(scene), m_pOuter(activeStep), m_bOwner(scene && !find(scene))
    {
        if (!m_bOwner)
            return;
        activeStep = this;
        m_bWasBlocked = scene->blockSignals(true);
        rebase();
    }
    ~QGraphicsSelectStep()
    {
        if (!m_bOwner)
            return;
        activeStep = m_pOuter;
        if (!m_pScene)
            return;
        report();
        m_pScene->blockSignals(m_bWasBlocked);
    }
    QGraphicsSelectStep(const QGraphicsSelectStep &) = delete;
    QGraphicsSelectStep &operator=(const QGraphicsSelectStep &) = delete;

    // Emits through emitSignal at once, after reporting the selection so far.
    template<typename Emit> static void signal(QGraphicsSelectScene *scene, Emit emitSignal)
    {
        QGraphicsSelectStep *step = find(scene);
        if (!step) {
            emitSignal();
            return;
        }
        step->report();
        if (!step->m_pScene)
            return;
        scene->blockSignals(step->m_bWasBlocked);
        emitSignal();
        if (!step->m_pScene)
            return;
        scene->blockSignals(true);
        step->rebase();
    }

private:
    static QGraphicsSelectStep *find(const QGraphicsSelectScene *scene)
    {
        for (QGraphicsSelectStep *step = activeStep; step; step = step->m_pOuter) {
            if (step->m_pScene == scene)
                return step;
        }
        return nullptr;
    }

    static QSet<QGraphicsItem *> selectionOf(QGraphicsScene *scene)
    {
        const QList<QGraphicsItem *> selected = scene->selectedItems();
        return QSet<QGraphicsItem *>(selected.cbegin(), selected.cend());
    }

    void rebase()
    {
        m_setSelection = selectionOf(m_pScene);
        m_pFocusItem = m_pScene->focusItem();
    }

    // A listener may delete the scene: the step then ends without touching it.
    void report()
    {
        if (m_bWasBlocked) {
            rebase();
            return;
        }
        QGraphicsItem *focus = m_pScene->focusItem();
        QSet<QGraphicsItem *> selection = selectionOf(m_pScene);
        const bool focusMoved = focus != m_pFocusItem;
        const bool selectionChanged = selection != m_setSelection;
        QGraphicsItem *previousFocus = m_pFocusItem;
        m_pFocusItem = focus;
        m_setSelection = std::move(selection);
        if (!focusMoved && !selectionChanged)
            return;
        m_pScene->blockSignals(false);
        if (focusMoved)
            Q_EMIT m_pScene->focusItemChanged(focus, previousFocus, Qt::MouseFocusReason);
        if (selectionChanged && m_pScene)
            Q_EMIT m_pScene->selectionChanged();
        if (m_pScene)
            m_pScene->blockSignals(true);
    }

    static QGraphicsSelectStep *activeStep;

    QPointer<QGraphicsSelectScene> m_pScene;
    QGraphicsSelectStep *m_pOuter;
    bool m_bOwner;
    bool m_bWasBlocked = false;
    QSet<QGraphicsItem *> m_setSelection;
    QGraphicsItem *m_pFocusItem = nullptr;
};

#endif // QGRAPHICSSELECTSTEP_P_H
