// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ModalSession.h"

#include "local/Assert.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace
{
// Running sessions, innermost last.
std::vector<cModalSession*>& RunningSessions()
{
    // The list holds the sessions' addresses without owning them, so End must drop each one before
    // its object is gone.
    static std::vector<cModalSession*> sSessions;
    return sSessions;
}
} // namespace

cModalSession::cModalSession(QWidget& zrWindow)
    : mpWindow(&zrWindow), mOldModality(zrWindow.windowModality())
{
    // Qt only takes a new modality when the window is shown again.
    if (zrWindow.isVisible())
        zrWindow.hide();
    // The constructor has saved the earlier modality by now, and End gives that one back.
    zrWindow.setWindowModality(Qt::ApplicationModal);
    zrWindow.show();
    zrWindow.raise();
    zrWindow.activateWindow();
    RunningSessions().push_back(this);
}

cModalSession::~cModalSession()
{
    End();
}

int cModalSession::Run()
{
    QB_ASSERT(mRunning);
    if (mStopCode == MODAL_CONTINUES)
    {
        // Handlers run here may call StopModal or delete the window. A code set by then is kept,
        // and the window's loss counts as MODAL_ABORTED only when no code was set.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (mpWindow.isNull() && mStopCode == MODAL_CONTINUES)
            mStopCode = MODAL_ABORTED;
    }
    return mStopCode;
}

void cModalSession::End()
{
    if (!mRunning)
        return;
    mRunning = false;
    auto& lrSessions = RunningSessions();
    // Removal goes by address, since an outer session may end before an inner one. It also comes
    // before the null check, so a session whose window was deleted still leaves the list.
    lrSessions.erase(std::remove(lrSessions.begin(), lrSessions.end(), this), lrSessions.end());
    if (mpWindow.isNull())
        return;
    mpWindow->hide();
    mpWindow->setWindowModality(mOldModality);
}

void cModalSession::Stop(int zCode)
{
    // The first code wins: a second Stop before the owner polls changes nothing.
    if (mStopCode == MODAL_CONTINUES)
        mStopCode = zCode;
}

void cModalSession::StopModal(int zCode)
{
    auto& lrSessions = RunningSessions();
    if (!lrSessions.empty())
        lrSessions.back()->Stop(zCode);
}

bool cModalSession::IsRunningFor(const QWidget& zrWindow)
{
    const auto& lrSessions = RunningSessions();
    return std::any_of(lrSessions.begin(), lrSessions.end(),
                       [&](const cModalSession* zpSession)
                       { return zpSession->mpWindow == &zrWindow; });
}

bool cModalSession::IsAnyRunning()
{
    return !RunningSessions().empty();
}
