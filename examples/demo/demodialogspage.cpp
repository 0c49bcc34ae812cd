// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demodialogspage.h"

#include "democustomdialog.h"
#include "demomessagebox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Opens message boxes and a custom dialog from a column of buttons and reports the last answer in
// a label. The constructor installs this sheet first, because the dialogs read the shared string
// while they are constructed, and two of them are built right there for the previews. Each button
// leads to a show method that builds its dialog on the stack, blocks in exec() and passes the
// outcome to showResult(). That method understands button values, so other result codes are
// translated first.
const char dialogStyleSheet[] = R"(
QCustomDialog { background: #1f2530; border: 1px solid #3d90d9; }
QCustomDialog QLabel { color: #e6e9ef; }
QCustomDialog #titleBar { background: #2a3342; }
QCustomDialog QPushButton { background: #2f3a4a; color: #e6e9ef; border: 1px solid #4a5a70;
                            border-radius: 3px; padding: 4px 14px; }
QCustomDialog QPushButton:hover { background: #3d90d9; }
QCustomDialog QLineEdit, QCustomDialog QComboBox, QCustomDialog QSpinBox {
    background: #141922; color: #e6e9ef; border: 1px solid #4a5a70; padding: 2px; }
)";

// The client's own icon: a camera lens on a blue disc.
QPixmap clientIcon()
{
    QPixmap pixmap(64, 64);
    // A new pixmap has undefined content, so it is cleared before the disc is drawn; the corners
    // stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(61, 144, 217));
    painter.drawEllipse(2, 2, 60, 60);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(12, 22, 30, 22, 4, 4);
    // The funnel starts at the body's right edge, x = 42, and widens from 6 to 22 pixels in
    // height.
    painter.drawPolygon(
        QPolygon({ QPoint(42, 30), QPoint(54, 22), QPoint(54, 44), QPoint(42, 36) }));
    // Painting in the disc's colour makes the lens look like a hole in the white body.
    painter.setBrush(QColor(61, 144, 217));
    painter.drawEllipse(20, 26, 14, 14);
    return pixmap;
}

// grab() renders the widget without showing it. The label keeps a still picture, so the dialog may
// be destroyed afterwards, and a later icon replacement does not change the preview.
QLabel *previewOf(QWidget *dialog, QWidget *parent)
{
    auto *preview = new QLabel(parent);
    preview->setPixmap(dialog->grab());
    preview->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return preview;
}

} // namespace

DemoDialogsPage::DemoDialogsPage(QWidget *parent)
    : QWidget(parent), m_pResultLabel(new QLabel(this))
{
    // Has to come before the preview dialogs below, whose constructors copy the sheet.
    QCustomDialog::setCustomStyleSheet(QString::fromLatin1(dialogStyleSheet));

    struct IconButton
    {
        QMessageBox::Icon icon;
        QString text;
    };
    const QList<IconButton> icons = { { QMessageBox::Information, tr("Information") },
                                      { QMessageBox::Warning, tr("Warning") },
                                      { QMessageBox::Critical, tr("Critical") },
                                      { QMessageBox::Question, tr("Question") } };

    auto *buttons = new QGroupBox(tr("Open"), this);
    auto *buttonLayout = new QVBoxLayout(buttons);
    for (const IconButton &entry : icons) {
        auto *button = new QPushButton(entry.text, buttons);
        // The entry is captured by value, because the list it refers to is gone once the
        // constructor returns.
        connect(button, &QPushButton::clicked, this,
                [this, entry] { showMessageBox(entry.icon, entry.text); });
        buttonLayout->addWidget(button);
    }
    auto *replaced = new QPushButton(tr("Replaced icon"), buttons);
    connect(replaced, &QPushButton::clicked, this, &DemoDialogsPage::showReplacedIconBox);
    buttonLayout->addWidget(replaced);
    auto *custom = new QPushButton(tr("Custom dialog"), buttons);
    connect(custom, &QPushButton::clicked, this, &DemoDialogsPage::showCustomDialog);
    buttonLayout->addWidget(custom);
    buttonLayout->addWidget(m_pResultLabel);
    buttonLayout->addStretch();

    auto *previews = new QGroupBox(tr("Preview"), this);
    auto *previewLayout = new QGridLayout(previews);
    // Both dialogs are locals without a parent: they are grabbed while alive, are not executed,
    // and end with the constructor.
    DemoMessageBox box(QMessageBox::Warning, tr("Recording"),
                       tr("The disk of Camera 07 is almost full.\nStop the recording?"));
    DemoCustomDialog dialog;
    previewLayout->addWidget(previewOf(&box, previews), 0, 0);
    previewLayout->addWidget(previewOf(&dialog, previews), 0, 1);
    // The empty row 1 and column 2 take up the spare space, which keeps the previews together at
    // the top left.
    previewLayout->setRowStretch(1, 1);
    previewLayout->setColumnStretch(2, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buttons);
    layout->addWidget(previews, 1);
}

// exec() runs its own event loop until the box is closed, so the box can live on the stack and the
// label changes after the answer.
void DemoDialogsPage::showMessageBox(QMessageBox::Icon icon, const QString &title)
{
    DemoMessageBox box(icon, title, tr("A message box with the %1 icon.").arg(title), this);
    showResult(box.exec());
}

// The icon is replaced before the box is built, since the DemoMessageBox constructor already calls
// setIcon(). After one use, the plain "Information" button shows the new icon too.
void DemoDialogsPage::showReplacedIconBox()
{
    // The replacement holds for every later box of the process, as a client's theme would.
    QStyleMessageBox::setIconStyle(QMessageBox::Information, clientIcon());
    DemoMessageBox box(QMessageBox::Information, tr("Replaced icon"),
                       tr("From now on every Information box shows the client's own icon."), this);
    showResult(box.exec());
}

void DemoDialogsPage::showCustomDialog()
{
    DemoCustomDialog dialog(this);
    // exec() returns a dialog code here, not a button, so it is mapped to the values that
    // showResult() compares. Closing by the cross counts as Cancel.
    showResult(dialog.exec() == QDialog::Accepted ? QDialogButtonBox::Ok
                                                  : QDialogButtonBox::Cancel);
}

// Expects a QDialogButtonBox::StandardButton value; whatever is neither Ok nor Cancel reads "no
// button".
void DemoDialogsPage::showResult(int button)
{
    const QString name = button == QDialogButtonBox::Ok ? tr("OK")
        : button == QDialogButtonBox::Cancel            ? tr("Cancel")
                                                        : tr("no button");
    m_pResultLabel->setText(tr("Last answer: %1").arg(name));
}
