// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qpagenumberbar.h"
#include "qpagenumberbar_p.h"

#include "application/qlumotheme_p.h"
#include "qenterspinbox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>

#include <climits>
#include <cmath>
#include <utility>

namespace {

// A paging button whose icon, an arrow along the reading direction, mirrors in right-to-left,
// where the first page lies on the right, as QCalendarWidget turns its month arrows. It adds
// no meta-object, so that it stays a QPushButton to findChild() and style sheets.
class MirroredIconButton : public QPushButton
{
public:
    explicit MirroredIconButton(QWidget *parent) : QPushButton(parent) { }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!isRightToLeft() || icon().isNull()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStyleOptionButton option;
        initStyleOption(&option);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, devicePixelRatioF(), mode);
#else
        const QPixmap pixmap = option.icon.pixmap(window()->windowHandle(), option.iconSize, mode);
#endif
        QPixmap mirrored = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
        mirrored.setDevicePixelRatio(pixmap.devicePixelRatio());
        option.icon = QIcon();
        option.icon.addPixmap(mirrored, mode);
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// 101 records at 20 a page give 5.05, hence 6 pages; 0 records give 0 pages. A double holds any
// 32-bit count exactly. The page size must not be 0, which setNumbers() ensures.
uint pageCountOf(uint recordCount, uint pageMaxItemCount)
{
    return static_cast<uint>(
        std::ceil(static_cast<double>(recordCount) / static_cast<double>(pageMaxItemCount)));
}

// The page-number field holds an int: numbers past its range show as its maximum.
int fieldValueOf(uint num)
{
    return static_cast<int>(qMin(num, static_cast<uint>(INT_MAX)));
}

} // namespace

QPageNumberBarPrivate::QPageNumberBarPrivate(QPageNumberBar *owner) : q(owner) { }

void QPageNumberBarPrivate::setNumbers(uint recordCount, uint pageMaxItemCount, uint pageNum)
{
    m_nRecordCount = recordCount;
    m_nPageMaxItemCount = qMax(pageMaxItemCount, 1u);
    m_nPageCount = pageCountOf(m_nRecordCount, m_nPageMaxItemCount);
    // With 101 records at 20 a page, page 9 becomes 6 and page 0 becomes 1. Without records the
    // page is 0 whatever was asked for, so the record count has to be set before the page number.
    if (pageNum > m_nPageCount)
        m_nPageNum = m_nPageCount;
    else if (m_nPageCount > 0 && pageNum == 0)
        m_nPageNum = 1;
    else
        m_nPageNum = pageNum;
    m_bNumbersSet = true;
    updateUi();
}

void QPageNumberBarPrivate::updateUi()
{
    // Before init() there is nothing to show; init() catches up.
    if (!m_pPageNumberSpinBox)
        return;

    m_pTotalLabel->setText(tr("Total %1").arg(m_nRecordCount));
    m_pPageCountLabel->setText(tr("/ %1 Page").arg(m_nPageCount));
    // The range goes first because setCurValue() commits only what the range lets through.
    if (m_nPageCount > 0)
        m_pPageNumberSpinBox->setRange(1, fieldValueOf(m_nPageCount));
    else
        m_pPageNumberSpinBox->setRange(0, 0);
    m_pPageNumberSpinBox->setCurValue(fieldValueOf(m_nPageNum));

    // With no pages both tests fail (0 > 1 and 0 < 0), so all four buttons are disabled.
    const bool canGoBack = m_nPageNum > 1;
    const bool canGoForward = m_nPageNum < m_nPageCount;
    m_pFirstPageButton->setEnabled(canGoBack);
    m_pPreviousPageButton->setEnabled(canGoBack);
    m_pNextPageButton->setEnabled(canGoForward);
    m_pLastPageButton->setEnabled(canGoForward);
}

void QPageNumberBarPrivate::moveToPage(uint num)
{
    const uint previousPageNum = m_nPageNum;
    q->setPageNum(num);
    // The page rule may leave the page where it was (an entry made before
    // any numbers were set); that is no move to report.
    if (m_nPageNum != previousPageNum)
        Q_EMIT q->pageNumEditChanged(m_nPageNum);
}

bool QPageNumberBarPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pPageNumberSpinBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // As the click does, so a disabled button (no page that way) does nothing.
            (key == Qt::Key_PageUp ? m_pPreviousPageButton : m_pNextPageButton)->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void QPageNumberBarPrivate::nameAccessibleParts()
{
    const QList<QPair<QWidget *, QString>> names = {
        { m_pFirstPageButton, tr("First page") },    { m_pPreviousPageButton, tr("Previous page") },
        { m_pNextPageButton, tr("Next page") },      { m_pLastPageButton, tr("Last page") },
        { m_pPageNumberSpinBox, tr("Page number") },
    };
    for (const auto &name : names) {
        if (name.first->accessibleName().isEmpty())
            name.first->setAccessibleName(name.second);
    }
    if (m_pTotalLabel->accessibleDescription().isEmpty())
        m_pTotalLabel->setAccessibleDescription(tr("Number of records on all pages"));
}

void QPageNumberBarPrivate::firstPageButtonClicked()
{
    if (m_nPageNum > 1)
        moveToPage(1);
}

void QPageNumberBarPrivate::previousPageButtonClicked()
{
    // The guard also keeps page 0 from wrapping round to the largest uint.
    if (m_nPageNum > 1)
        moveToPage(m_nPageNum - 1);
}

void QPageNumberBarPrivate::nextPageButtonClicked()
{
    if (m_nPageNum < m_nPageCount)
        moveToPage(m_nPageNum + 1);
}

void QPageNumberBarPrivate::lastPageButtonClicked()
{
    if (m_nPageNum < m_nPageCount)
        moveToPage(m_nPageCount);
}

void QPageNumberBarPrivate::gotoPageNumberEntered(int value)
{
    // Compared with what the field shows for the current page, so that Enter
    // on an unedited field is no move even past the field's int range.
    if (value != fieldValueOf(m_nPageNum))
        moveToPage(static_cast<uint>(value));
}

QPageNumberBar::QPageNumberBar(QWidget *parent, bool init)
    : QWidget(parent), d(new QPageNumberBarPrivate(this))
{
    // A bar of one row of controls, as QDialogButtonBox: it takes the width it is given and
    // keeps its height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (init)
        this->init();
}

QPageNumberBar::~QPageNumberBar()
{
    delete d;
}

uint QPageNumberBar::recordCount()
{
    return d->m_nRecordCount;
}

void QPageNumberBar::setRecordCount(uint count)
{
    // Fewer records can pull the page back: on page 6, a drop from 101 to 30 records at 20 a page
    // leaves page 2.
    d->setNumbers(count, d->m_nPageMaxItemCount, d->m_nPageNum);
}

uint QPageNumberBar::pageMaxItemCount()
{
    return d->m_nPageMaxItemCount;
}

void QPageNumberBar::setPageMaxItemCount(uint count)
{
    // The page number is kept, not the record in view: page 3 starts at record 21 with 10 a page,
    // but at 41 with 20. A count of 0 is stored as 1.
    d->setNumbers(d->m_nRecordCount, count, d->m_nPageNum);
}

uint QPageNumberBar::pageNum()
{
    return d->m_nPageNum;
}

void QPageNumberBar::setPageNum(uint num)
{
    d->setNumbers(d->m_nRecordCount, d->m_nPageMaxItemCount, num);
}

uint QPageNumberBar::pageCount()
{
    return d->m_nPageCount;
}

uint QPageNumberBar::pageItemCount(uint page)
{
    if (page == 0 || page > d->m_nPageCount)
        return 0;
    if (page < d->m_nPageCount)
        return d->m_nPageMaxItemCount;
    // On the last page, 101 records at 20 a page leave 1 item, while 100 leave remainder 0, which
    // stands for a full page of 20.
    const uint remainder = d->m_nRecordCount % d->m_nPageMaxItemCount;
    return remainder == 0 ? d->m_nPageMaxItemCount : remainder;
}

void QPageNumberBar::init()
{
    d->m_pTotalLabel = new QLabel(QPageNumberBarPrivate::tr("Total 0"), this);
    d->m_pPagePrefixLabel = new QLabel(QPageNumberBarPrivate::tr("The"), this);
    d->m_pPageCountLabel = new QLabel(QPageNumberBarPrivate::tr("/ 0 Page"), this);
    d->m_pPageNumberSpinBox = new QEnterSpinBox(this);
    d->m_pFirstPageButton = createPageButton(FirstPageButton, this);
    d->m_pPreviousPageButton = createPageButton(PreviousPageButton, this);
    d->m_pNextPageButton = createPageButton(NextPageButton, this);
    d->m_pLastPageButton = createPageButton(LastPageButton, this);
    d->nameAccessibleParts();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The spacer pushes the content to the right.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(d->m_pTotalLabel);
    layout->addWidget(d->m_pFirstPageButton);
    layout->addWidget(d->m_pPreviousPageButton);
    layout->addWidget(d->m_pPagePrefixLabel);
    layout->addWidget(d->m_pPageNumberSpinBox);
    layout->addWidget(d->m_pPageCountLabel);
    layout->addWidget(d->m_pNextPageButton);
    layout->addWidget(d->m_pLastPageButton);

    connect(d->m_pFirstPageButton, &QAbstractButton::clicked, d,
            &QPageNumberBarPrivate::firstPageButtonClicked);
    connect(d->m_pPreviousPageButton, &QAbstractButton::clicked, d,
            &QPageNumberBarPrivate::previousPageButtonClicked);
    connect(d->m_pNextPageButton, &QAbstractButton::clicked, d,
            &QPageNumberBarPrivate::nextPageButtonClicked);
    connect(d->m_pLastPageButton, &QAbstractButton::clicked, d,
            &QPageNumberBarPrivate::lastPageButtonClicked);
    connect(d->m_pPageNumberSpinBox, &QEnterSpinBox::valueEntered, d,
            &QPageNumberBarPrivate::gotoPageNumberEntered);
    d->m_pPageNumberSpinBox->installEventFilter(d);
    d->nameParts();

    // Numbers stored by setters called before init() are shown now.
    if (d->m_bNumbersSet)
        d->updateUi();
    QLumoThemePrivate::dressNew(this);
}

// A factory's button keeps the name its subclass gave it.
void QPageNumberBarPrivate::nameParts()
{
    const std::pair<QWidget *, const char *> parts[] = {
        { m_pTotalLabel, "qlumo_pagingbar_total" },
        { m_pPagePrefixLabel, "qlumo_pagingbar_prefix" },
        { m_pPageCountLabel, "qlumo_pagingbar_pagecount" },
        { m_pPageNumberSpinBox, "qlumo_pagingbar_field" },
        { m_pFirstPageButton, "qlumo_pagingbar_first" },
        { m_pPreviousPageButton, "qlumo_pagingbar_previous" },
        { m_pNextPageButton, "qlumo_pagingbar_next" },
        { m_pLastPageButton, "qlumo_pagingbar_last" },
    };
    for (const auto &part : parts) {
        if (part.first && part.first->objectName().isEmpty())
            part.first->setObjectName(QLatin1String(part.second));
    }
}

QAbstractButton *QPageNumberBar::pageButton(PageButton button)
{
    // These pointers are null until init() has run.
    switch (button) {
    case FirstPageButton:
        return d->m_pFirstPageButton;
    case PreviousPageButton:
        return d->m_pPreviousPageButton;
    case NextPageButton:
        return d->m_pNextPageButton;
    case LastPageButton:
        return d->m_pLastPageButton;
    }
    return nullptr;
}

QSpinBox *QPageNumberBar::gotoPageNumberSpinBox()
{
    return d->m_pPageNumberSpinBox;
}

QAbstractButton *QPageNumberBar::createPageButton(PageButton button, QWidget *parent)
{
    Q_UNUSED(parent)
    // No text or icon, so that a host's style sheet or the theme decides the look; the tooltip
    // says what the bare button does.
    static const char *const toolTips[] = {
        QT_TRANSLATE_NOOP("QPageNumberBarPrivate", "First page"),
        QT_TRANSLATE_NOOP("QPageNumberBarPrivate", "Previous page"),
        QT_TRANSLATE_NOOP("QPageNumberBarPrivate", "Next page"),
        QT_TRANSLATE_NOOP("QPageNumberBarPrivate", "Last page")
    };
    auto *pushButton = new MirroredIconButton(this);
    if (button >= FirstPageButton && button <= LastPageButton)
        pushButton->setToolTip(QPageNumberBarPrivate::tr(toolTips[button]));
    // In a dialog an auto-default button would also take the Enter that
    // confirms the page-number field, and move the page a second time.
    pushButton->setAutoDefault(false);
    return pushButton;
}
