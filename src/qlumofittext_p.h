// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOFITTEXT_P_H
#define QLUMOFITTEXT_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the widgets that show texts in
// fixed spaces and by their tests, and may change without notice.
//

#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QVector>

class QFontMetrics;

namespace QLumoFitText {

// The text itself when it fits the width, else the first shorter form that fits, else the
// shortest form elided at the right. Widgets draw this and keep the full text as their value.
QString fitted(const QFontMetrics &metrics, int width, const QString &text,
               const QStringList &shorterForms = QStringList());

// The font, scaled down until the text fits the width, to no less than minimumPointSize; for
// texts that have no shorter form (a year, a year span). The text may still be wider at the
// floor, and is then elided by the caller. advance is the text's width in font, which the
// caller has measured to know that it does not fit; on return it is the width in the result.
QFont fittedFont(const QFont &font, const QString &text, int width, int &advance,
                 qreal minimumPointSize = 6.0);

} // namespace QLumoFitText

// A label that draws a shorter form of its text when the text is wider than the label, and then
// offers the full text as its tooltip; text() stays the full text. Sibling labels of this kind
// with one object name (a row of weekday names) are shortened alike, to the form the widest of
// them needs. It declares no meta-object of its own, so that it is a QLabel to findChild(),
// metaObject() and style-sheet selectors.
class QLumoFitLabel : public QLabel
{
public:
    explicit QLumoFitLabel(QWidget *parent = nullptr);

    // Forms tried, in order, when the text does not fit (a weekday's short and narrow name).
    void setShorterForms(const QStringList &forms);
    // The form that paintEvent() draws at the label's current size and font.
    QString displayText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int availableWidth() const;
    bool isPlainLine() const;
    // The larger of form and the form this label needs: 0 when the text fits, i when the i-th
    // shorter form is the first that fits, one more than the number of forms when none fits. A
    // row passes on the form its labels so far need; a label measures its wider forms only
    // where the form passed to it does not fit.
    int neededForm(int form) const;
    // The text (form 0) or its form-th shorter form.
    QString formText(int form) const;
    // The width of formText(form) in the label's font. Each is measured when first asked for,
    // and again only when the text, a form, the font or the screen's resolution has changed: a
    // row of siblings asks each label at every paint of each of them, and the forms after the
    // first that fits are seldom needed.
    int formWidth(int form) const;
    void updateToolTip(const QString &shown);

    QStringList m_listShorterForms;
    mutable QFont m_fontMeasured;
    mutable int m_nMeasuredDpi = 0;
    mutable QString m_strMeasured;
    mutable QStringList m_listMeasuredForms;
    mutable QVector<int> m_listFormWidths;
    // The tooltip this label set itself; a tooltip the host set is never replaced.
    QString m_strOwnToolTip;
};

#endif // QLUMOFITTEXT_P_H
