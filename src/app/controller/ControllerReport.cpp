// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/BatchSummary.h"
#include "engine/BatchReport.h"
#include "net/Clock.h"
#include "net/Quitting.h"
#include "toolkit/DesktopNotification.h"
#include "toolkit/WindowPlacement.h"

#include <QApplication>
#include <QDir>

namespace
{
// A batch shorter than this is over before the user could have turned away.
constexpr double BATCH_NOTIFY_SECONDS = 3.0;
} // namespace

bool Controller::IsWindowInUse() const
{
    for (const QWidget* lpWindow = QApplication::activeWindow(); lpWindow != nullptr;
         lpWindow = lpWindow->parentWidget())
        if (lpWindow == this)
            return true;
    return false;
}

void Controller::ReportBatch(const cBatchReport& zrReport, double zStartedAt, bool zWasInUse)
{
    ReportBatch(zrReport, zStartedAt, zWasInUse,
                zrReport.GetStatusText(QDir::homePath().toStdString()), {});
}

void Controller::ReportBatch(const cBatchReport& zrReport, double zStartedAt, bool zWasInUse,
                             const std::string& zStatus,
                             const std::vector<std::string>& zrMoreLines)
{
    // A program that is ending tells nobody: the user asked it to go.
    if (IsQuitting())
        return;
    // What a cancel left is told in the status line alone. A reconnect that failed keeps its
    // text there: the window is disconnected, and that is what the user must act on.
    if (zrReport.WasCancelled())
    {
        if (IsConnected())
            SetStatusText(zrReport.GetCancelledText());
        return;
    }
    SetStatusText(zStatus);
    if (!zWasInUse && GetCurrentTime() - zStartedAt >= BATCH_NOTIFY_SECONDS)
        SendDesktopNotification(zrReport.GetHeading(), zStatus);
    if (!zrReport.WantsSummary() && zrMoreLines.empty())
        return;
    std::vector<std::string> lLines = zrReport.GetItemLines();
    lLines.insert(lLines.end(), zrMoreLines.begin(), zrMoreLines.end());
    if (mpBatchSummary == nullptr)
        mpBatchSummary = new BatchSummary(this);
    mpBatchSummary->Show(zrReport.GetHeading(), zStatus, lLines);
    CentreWindowOver(*mpBatchSummary, *this);
}
