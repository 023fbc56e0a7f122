// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers the modal dialogs of the code under test the way a user would: find the active
// modal widget by its object name, then press its buttons and keys through Qt Test.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <Qt>

#include <functional>
#include <memory>

class QWidget;

// A pending answer; polls from the event loop, so it serves exec() dialogs and modal sessions
// alike. Keep it alive until the dialog has been answered: destroying it stops the polling.
// When, zTimeoutMs after the answer, a dialog run with exec() is still up, or another modal
// dialog stays above the answered one, the test fails and the dialogs are rejected down to
// the answered one, so the test never hangs. (A modal session's window may stay.)
class cModalAnswer
{
  public:
    cModalAnswer(const QString& zObjectName, std::function<void(QWidget&)> zAnswer, int zTimeoutMs);
    ~cModalAnswer();
    cModalAnswer(const cModalAnswer&) = delete;
    cModalAnswer& operator=(const cModalAnswer&) = delete;

    bool WasAnswered() const { return mAnswered; }

  private:
    void Poll();
    void WatchAnswered();

    QString mObjectName;
    std::function<void(QWidget&)> mAnswer;
    int mTimeoutMs;
    int mWaitedMs = 0;
    bool mAnswered = false;
    bool mReportedStuck = false;
    QPointer<QWidget> mpAnswered;
    QTimer mTimer;
};

// Runs zAnswer on the dialog named zObjectName once it is the active modal widget. When none
// appears within zTimeoutMs the test fails and the modal dialog that is up, if any, is
// rejected, so a test never hangs.
[[nodiscard]] std::unique_ptr<cModalAnswer> AnswerModal(const QString& zObjectName,
                                                        std::function<void(QWidget&)> zAnswer,
                                                        int zTimeoutMs = 10000);

// Handles events until the active modal widget is named zObjectName; null after zTimeoutMs.
QWidget* WaitForModal(const QString& zObjectName, int zTimeoutMs = 10000);

// Clicks, with the mouse, the button named zObjectName inside zrWindow; fails the test when
// there is none or it is disabled.
void ClickButton(QWidget& zrWindow, const QString& zObjectName);
// The same for a button known by its title (ampersands ignored), as in message boxes.
void ClickButtonWithText(QWidget& zrWindow, const QString& zText);
// Types the text into the field named zObjectName, as keystrokes.
void TypeInto(QWidget& zrWindow, const QString& zObjectName, const QString& zText);
// Presses and releases the key on the window's focus widget (the window when none).
void PressKey(QWidget& zrWindow, Qt::Key zKey);
// Titles of the window's visible push buttons, ampersands removed, in layout order.
QStringList ButtonTitles(QWidget& zrWindow);
// The letters Alt presses in the window: its buttons, its labels with a buddy and, in a main
// window, the menu titles. A control without a mnemonic adds none.
QStringList MnemonicLetters(const QWidget& zrWindow);

// Ready answers for tables of cases: each does one of the things above, or closes the window
// by its close box.
std::function<void(QWidget&)> ClickingButton(const char* zpObjectName);
std::function<void(QWidget&)> ClickingButtonWithText(const char* zpText);
std::function<void(QWidget&)> PressingKey(Qt::Key zKey);
// Alt and the key, once the window is active: mnemonics serve the active window only.
std::function<void(QWidget&)> PressingMnemonic(Qt::Key zKey);
std::function<void(QWidget&)> ClosingWindow();
