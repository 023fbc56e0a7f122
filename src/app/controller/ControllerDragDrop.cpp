// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/MessageBox.h"
#include "local/DropFolder.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "net/Log.h"
#include "toolkit/DirectSave.h"
#include "toolkit/DndExtract.h"
#include "toolkit/X11Connection.h"
#include "ui_MainWindow.h"

#include <QKeySequence>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <utility>

namespace
{
const char* const DROP_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "File drop failed");
const char* const DROP_READ_ONLY_TEXT =
    QT_TRANSLATE_NOOP("Controller", "This folder is read only.");
const char* const UPLOAD_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Upload failed");
const char* const DOWNLOAD_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Download failed");
// The command's name and its keys follow.
const char* const DRAG_NOT_TAKEN_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "The drag ended without a drop target taking the rows, so "
                                    "nothing was downloaded; use %s (%s) instead");
const char* const URI_LIST_TYPE = "text/uri-list";
// How long after its end a drag's target may still call back over the session bus.
const int DRAG_ANSWER_WAIT_MS = 2000;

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

} // namespace

// One drag of the table's rows, from its start until its target has had the time to answer.
class cRowsDrag : public QObject
{
  public:
    explicit cRowsDrag(Controller& zrController)
        : QObject(&zrController), mDndExtract([this, &zrController](const std::string& zWhere)
                                              { zrController.AcceptDndExtract(this, zWhere); })
    {
        mAnswerWait.setSingleShot(true);
        mAnswerWait.setInterval(DRAG_ANSWER_WAIT_MS);
        mStartBound.setSingleShot(true);
        mStartBound.setInterval(DRAG_ANSWER_WAIT_MS);
        connect(&mStartBound, &QTimer::timeout, this, [this] { RunAfterDrag(); });
    }

    // Whatever waited is not lost with a drag that another one follows.
    ~cRowsDrag() override { RunAfterDrag(); }

    // zAction runs from the event loop once the drag is over, or after a bound at the latest.
    // Until it is over, its own event loop may run and hold the keyboard and the pointer.
    void AfterDrag(std::function<void()> zAction)
    {
        mAfterDrag = std::move(zAction);
        if (mDragOver)
            RunAfterDrag();
        else
            mStartBound.start();
    }

    // The drag is over: its target may still call back for a moment.
    void EndDrag()
    {
        mDragOver = true;
        RunAfterDrag();
        mAnswerWait.start();
    }

    cDndExtractOffer mDndExtract;
    // Runs from the drag's end.
    QTimer mAnswerWait;
    // A target took one of the offered forms.
    bool mTaken = false;

  private:
    void RunAfterDrag()
    {
        mStartBound.stop();
        if (mAfterDrag)
            QTimer::singleShot(0, parent(), std::exchange(mAfterDrag, nullptr));
    }

    bool mDragOver = false;
    std::function<void()> mAfterDrag;
    QTimer mStartBound;
};

namespace
{
// What a drag of the table's rows carries: offers to save them wherever the target names (X
// Direct Save, and KDE's archive-extract call on the session bus), and the files themselves
// only when every row has a local copy already. Nothing is fetched while the pointer only
// hovers; at the drop the target names a folder and gets its reply at once, and the download
// runs afterwards with its own progress and prompts.
class cDraggedRowsMimeData : public QMimeData
{
  public:
    cDraggedRowsMimeData(Controller& zrController, std::string zName, cRowsDrag& zrDrag,
                         QList<QUrl> zLocalCopies)
        : mpController(&zrController), mOffer(std::move(zName)), mpDrag(&zrDrag),
          mLocalCopies(std::move(zLocalCopies))
    {
    }

    // The drag is over (the drag that owns this goes once its event loop has ended).
    ~cDraggedRowsMimeData() override
    {
        if (!mpDrag.isNull())
            mpDrag->EndDrag();
    }

    QStringList formats() const override
    {
        QStringList lFormats;
        // First asked when the drag starts, as soon as this program owns it: the moment the
        // name can be put where the target will look for it. Only X targets can read it.
        mOffer.Offer();
        if (GetX11Connection() != nullptr)
            lFormats << QString::fromLatin1(DIRECT_SAVE_TYPE);
        if (!mpDrag.isNull() && mpDrag->mDndExtract.IsOffered())
            lFormats << QString::fromLatin1(DND_EXTRACT_SERVICE_TYPE)
                     << QString::fromLatin1(DND_EXTRACT_PATH_TYPE);
        if (!mLocalCopies.isEmpty())
            lFormats << QString::fromLatin1(URI_LIST_TYPE);
        return lFormats;
    }

    bool hasFormat(const QString& zrMimeType) const override
    {
        return formats().contains(zrMimeType);
    }

  protected:
    QVariant retrieveData(const QString& zrMimeType, QMetaType) const override
    {
        if (!mpDrag.isNull() && mpDrag->mDndExtract.IsOffered())
        {
            if (zrMimeType == QLatin1String(DND_EXTRACT_SERVICE_TYPE))
                return mpDrag->mDndExtract.GetService();
            if (zrMimeType == QLatin1String(DND_EXTRACT_PATH_TYPE))
                return mpDrag->mDndExtract.GetPath();
        }
        if (zrMimeType == QLatin1String(URI_LIST_TYPE) && !mLocalCopies.isEmpty())
        {
            if (!mpDrag.isNull())
                mpDrag->mTaken = true;
            return MakeUriList(mLocalCopies);
        }
        if (zrMimeType != QLatin1String(DIRECT_SAVE_TYPE))
            return QVariant();
        char lReply = DIRECT_SAVE_NOT_DONE;
        if (!mpController.isNull())
            lReply = mpController->AcceptDirectSave(mOffer.ReadAnswer(), mOffer.GetName());
        return QByteArray(1, lReply);
    }

  private:
    static QByteArray MakeUriList(const QList<QUrl>& zrUrls)
    {
        QByteArray lList;
        for (const QUrl& lUrl : zrUrls)
            lList += lUrl.toEncoded() + "\r\n";
        return lList;
    }

    QPointer<Controller> mpController;
    mutable cDirectSaveOffer mOffer;
    QPointer<cRowsDrag> mpDrag;
    // The rows' own local copies, or none.
    QList<QUrl> mLocalCopies;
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
    const cDeviceDirList lList = GetSelectedDownloadList();
    // The target makes its file URL from one plain name: the first one that can be saved.
    for (const cClientProtocol::cDeviceFileInfo& lEntry : lList.mFile)
        if (GetLocalNameRefusal(lEntry.mName).empty())
        {
            // A new drag: whatever the last one still waited for is over.
            delete mpRowsDrag;
            mpRowsDrag = new cRowsDrag(*this);
            connect(&mpRowsDrag->mAnswerWait, &QTimer::timeout, this, [this] { EndRowsDrag(); });
            return new cDraggedRowsMimeData(*this, lEntry.mName, *mpRowsDrag,
                                            GetLocalCopyUrls(lList));
        }
    return nullptr;
}

QList<QUrl> Controller::GetLocalCopyUrls(const cDeviceDirList& zrList) const
{
    // A target that takes files would pass over, unsaid, every row without a copy.
    QList<QUrl> lUrls;
    for (const cClientProtocol::cDeviceFileInfo& lEntry : zrList.mFile)
    {
        const std::string lCopy =
            lEntry.mIsDir
                ? ""
                : mLocalCopies.Find(mIPAddressStr, AppendPathComponent(zrList.mDir, lEntry.mName),
                                    static_cast<uint64_t>(lEntry.mSize));
        if (lCopy.empty())
            return {};
        lUrls << QUrl::fromLocalFile(QString::fromStdString(lCopy));
    }
    return lUrls;
}

void Controller::EndRowsDrag()
{
    if (mpRowsDrag == nullptr)
        return;
    const bool lTaken = mpRowsDrag->mTaken;
    mpRowsDrag->deleteLater();
    mpRowsDrag = nullptr;
    if (lTaken)
        return;
    // The command keeps its own key when it has one; otherwise its button's letter.
    QKeySequence lKeys = mpUi->mpDownloadAction->shortcut();
    if (lKeys.isEmpty())
        lKeys = QKeySequence::mnemonic(mpUi->mpDownloadButton->text());
    SetStatusText(TranslateFormat("Controller", DRAG_NOT_TAKEN_FORMAT,
                                  mpUi->mpDownloadAction->iconText().toStdString().c_str(),
                                  lKeys.toString(QKeySequence::NativeText).toStdString().c_str()));
}

void Controller::AcceptDndExtract(const cRowsDrag* zpDrag, const std::string& zWhere)
{
    // One drop, one download: a call for an earlier drag, a second call, or one after another
    // form was taken, is not acted on.
    if (zpDrag != mpRowsDrag || mpRowsDrag->mTaken)
        return;
    mpRowsDrag->mTaken = true;
    std::string lFolder;
    const std::string lRefusal = GetDropTargetFolderRefusal(
        zWhere, QSysInfo::machineHostName().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString(), lFolder);
    // The target waits for the reply: whatever is shown or fetched comes after it.
    mpRowsDrag->AfterDrag(
        [this, lRefusal, lFolder]
        {
            if (!lRefusal.empty())
                MessageBox(TranslateText("Controller", DOWNLOAD_FAILED_TEXT), lRefusal, MESSAGE_OK);
            else
                namesOfPromisedFilesDroppedAtDestination(lFolder);
        });
}

char Controller::AcceptDirectSave(const std::string& zAnswer, const std::string& zName)
{
    // Asked before the drop, or by a target that named no place: nothing to do.
    if (zAnswer.empty())
        return DIRECT_SAVE_NOT_DONE;
    if (mpRowsDrag != nullptr)
        mpRowsDrag->mTaken = true;
    if (!IsConnected() || GetSelectedDownloadList().mFile.empty())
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
