// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QNAVIGATIONICONSTYLE_P_H
#define QNAVIGATIONICONSTYLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version
// without notice, or even be removed.
//

#include <QIcon>
#include <QProxyStyle>

// The application's style, unchanged but for one thing: the arrow icons that every calendar asks
// for while it is being built are decoded once and then handed out shared. Qt's styles decode
// their 16, 32 and 128 pixel images anew for each request, which is most of what building a
// calendar costs. Installed by QDayWidget::installSharedNavigationIcons().
class QNavigationIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of base, as QProxyStyle does.
    explicit QNavigationIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QIcon m_iconArrowLeft;
    mutable QIcon m_iconArrowRight;
};

#endif // QNAVIGATIONICONSTYLE_P_H
