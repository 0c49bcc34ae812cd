// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumofittext_p.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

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

QFont fittedFont(const QFont &font, const QString &text, int width, int &advance,
                 qreal minimumPointSize)
{
    // Loading a font at each size tried is what fitting costs. The text's width grows about in
    // step with the size, so one measure gives the size to take; a second pass corrects for
    // hinting where that size is still too wide. Sizes stay on half points.
    QFont fitted = font;
    // A font given in pixels has no point size; it is scaled as points at the screen's
    // resolution would be, through QFontInfo.
    qreal size = QFontInfo(font).pointSizeF();
    for (int pass = 0; pass < 2 && advance > width && size > minimumPointSize; ++pass) {
        const qreal scaled = std::floor(2.0 * size * qMax(0, width) / advance) / 2.0;
        size = qMax(minimumPointSize, qMin(scaled, size - 0.5));
        fitted.setPointSizeF(size);
        advance = QFontMetrics(fitted).horizontalAdvance(text);
    }
    return fitted;
}

} // namespace QLumoFitText

namespace {

constexpr int NotMeasured = -1;

} // namespace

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
    int form = 0;
    if (parentWidget() && !objectName().isEmpty()) {
        const auto siblings =
            parentWidget()->findChildren<QLabel *>(objectName(), Qt::FindDirectChildrenOnly);
        for (QLabel *sibling : siblings) {
            if (const auto *fitLabel = dynamic_cast<const QLumoFitLabel *>(sibling))
                form = fitLabel->neededForm(form);
        }
    }
    form = neededForm(form);
    if (form == 0)
        return text();
    const int width = availableWidth();
    if (form > m_listShorterForms.size()) {
        const QString shortest = m_listShorterForms.isEmpty() ? text() : m_listShorterForms.last();
        return fontMetrics().elidedText(shortest, Qt::ElideRight, width);
    }
    // The form this row needs, with the narrower ones as a fallback for this label; their
    // widths are known already where one of them fits.
    for (int fallback = form; fallback <= m_listShorterForms.size(); ++fallback) {
        if ((fallback == form || !formText(fallback).isEmpty()) && formWidth(fallback) <= width)
            return formText(fallback);
    }
    return QLumoFitText::fitted(fontMetrics(), width, m_listShorterForms.at(form - 1),
                                m_listShorterForms.mid(form));
}

bool QLumoFitLabel::isPlainLine() const
{
    // Rich text and word-wrapped text lay themselves out; only plain single lines are fitted.
    const bool richText = textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return !wordWrap() && !richText;
}

int QLumoFitLabel::neededForm(int form) const
{
    const int none = m_listShorterForms.size() + 1;
    if (form >= none)
        return form;
    const int width = availableWidth();
    if (formWidth(form) <= width)
        return form;
    for (int wider = 0; wider < form; ++wider) {
        if (formWidth(wider) <= width)
            return form;
    }
    ++form;
    while (form < none && formWidth(form) > width)
        ++form;
    return form;
}

QString QLumoFitLabel::formText(int form) const
{
    return form == 0 ? text() : m_listShorterForms.at(form - 1);
}

int QLumoFitLabel::formWidth(int form) const
{
    if (m_listFormWidths.size() != m_listShorterForms.size() + 1 || m_strMeasured != text() ||
        m_listMeasuredForms != m_listShorterForms || m_fontMeasured != font() ||
        m_nMeasuredDpi != logicalDpiX()) {
        m_fontMeasured = font();
        m_nMeasuredDpi = logicalDpiX();
        m_strMeasured = text();
        m_listMeasuredForms = m_listShorterForms;
        m_listFormWidths.fill(NotMeasured, m_listShorterForms.size() + 1);
    }
    int &measured = m_listFormWidths[form];
    if (measured == NotMeasured)
        measured = fontMetrics().horizontalAdvance(formText(form));
    return measured;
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
