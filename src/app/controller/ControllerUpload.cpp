// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"

#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/BatchReport.h"
#include "engine/UploadBatch.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>

namespace
{
// Sends local files and folders to a folder on the device. The button handler lets the user pick
// the items, and UploadFiles runs them as one batch: it gets the target's listing, collects the
// items, lists the folders of the plan and asks its questions. Each step runs only while the one
// before left STEP_READY, and sending starts after the last. Failures come back as text for the
// caller to show.
const char* const UPLOAD_PROGRESS_TITLE = QT_TRANSLATE_NOOP("Controller", "Uploading files");
const char* const UPLOAD_READING_TITLE = QT_TRANSLATE_NOOP("Controller", "Reading Folder Contents");

std::string GetHomeFolder()
{
    return QDir::homePath().toStdString();
}
} // namespace

void Controller::OnUploadButton()
{
    if (!IsConnected())
        return;
    // Copied before the panel opens, so the title, the upload and the closing SetCurrentDirectory
    // all name the same folder even if the shown one changes meanwhile.
    const std::string lFolder = mCurrentDirList.mDir;
    cOpenPanel lPanel;
    lPanel.SetAllowsMultipleSelection(true);
    lPanel.SetCanChooseFiles(true);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(false);
    lPanel.SetTitle(TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Upload files or folders to '%s:/%s'"),
        ShownName(mDeviceName).c_str(), ShownName(lFolder).c_str()));
    cSettings& lrSettings = cSettings::Get();
    const std::string lStart =
        lrSettings.mRecentUploadPath.empty() ? GetHomeFolder() : lrSettings.mRecentUploadPath;
    if (lPanel.RunModal(lStart, this) != cOpenPanel::OPEN_PANEL_OK)
        return;
    const std::vector<std::string> lItems = lPanel.GetFilenames();
    if (lItems.empty())
        return;
    // Stored before the upload starts, so the next panel opens here even if this batch fails or is
    // cancelled.
    lrSettings.mRecentUploadPath = GetParentFolder(lItems.front());
    const std::string lError = UploadFiles(lItems, lFolder);
    if (!lError.empty())
        MessageBox(tr("Upload failed").toStdString(), lError, MESSAGE_OK);
    SetCurrentDirectory(lFolder);
}

std::string Controller::UploadFiles(const std::vector<std::string>& zrFiles,
                                    const std::string& zrDevicePath)
{
    // Held until return, so a quit during the questions asks about an upload too. Inside an outer
    // operation it changes nothing.
    const cRunningOperation lRunning(*this, OPERATION_UPLOAD);
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);
    // A connect made again during the batch shows the folder shown now.
    const std::string lShownFolder = mCurrentDirList.mDir;
    const std::string lReadingTitle = TranslateText("Controller", UPLOAD_READING_TITLE);
    cUploadBatch lBatch(zrDevicePath, mDeviceName);
    cWindowQuestions lQuestions(*this);
    std::string lError;
    cUploadBatch::eStep lStep = cUploadBatch::STEP_READY;
    // The shown folder's entries and rights are already at hand. With "Music" shown, a target
    // "Music" uses them, while "Music/Live" has to be listed first.
    if (zrDevicePath == lShownFolder)
        lBatch.SetListing(mCurrentDirList, mpSocket->mDirRights);
    else
    {
        cWindowLink lLink(*this, lShownFolder, lReadingTitle);
        lStep = lBatch.ListTarget(lLink, lError);
    }
    if (lStep == cUploadBatch::STEP_READY)
        lStep = lBatch.Collect(lQuestions, zrFiles, lError);
    if (lStep == cUploadBatch::STEP_READY)
    {
        // Its dialog shows only once a folder is being listed, and goes before any question.
        cWindowLink lLink(*this, lShownFolder, lReadingTitle);
        lStep = lBatch.ListPlanFolders(lLink, lError);
    }
    if (lStep == cUploadBatch::STEP_READY)
        lStep = lBatch.AskAboutPlan(lQuestions);
    // Only STEP_FAILED has a text to show; another early end returns an empty one, so the button
    // handler opens no box.
    if (lStep != cUploadBatch::STEP_READY)
        return lStep == cUploadBatch::STEP_FAILED ? lError : "";

    // Taken after the questions, so that time spent answering does not count: 20 seconds of
    // answers and 2 of sending stay below the 3 seconds ReportBatch needs for a notification.
    const double lStartedAt = GetCurrentTime();
    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(TranslateText("Controller", UPLOAD_PROGRESS_TITLE));
    cWindowLink lLink(*this, lpSession.get(), lShownFolder);
    cWindowProgress lProgress(*progressDlg);
    const cBatchReport lReport = lBatch.Send(lLink, lProgress);
    // Read while the progress dialog is still up: if that is the active window, its parent chain
    // leads here and counts as in use. Closing it first could change the active window and the
    // answer.
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    ReportBatch(lReport, lStartedAt, lInUse);
    return lReport.WasCancelled() ? "" : lReport.GetFailureText();
}
