// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/MessageBox.h"
#include "local/DropFolder.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "toolkit/DirectSave.h"
#include "toolkit/Log.h"
#include "ui_MainWindow.h"

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace
{
const char* const DROP_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "File drop failed");
const char* const DROP_READ_ONLY_TEXT =
    QT_TRANSLATE_NOOP("Controller", "This folder is read only.");
const char* const UPLOAD_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Upload failed");
const char* const DOWNLOAD_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Download failed");

// Local files named by the dropped URLs, in their order; anything else is left out.
std::vector<std::string> GetDroppedPaths(const QMimeData& zrData)
{
    std::vector<std::string> lPaths;
    for (const QUrl& lUrl : zrData.urls())
    {
        if (!lUrl.isLocalFile())
            continue;
        std::string lPath = lUrl.toLocalFile().toStdString();
        // A folder written with a final "/" is still the folder itself, not its contents.
        while (lPath.size() > 1 && lPath.back() == '/')
            lPath.pop_back();
        if (!lPath.empty())
            lPaths.push_back(lPath);
    }
    return lPaths;
}

// What a drag of the table's rows carries: an X Direct Save offer, and no data. Nothing is
// fetched while the pointer only hovers; at the drop the target names a folder and gets its
// reply at once, and the download runs afterwards with its own progress and prompts.
class cDraggedRowsMimeData : public QMimeData
{
  public:
    cDraggedRowsMimeData(Controller& zrController, std::string zName)
        : mpController(&zrController), mOffer(std::move(zName))
    {
    }

    QStringList formats() const override
    {
        // First asked when the drag starts, as soon as this program owns it: the moment the
        // name can be put where the target will look for it.
        mOffer.Offer();
        return {QString::fromLatin1(DIRECT_SAVE_TYPE)};
    }

    bool hasFormat(const QString& zrMimeType) const override
    {
        return formats().contains(zrMimeType);
    }

  protected:
    QVariant retrieveData(const QString& zrMimeType, QMetaType) const override
    {
        if (zrMimeType != QLatin1String(DIRECT_SAVE_TYPE))
            return QVariant();
        char lReply = DIRECT_SAVE_NOT_DONE;
        if (!mpController.isNull())
            lReply = mpController->AcceptDirectSave(mOffer.ReadAnswer(), mOffer.GetName());
        return QByteArray(1, lReply);
    }

  private:
    QPointer<Controller> mpController;
    mutable cDirectSaveOffer mOffer;
};

// A drag of the table's own rows: dropped back on the table it would only copy the device's
// files onto themselves.
bool IsOwnPromise(const QMimeData* zpData)
{
    return dynamic_cast<const cDraggedRowsMimeData*>(zpData) != nullptr;
}

bool HasLocalFileUrls(const QMimeData& zrData)
{
    if (!zrData.hasUrls())
        return false;
    for (const QUrl& lUrl : zrData.urls())
        if (lUrl.isLocalFile())
            return true;
    return false;
}
} // namespace

void Controller::RegisterForDraggedTypes()
{
    QTableView* lpTable = mpUi->tableView;
    lpTable->setDragDropMode(QAbstractItemView::DragDrop);
    lpTable->setDragEnabled(true);
    lpTable->setAcceptDrops(true);
    lpTable->setDropIndicatorShown(false);
    lpTable->setDefaultDropAction(Qt::CopyAction);
    sTableDragDropHooks lHooks;
    lHooks.mValidateDrop = [this](const QMimeData* zpData) { return validateDrop(zpData); };
    lHooks.mAcceptDrop = [this](const QMimeData* zpData) { return acceptDrop(zpData); };
    lHooks.mWriteRows = [this](const std::vector<int>& zrRows)
    { return writeRowsWithIndexes(zrRows); };
    mpTableModel->SetDragDropHooks(std::move(lHooks));
}

bool Controller::validateDrop(const QMimeData* zpData)
{
    LogLine("validate Drop");
    return zpData != nullptr && !IsOwnPromise(zpData) && HasLocalFileUrls(*zpData);
}

bool Controller::acceptDrop(const QMimeData* zpData)
{
    if (zpData == nullptr || IsOwnPromise(zpData) || !IsConnected())
        return false;
    if ((mpSocket->mDirRights & cClientProtocol::RIGHTS_READ_ONLY) != 0)
    {
        MessageBox(TranslateText("Controller", DROP_FAILED_TEXT),
                   TranslateText("Controller", DROP_READ_ONLY_TEXT), MESSAGE_OK);
        return false;
    }
    const std::vector<std::string> lPaths = GetDroppedPaths(*zpData);
    if (!lPaths.empty())
    {
        // The upload may connect again, which fills the current listing anew.
        const std::string lFolder = mCurrentDirList.mDir;
        const std::string lError = UploadFiles(lPaths, lFolder);
        if (!lError.empty())
            MessageBox(TranslateText("Controller", UPLOAD_FAILED_TEXT), lError, MESSAGE_OK);
        SetCurrentDirectory(lFolder);
    }
    mpTableModel->Reload();
    return true;
}

QMimeData* Controller::writeRowsWithIndexes(const std::vector<int>&)
{
    LogLine("writeRowsWithIndexes");
    // The rows are read again at the drop: those selected then count.
    if (!IsConnected())
        return nullptr;
    // The target makes its file URL from one plain name: the first one that can be saved.
    for (const cClientProtocol::cDeviceFileInfo& lEntry : GetSelectedDownloadList().mFile)
        if (GetLocalNameRefusal(lEntry.mName).empty())
            return new cDraggedRowsMimeData(*this, lEntry.mName);
    return nullptr;
}

char Controller::AcceptDirectSave(const std::string& zAnswer, const std::string& zName)
{
    // Asked before the drop, or by a target that named no place: nothing to do.
    if (zAnswer.empty() || !IsConnected() || GetSelectedDownloadList().mFile.empty())
        return DIRECT_SAVE_NOT_DONE;
    std::string lFolder;
    const std::string lRefusal =
        GetDropFolderRefusal(zAnswer, zName, QSysInfo::machineHostName().toStdString(), lFolder);
    // The target waits for this reply: whatever is shown or fetched comes after it.
    if (!lRefusal.empty())
    {
        QTimer::singleShot(0, this,
                           [lRefusal] {
                               MessageBox(TranslateText("Controller", DOWNLOAD_FAILED_TEXT),
                                          lRefusal, MESSAGE_OK);
                           });
        return DIRECT_SAVE_ERROR;
    }
    QTimer::singleShot(0, this,
                       [this, lFolder] { namesOfPromisedFilesDroppedAtDestination(lFolder); });
    return DIRECT_SAVE_DONE;
}

std::vector<std::string>
Controller::namesOfPromisedFilesDroppedAtDestination(const std::string& zDestination)
{
    if (!IsConnected() || zDestination.empty())
        return {};
    const cDeviceDirList lList = GetSelectedDownloadList();
    if (lList.mFile.empty())
        return {};
    const std::string lError = DownloadFiles(zDestination, lList);
    if (!lError.empty())
        MessageBox(TranslateText("Controller", DOWNLOAD_FAILED_TEXT), lError, MESSAGE_OK);

    std::vector<std::string> lArrived;
    for (const cClientProtocol::cDeviceFileInfo& lEntry : lList.mFile)
    {
        // A name that is no plain name was never written, and must not point elsewhere.
        if (!GetLocalNameRefusal(lEntry.mName).empty())
            continue;
        const std::string lPath = JoinLocalPath(zDestination, lEntry.mName);
        if (LocalPathExists(lPath))
            lArrived.push_back(lPath);
    }
    return lArrived;
}
