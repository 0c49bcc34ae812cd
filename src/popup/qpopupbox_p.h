// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUPBOX_P_H
#define QPOPUPBOX_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QPopupBox's implementation and its white-box tests, and may change without notice.
//

#include <QObject>

class QAbstractButton;
class QDropDownPopup;
class QLabel;
class QPopupBox;

// Created without a QObject parent: only the box's destructor frees it.
class QPopupBoxPrivate : public QObject
{
    Q_OBJECT

public:
    explicit QPopupBoxPrivate(QPopupBox *box);

    QPopupBox *q;
    QLabel *m_pLabel;
    QAbstractButton *m_pDropDownButton;
    QDropDownPopup *m_pDropDownPopup;
};

#endif // QPOPUPBOX_P_H
