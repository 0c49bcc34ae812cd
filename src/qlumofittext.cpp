// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumofittext_p.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace QLumoFitText {

QString fitted(const QFontMetrics &metrics, int width, const QString &text,
               const QStringList &shorterForms)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    for (const QString &form : shorterForms) {
        if (!form.isEmpty() && metrics.horizontalAdvance(form) <= width)
            return form;
    }
    QString shortest = text;
    for (const QString &form : shorterForms) {
        if (!form.isEmpty() && form.size() < shortest.size())
            shortest = form;
    }
    return metrics.elidedText(shortest, Qt::ElideRight, width);
}

QFont fittedFont(const QFont &font, const QString &text, int width, qreal minimumPointSize)
{
    QFont fitted = font;
    // A font given in pixels has no point size; it is scaled as points at the screen's
    // resolution would be, through QFontInfo.
    qreal size = QFontInfo(font).pointSizeF();
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && size > minimumPointSize) {
        size = qMax(minimumPointSize, size - 0.5);
        fitted.setPointSizeF(size);
    }
    return fitted;
}

} // namespace QLumoFitText

QLumoFitLabel::QLumoFitLabel(QWidget *parent) : QLabel(parent) { }

void QLumoFitLabel::setShorterForms(const QStringList &forms)
{
    m_listShorterForms = forms;
    update();
}

QString QLumoFitLabel::displayText() const
{
    if (!isPlainLine())
        return text();
    int form = neededForm();
    if (parentWidget() && !objectName().isEmpty()) {
        const auto siblings =
            parentWidget()->findChildren<QLabel *>(objectName(), Qt::FindDirectChildrenOnly);
        for (QLabel *sibling : siblings) {
            if (const auto *fitLabel = dynamic_cast<const QLumoFitLabel *>(sibling))
                form = qMax(form, fitLabel->neededForm());
        }
    }
    if (form == 0)
        return text();
    if (form > m_listShorterForms.size()) {
        const QString shortest = m_listShorterForms.isEmpty() ? text() : m_listShorterForms.last();
        return fontMetrics().elidedText(shortest, Qt::ElideRight, availableWidth());
    }
    // The form this row needs, with the narrower ones as a fallback for this label.
    return QLumoFitText::fitted(fontMetrics(), availableWidth(), m_listShorterForms.at(form - 1),
                                m_listShorterForms.mid(form));
}

bool QLumoFitLabel::isPlainLine() const
{
    // Rich text and word-wrapped text lay themselves out; only plain single lines are fitted.
    const bool richText = textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return !wordWrap() && !richText;
}

int QLumoFitLabel::neededForm() const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = availableWidth();
    if (metrics.horizontalAdvance(text()) <= width)
        return 0;
    for (int i = 0; i < m_listShorterForms.size(); ++i) {
        if (metrics.horizontalAdvance(m_listShorterForms.at(i)) <= width)
            return i + 1;
    }
    return m_listShorterForms.size() + 1;
}

void QLumoFitLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = displayText();
    updateToolTip(shown);
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

int QLumoFitLabel::availableWidth() const
{
    return contentsRect().width() - 2 * margin();
}

void QLumoFitLabel::updateToolTip(const QString &shown)
{
    if (toolTip() != m_strOwnToolTip)
        return;
    m_strOwnToolTip = shown == text() ? QString() : text();
    setToolTip(m_strOwnToolTip);
}
