// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"

#include "toolkit/ModalSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Waits are counted in steps of this length rather than by a clock, so a busy event loop makes
// them longer than their limit in milliseconds.
constexpr int MODAL_POLL_MS = 10;

// Looks at the topmost modal widget only: a dialog of the right name that lies beneath another
// modal one is not found, just as a user could not reach it.
QWidget* ActiveModalNamed(const QString& zObjectName)
{
    QWidget* lpModal = QApplication::activeModalWidget();
    if (lpModal == nullptr || !lpModal->isVisible() || lpModal->objectName() != zObjectName)
        return nullptr;
    return lpModal;
}

// Takes down one dialog per call. A QDialog is rejected, so its exec() returns as cancelled;
// another kind of modal widget can only be asked to close.
void DismissActiveModal()
{
    QWidget* lpTop = QApplication::activeModalWidget();
    if (auto* lpDialog = qobject_cast<QDialog*>(lpTop))
        lpDialog->reject();
    else if (lpTop != nullptr)
        lpTop->close();
}

// Drops every ampersand, doubled ones too: "&Yes" becomes "Yes", and "A && B" becomes "A  B" with
// two spaces.
QString WithoutAmpersands(QString zText)
{
    return zText.remove(QLatin1Char('&'));
}

// Both lookups by name and by title end here, so a null button is an expected input. ADD_FAILURE
// records the failure without leaving the function, hence the returns before the button is used.
void Click(QAbstractButton* zpButton, const QString& zWhich)
{
    if (zpButton == nullptr)
    {
        ADD_FAILURE() << "no button " << zWhich.toStdString();
        return;
    }
    if (!zpButton->isEnabled() || !zpButton->isVisible())
    {
        ADD_FAILURE() << "button " << zWhich.toStdString() << " cannot be pressed";
        return;
    }
    // A radio button or check box takes clicks on its indicator and text only.
    QPoint lPoint = zpButton->rect().center();
    // SE_PushButtonContents stands here for every other kind of button, which keeps the centre
    // point chosen above.
    const auto lElement = qobject_cast<QRadioButton*>(zpButton) ? QStyle::SE_RadioButtonClickRect
                          : qobject_cast<QCheckBox*>(zpButton)  ? QStyle::SE_CheckBoxClickRect
                                                                : QStyle::SE_PushButtonContents;
    if (lElement != QStyle::SE_PushButtonContents)
    {
        QStyleOptionButton lOption;
        lOption.initFrom(zpButton);
        lPoint = zpButton->style()->subElementRect(lElement, &lOption, zpButton).center();
    }
    QTest::mouseClick(zpButton, Qt::LeftButton, Qt::NoModifier, lPoint);
}
} // namespace

cModalAnswer::cModalAnswer(const QString& zObjectName, std::function<void(QWidget&)> zAnswer,
                           int zTimeoutMs)
    : mObjectName(zObjectName), mAnswer(std::move(zAnswer)), mTimeoutMs(zTimeoutMs)
{
    mTimer.setInterval(MODAL_POLL_MS);
    // The lambda holds this object's address; the timer is a member, so the connection cannot
    // outlive what it points to.
    QObject::connect(&mTimer, &QTimer::timeout, [this]() { Poll(); });
    mTimer.start();
}

cModalAnswer::~cModalAnswer()
{
    mTimer.stop();
}

// Has two phases: until the dialog appears it looks for it and counts the wait; from the answer
// on, each turn goes to WatchAnswered.
void cModalAnswer::Poll()
{
    if (mAnswered)
    {
        WatchAnswered();
        return;
    }
    if (QWidget* lpDialog = ActiveModalNamed(mObjectName))
    {
        // All of this is set before the answer runs, since the answer may close or even delete the
        // dialog. The flag keeps it from being answered twice, and the zeroed count gives the
        // watch a full mTimeoutMs of its own.
        mAnswered = true;
        mpAnswered = lpDialog;
        mWaitedMs = 0;
        mAnswer(*lpDialog);
        return;
    }
    // With a timeout of 10000 the thousandth turn without the dialog reaches the limit.
    mWaitedMs += MODAL_POLL_MS;
    if (mWaitedMs < mTimeoutMs)
        return;
    // Stopping first makes this failure come once. Dismissing whatever is up then lets code
    // blocked in its exec() return to the test.
    mTimer.stop();
    QWidget* lpOther = QApplication::activeModalWidget();
    ADD_FAILURE() << "no modal dialog named " << mObjectName.toStdString() << " appeared; "
                  << (lpOther ? "up instead: " + lpOther->objectName().toStdString()
                              : "none is up");
    DismissActiveModal();
}

void cModalAnswer::WatchAnswered()
{
    // The QPointer turns null when the dialog is deleted. Either way the watch ends here, even if
    // another modal dialog is up by then.
    if (mpAnswered.isNull() || !mpAnswered->isVisible())
    {
        mTimer.stop();
        return;
    }
    // The window of a modal session stays up after its answer (a progress dialog does); a
    // dialog run with exec() that stays, or another modal dialog nobody answers above the
    // answered one, would hang the test.
    QWidget* lpTop = QApplication::activeModalWidget();
    if (lpTop == nullptr)
    {
        mTimer.stop();
        return;
    }
    // Resetting the count means a dialog that later opens above the session's window gets the
    // whole timeout from then on. After a stuck report the exemption lapses, so the session's
    // window is dismissed in its turn.
    if (lpTop == mpAnswered && cModalSession::IsRunningFor(*mpAnswered) && !mReportedStuck)
    {
        mWaitedMs = 0;
        return;
    }
    // The count is not reset after the report, so from then on each turn passes the limit and
    // dismisses one more dialog.
    mWaitedMs += MODAL_POLL_MS;
    if (mWaitedMs < mTimeoutMs)
        return;
    // However many dialogs have to be dismissed, the test gets one failure, naming the one on top
    // when time ran out.
    if (!mReportedStuck)
    {
        mReportedStuck = true;
        ADD_FAILURE() << "after the answer to " << mObjectName.toStdString()
                      << " this modal dialog stays up: " << lpTop->objectName().toStdString();
    }
    // The innermost first, down to the answered dialog, one a turn.
    DismissActiveModal();
}

std::unique_ptr<cModalAnswer> AnswerModal(const QString& zObjectName,
                                          std::function<void(QWidget&)> zAnswer, int zTimeoutMs)
{
    return std::make_unique<cModalAnswer>(zObjectName, std::move(zAnswer), zTimeoutMs);
}

QWidget* WaitForModal(const QString& zObjectName, int zTimeoutMs)
{
    // Stays null on a timeout, which is why the result of qWaitFor can be dropped. No failure is
    // recorded here; the caller has to check the pointer.
    QWidget* lpFound = nullptr;
    (void)QTest::qWaitFor([&]() { return (lpFound = ActiveModalNamed(zObjectName)) != nullptr; },
                          zTimeoutMs);
    return lpFound;
}

void ClickButton(QWidget& zrWindow, const QString& zObjectName)
{
    Click(zrWindow.findChild<QAbstractButton*>(zObjectName), zObjectName);
}

void ClickButtonWithText(QWidget& zrWindow, const QString& zText)
{
    QAbstractButton* lpFound = nullptr;
    for (QAbstractButton* lpButton : zrWindow.findChildren<QAbstractButton*>())
    {
        // Only the button's title is stripped, so zText must come without ampersands. If several
        // visible buttons match, the last one found is clicked.
        if (lpButton->isVisible() && WithoutAmpersands(lpButton->text()) == zText)
            lpFound = lpButton;
    }
    Click(lpFound, zText);
}

void TypeInto(QWidget& zrWindow, const QString& zObjectName, const QString& zText)
{
    auto* lpField = zrWindow.findChild<QLineEdit*>(zObjectName);
    if (lpField == nullptr)
    {
        ADD_FAILURE() << "no field " << zObjectName.toStdString();
        return;
    }
    // Focus given for the Tab reason would select the field's text and the first key would replace
    // it; this reason leaves the selection alone.
    lpField->setFocus(Qt::OtherFocusReason);
    for (const QChar lChar : zText)
    {
        // Qt Test maps only ASCII to keys; other characters come as text, as from an input method.
        if (lChar.unicode() >= 0x20 && lChar.unicode() < 0x7f)
            QTest::keyClick(lpField, static_cast<char>(lChar.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, lpField, Qt::Key_unknown, QString(lChar),
                                Qt::NoModifier);
    }
}

void PressKey(QWidget& zrWindow, Qt::Key zKey)
{
    // A window remembers its focus widget even while inactive, so this needs no activation.
    QWidget* lpTarget = zrWindow.focusWidget();
    QTest::keyClick(lpTarget != nullptr ? lpTarget : &zrWindow, zKey);
}

QStringList ButtonTitles(QWidget& zrWindow)
{
    QList<QPushButton*> lButtons;
    for (QPushButton* lpButton : zrWindow.findChildren<QPushButton*>())
    {
        if (lpButton->isVisible())
            lButtons.push_back(lpButton);
    }
    // Left to right, then top to bottom, as the user reads them.
    std::sort(lButtons.begin(), lButtons.end(),
              [&](QPushButton* zpA, QPushButton* zpB)
              {
                  // Positions are taken relative to the window because buttons in different
                  // containers have unrelated coordinates. The row decides first: a button at x
                  // 200, y 10 comes before one at x 10, y 40.
                  const QPoint lA = zpA->mapTo(&zrWindow, QPoint(0, 0));
                  const QPoint lB = zpB->mapTo(&zrWindow, QPoint(0, 0));
                  return lA.y() != lB.y() ? lA.y() < lB.y() : lA.x() < lB.x();
              });
    QStringList lTitles;
    for (QPushButton* lpButton : lButtons)
        lTitles.push_back(WithoutAmpersands(lpButton->text()));
    return lTitles;
}

QStringList MnemonicLetters(const QWidget& zrWindow)
{
    QStringList lTexts;
    // The search also descends into dialogs parented to this window; comparing window() leaves
    // their buttons out. Hidden buttons do count.
    for (const QAbstractButton* lpButton : zrWindow.findChildren<QAbstractButton*>())
        if (lpButton->window() == &zrWindow)
            lTexts << lpButton->text();
    for (const QLabel* lpLabel : zrWindow.findChildren<QLabel*>())
        if (lpLabel->window() == &zrWindow && lpLabel->buddy() != nullptr)
            lTexts << lpLabel->text();
    if (const auto* lpMain = qobject_cast<const QMainWindow*>(&zrWindow))
        for (const QAction* lpMenu : lpMain->menuBar()->actions())
            lTexts << lpMenu->text();
    QStringList lLetters;
    for (const QString& lText : lTexts)
    {
        // "&Yes" yields "Alt+Y", while a doubled ampersand is a literal one and yields nothing.
        // Repeats are kept, so two controls sharing a letter show up as two equal entries.
        const QKeySequence lKey = QKeySequence::mnemonic(lText);
        if (!lKey.isEmpty())
            lLetters << lKey.toString();
    }
    return lLetters;
}

std::function<void(QWidget&)> ClickingButton(const char* zpObjectName)
{
    // Captures the pointer, not the characters: the text must live until the answer runs, as a
    // string literal does.
    return [zpObjectName](QWidget& zrWindow)
    { ClickButton(zrWindow, QString::fromLatin1(zpObjectName)); };
}

std::function<void(QWidget&)> ClickingButtonWithText(const char* zpText)
{
    return [zpText](QWidget& zrWindow)
    { ClickButtonWithText(zrWindow, QString::fromLatin1(zpText)); };
}

std::function<void(QWidget&)> PressingKey(Qt::Key zKey)
{
    return [zKey](QWidget& zrWindow) { PressKey(zrWindow, zKey); };
}

std::function<void(QWidget&)> PressingMnemonic(Qt::Key zKey)
{
    return [zKey](QWidget& zrWindow)
    {
        // EXPECT records a failure but goes on, so the key is sent even to a window that never
        // became active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&zrWindow));
        QTest::keyClick(&zrWindow, zKey, Qt::AltModifier);
    };
}

std::function<void(QWidget&)> ClosingWindow()
{
    return [](QWidget& zrWindow) { zrWindow.close(); };
}
