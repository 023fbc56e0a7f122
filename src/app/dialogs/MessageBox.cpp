// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MessageBox.h"

#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "net/Quitting.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace
{
// Wide enough that a sentence naming a device and a folder reads as a sentence.
const int MESSAGE_TEXT_MIN_WIDTH = 360;

// Lines name files and devices: each is shortened, so no name can make the box wider than
// the screen; a list of lines keeps all of them. Nothing in a name is hidden or reordered.
const size_t MESSAGE_LINE_SHOWN_CHARACTERS = 200;

QString ShownLines(const std::string& zText)
{
    std::string lShown;
    size_t lStart = 0;
    for (;;)
    {
        const size_t lEnd = zText.find('\n', lStart);
        lShown += ElideMiddle(ToVisibleName(zText.substr(lStart, lEnd - lStart)),
                              MESSAGE_LINE_SHOWN_CHARACTERS);
        if (lEnd == std::string::npos)
            break;
        lShown += '\n';
        lStart = lEnd + 1;
    }
    return QString::fromStdString(lShown);
}

// QMessageBox gives its informative line no text format of its own: it would guess markup.
void ShowLabelsAsPlainText(QMessageBox& zrBox)
{
    for (QLabel* lpLabel : zrBox.findChildren<QLabel*>())
    {
        lpLabel->setTextFormat(Qt::PlainText);
        if (!lpLabel->text().isEmpty())
            lpLabel->setMinimumWidth(MESSAGE_TEXT_MIN_WIDTH);
    }
}
void SetTexts(QMessageBox& zrBox, const std::string& zMessage, const std::string& zInformativeText)
{
    zrBox.setObjectName(QStringLiteral("MessageBox"));
    zrBox.setWindowTitle(QApplication::applicationDisplayName());
    zrBox.setTextFormat(Qt::PlainText);
    zrBox.setText(ShownLines(zMessage));
    zrBox.setInformativeText(ShownLines(zInformativeText));
    ShowLabelsAsPlainText(zrBox);
}
} // namespace

int MessageBox(const std::string& zMessage, const std::string& zInformativeText, int zButtonSet)
{
    // Nothing may hold up a program that is ending: the box answers as cancelled, unseen.
    if (IsQuitting())
        return 0;
    // Over the window the user is working in, not wherever the screen's middle is.
    QMessageBox lBox(QApplication::activeWindow());
    SetTexts(lBox, zMessage, zInformativeText);

    QPushButton* lpDefault = nullptr;
    QPushButton* lpAlternate = nullptr;
    switch (zButtonSet)
    {
    case MESSAGE_OK:
        lpDefault = lBox.addButton(QCoreApplication::translate("MessageBox", "OK"),
                                   QMessageBox::AcceptRole);
        break;
    case MESSAGE_YES_NO:
        lpDefault =
            lBox.addButton(QCoreApplication::translate("MessageBox", "Yes"), QMessageBox::YesRole);
        lpAlternate =
            lBox.addButton(QCoreApplication::translate("MessageBox", "No"), QMessageBox::NoRole);
        break;
    case MESSAGE_OK_CANCEL:
        lpDefault = lBox.addButton(QCoreApplication::translate("MessageBox", "OK"),
                                   QMessageBox::AcceptRole);
        lpAlternate = lBox.addButton(QCoreApplication::translate("MessageBox", "Cancel"),
                                     QMessageBox::RejectRole);
        break;
    default:
        lpDefault = lBox.addButton(QMessageBox::Ok);
        break;
    }
    lBox.setDefaultButton(lpDefault);
    // Escape answers the alternate button, or the only one.
    lBox.setEscapeButton(lpAlternate != nullptr ? lpAlternate : lpDefault);

    lBox.exec();
    return lBox.clickedButton() == lpDefault ? 1 : 0;
}

void ShowClosingNotice(const std::string& zMessage, const std::string& zInformativeText)
{
    QMessageBox lBox(QApplication::activeWindow());
    SetTexts(lBox, zMessage, zInformativeText);
    lBox.setIcon(QMessageBox::Warning);
    QPushButton* lpOk =
        lBox.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
    lBox.setDefaultButton(lpOk);
    lBox.setEscapeButton(lpOk);
    lBox.exec();
}

int AskToConfirm(const std::string& zMessage, const std::string& zInformativeText,
                 const std::string& zConfirm)
{
    if (IsQuitting())
        return 0;
    QMessageBox lBox(QApplication::activeWindow());
    SetTexts(lBox, zMessage, zInformativeText);
    lBox.setIcon(QMessageBox::Warning);
    QPushButton* lpConfirm =
        lBox.addButton(QString::fromStdString(zConfirm), QMessageBox::DestructiveRole);
    QPushButton* lpCancel = lBox.addButton(QCoreApplication::translate("MessageBox", "Cancel"),
                                           QMessageBox::RejectRole);
    // Enter alone never deletes: the default is the answer that loses nothing.
    lBox.setDefaultButton(lpCancel);
    lBox.setEscapeButton(lpCancel);
    lBox.exec();
    return lBox.clickedButton() == lpConfirm ? 1 : 0;
}
