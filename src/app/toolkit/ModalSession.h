// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// Answers of cModalSession::Run.
constexpr int MODAL_STOPPED = -1000;   // StopModal was called
constexpr int MODAL_ABORTED = -1001;   // the window went away while the session was open
constexpr int MODAL_CONTINUES = -1002; // the session goes on

// A window that takes all user input while its owner goes on working: the owner begins the
// session, polls it with Run between its own work, and ends it. Nothing blocks.
class cModalSession
{
  public:
    // Begins the session: the window is shown application-modal.
    explicit cModalSession(QWidget& zrWindow);
    // Ends the session when the owner has not done so.
    ~cModalSession();
    cModalSession(const cModalSession&) = delete;
    cModalSession& operator=(const cModalSession&) = delete;

    // Handles the pending events once and returns at once: MODAL_CONTINUES, or the code the
    // session was stopped with (kept for every later Run). Only while the session runs.
    int Run();
    // Takes the window off the screen and gives back its earlier modality. Idempotent.
    void End();
    void Stop(int zCode = MODAL_STOPPED);
    bool IsRunning() const { return mRunning; }

    // Stops the innermost running session; nothing happens when none runs. The window of a
    // session calls it from its own actions.
    static void StopModal(int zCode = MODAL_STOPPED);
    // Whether a running session shows this window.
    static bool IsRunningFor(const QWidget& zrWindow);
    // Whether any session runs: every other window takes no input meanwhile.
    static bool IsAnyRunning();

  private:
    QPointer<QWidget> mpWindow;
    Qt::WindowModality mOldModality;
    bool mRunning = true;
    int mStopCode = MODAL_CONTINUES;
};
