// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/MessageBox.h"
#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "toolkit/Log.h"
#include "ui_MainWindow.h"

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <cstdlib>

namespace
{
const char* const DRAG_URI_LIST_TYPE = "text/uri-list";
const char* const DRAG_STAGING_NAME = "drag-XXXXXX";
const char* const DRAG_NO_STAGING_TEXT = "Could not make a private folder for the dragged files";
const char* const DROP_FAILED_TEXT = "File drop failed";
const char* const DROP_READ_ONLY_TEXT = "This folder is read only.";
const char* const UPLOAD_FAILED_TEXT = "Upload failed";
const char* const DOWNLOAD_FAILED_TEXT = "Download failed";
// Separators stay as they are in a file URL (letters, digits and "-._~" always do).
const char* const URL_PLAIN_BYTES = "/";

// A fresh folder of this user's own for the files of one drag; "" when none can be made.
std::string MakeStagingFolder()
{
    const std::string lBase = GetAppTempFolder();
    if (!IsPrivateFolder(lBase))
        return "";
    std::string lTemplate = JoinLocalPath(lBase, DRAG_STAGING_NAME);
    // Made with mode 0700 under a name nobody could have taken before.
    if (mkdtemp(lTemplate.data()) == nullptr)
        return "";
    return lTemplate;
}

// The paths as file URLs, one a line; the bytes of each name exactly as on disk.
QByteArray MakeUriList(const std::vector<std::string>& zrPaths)
{
    QByteArray lList;
    for (const std::string& lPath : zrPaths)
    {
        lList += "file://";
        lList += QByteArray::fromStdString(lPath).toPercentEncoding(URL_PLAIN_BYTES);
        lList += "\r\n";
    }
    return lList;
}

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

// The promise a drag out of the table carries: the file URLs are made only when the drop
// target asks for them, by downloading the selection into a private folder. The download
// runs once; later asks get the same answer.
class cPromisedFilesMimeData : public QMimeData
{
public:
    explicit cPromisedFilesMimeData(Controller& zrController) : mpController(&zrController) {}

    QStringList formats() const override
    {
        if (mFulfilled || IsWorthFetching())
            return {QString::fromLatin1(DRAG_URI_LIST_TYPE)};
        return {};
    }

    bool hasFormat(const QString& zrMimeType) const override
    {
        return formats().contains(zrMimeType);
    }

protected:
    QVariant retrieveData(const QString& zrMimeType, QMetaType) const override
    {
        if (zrMimeType != QLatin1String(DRAG_URI_LIST_TYPE))
            return QVariant();
        // The download pumps events, so the target may ask again meanwhile: it gets nothing.
        if (!mFulfilled && !mFetching && IsWorthFetching())
        {
            mFetching = true;
            mUriList = Fetch();
            mFetching = false;
            mFulfilled = true;
        }
        if (mUriList.isEmpty())
            return QVariant();
        return mUriList;
    }

private:
    bool IsWorthFetching() const
    {
        return !mpController.isNull() && mpController->IsConnected() &&
               !mpController->GetSelectedDownloadList().mFile.empty();
    }

    QByteArray Fetch() const
    {
        const std::string lFolder = MakeStagingFolder();
        if (lFolder.empty())
        {
            MessageBox(DOWNLOAD_FAILED_TEXT, DRAG_NO_STAGING_TEXT, MESSAGE_OK);
            return QByteArray();
        }
        mpController->mDragStaging.mFolders.push_back(lFolder);
        return MakeUriList(mpController->namesOfPromisedFilesDroppedAtDestination(lFolder));
    }

    QPointer<Controller> mpController;
    mutable bool mFulfilled = false;
    mutable bool mFetching = false;
    mutable QByteArray mUriList;
};

// A drag of the table's own rows: dropped back on the table it would only copy the device's
// files onto themselves.
bool IsOwnPromise(const QMimeData* zpData)
{
    return dynamic_cast<const cPromisedFilesMimeData*>(zpData) != nullptr;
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
    lHooks.mWriteRows = [this](const std::vector<int>& zrRows) {
        return writeRowsWithIndexes(zrRows);
    };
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
        MessageBox(DROP_FAILED_TEXT, DROP_READ_ONLY_TEXT, MESSAGE_OK);
        return false;
    }
    const std::vector<std::string> lPaths = GetDroppedPaths(*zpData);
    if (!lPaths.empty())
    {
        // The upload may connect again, which fills the current listing anew.
        const std::string lFolder = mCurrentDirList.mDir;
        const std::string lError = UploadFiles(lPaths, lFolder);
        if (!lError.empty())
            MessageBox(UPLOAD_FAILED_TEXT, lError, MESSAGE_OK);
        SetCurrentDirectory(lFolder);
    }
    mpTableModel->Reload();
    return true;
}

QMimeData* Controller::writeRowsWithIndexes(const std::vector<int>&)
{
    LogLine("writeRowsWithIndexes");
    mDragStaging.RemoveAll();
    // The rows are read again when the target asks: those selected at the drop count.
    if (!IsConnected() || GetSelectedDownloadList().mFile.empty())
        return nullptr;
    return new cPromisedFilesMimeData(*this);
}

std::vector<std::string> Controller::namesOfPromisedFilesDroppedAtDestination(
    const std::string& zDestination)
{
    if (!IsConnected() || zDestination.empty())
        return {};
    const cDeviceDirList lList = GetSelectedDownloadList();
    if (lList.mFile.empty())
        return {};
    const std::string lError = DownloadFiles(zDestination, lList);
    if (!lError.empty())
        MessageBox(DOWNLOAD_FAILED_TEXT, lError, MESSAGE_OK);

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

Controller::sDragStaging::~sDragStaging()
{
    RemoveAll();
}

void Controller::sDragStaging::RemoveAll()
{
    for (const std::string& lFolder : mFolders)
        DeleteLocalPath(lFolder);
    mFolders.clear();
}
