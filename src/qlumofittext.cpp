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
    QList<const QLumoFitLabel *> row = { this };
    if (parentWidget() && !objectName().isEmpty()) {
        row.clear();
        const auto siblings =
            parentWidget()->findChildren<QLabel *>(objectName(), Qt::FindDirectChildrenOnly);
        for (QLabel *sibling : siblings) {
            if (const auto *fitLabel = dynamic_cast<const QLumoFitLabel *>(sibling))
                row.append(fitLabel);
        }
    }
    // The longest form in which every label of the row fits, so that the row draws one form.
    const int narrowest = m_listShorterForms.size();
    int form = 0;
    for (; form < narrowest; ++form) {
        bool fits = true;
        for (const QLumoFitLabel *label : qAsConst(row))
            fits = fits && label->fits(form);
        if (fits)
            break;
    }
    const QString shown = this->form(form);
    return fontMetrics().horizontalAdvance(shown) <= availableWidth()
        ? shown
        : fontMetrics().elidedText(shown, Qt::ElideRight, availableWidth());
}

bool QLumoFitLabel::isPlainLine() const
{
    // Rich text and word-wrapped text lay themselves out; only plain single lines are fitted.
    const bool richText = textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return !wordWrap() && !richText;
}

// Form 0 is the text, form i the i-th shorter form; a missing (empty) form is the one before,
// and a label with fewer forms keeps its last.
QString QLumoFitLabel::form(int form) const
{
    for (int i = qMin(form, int(m_listShorterForms.size())); i > 0; --i) {
        if (!m_listShorterForms.at(i - 1).isEmpty())
            return m_listShorterForms.at(i - 1);
    }
    return text();
}

bool QLumoFitLabel::fits(int form) const
{
    return fontMetrics().horizontalAdvance(this->form(form)) <= availableWidth();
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
