#include "protocol/ClientProtocol.h"

#include "local/Assert.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"

#include <climits>

cClientProtocol::cClientProtocol()
    : mState(FTS_IDLE), mpFile(nullptr), mpSendBuffer(nullptr), mBytesSent(0), mSendFileSize(0),
      mBytesReceived(0), mReceiveFileSize(0), mRootFolder("User"), mpDirList(nullptr),
      mDirRecurseSize(0), mDirRecurseNumFiles(0), mDirRights(0), mProgress(0), mServerVersion(0)
{
}

cClientProtocol::~cClientProtocol()
{
    // The owner ends the session first; this only guards against a leaked file or buffer.
    EndOperation(true);
}

void cClientProtocol::ResetCounters()
{
    mBytesSent = 0;
    mSendFileSize = 0;
    mBytesReceived = 0;
    mReceiveFileSize = 0;
}

bool cClientProtocol::SendCommand(const std::string& zText)
{
    if (zText.empty())
        return true;
    if (zText.size() > static_cast<size_t>(INT32_MAX))
        return false;
    const int32_t lLength = static_cast<int32_t>(zText.size());
    return SendBytes(reinterpret_cast<const uint8_t*>(zText.data()), lLength) == lLength;
}

void cClientProtocol::SetState(int32_t zState)
{
    mState = zState;
    ProcessSend();
}

void cClientProtocol::ProcessSend()
{
    switch (mState)
    {
    case FTS_SEND_DIR:
        if (SendCommand(mCommand))
            mState = FTS_WAIT_DIR;
        break;
    case FTS_SEND_DIR_RECURSE:
        if (SendCommand(mCommand))
            mState = FTS_WAIT_DIR_RECURSE;
        break;
    case FTS_SEND_UPLOAD:
        // The body's first piece leaves on the next call, when the command has been written.
        if (SendCommand(mCommand))
            mState = FTS_UPLOADING;
        break;
    case FTS_SEND_DOWNLOAD:
        if (SendCommand(mCommand))
        {
            // The body follows the command: nothing that came before it belongs to it.
            mReplyBuffer.clear();
            mState = FTS_DOWNLOADING;
        }
        break;
    case FTS_SEND_MD:
    case FTS_SEND_DEL:
    case FTS_SEND_RENAME:
        // The device answers none of these.
        if (SendCommand(mCommand))
            mState = FTS_IDLE;
        break;
    case FTS_UPLOADING:
        SendUploadPiece();
        break;
    default:
        break;
    }
}

void cClientProtocol::BeginSession()
{
    QB_ASSERT(mState == FTS_IDLE);
    QB_ASSERT(mpFile == NULL);
    ResetCounters();
    mReplyBuffer.clear();
    mLastError.clear();
    mState = FTS_WAIT_WELCOME;
}

void cClientProtocol::EndSession()
{
    EndOperation(true);
}

void cClientProtocol::EndOperation(bool zFailed)
{
    ResetCounters();
    mReplyBuffer.clear();
    mDirPath.clear();
    mpDirList = nullptr;
    delete[] mpSendBuffer;
    mpSendBuffer = nullptr;
    // A download that cannot be placed keeps its temporary file until the removal below.
    if (!zFailed && !mTempFilePath.empty())
        PlaceDownloadedFile();
    if (mpFile != nullptr)
    {
        std::fclose(mpFile);
        mpFile = nullptr;
    }
    if (!mTempFilePath.empty())
        DeleteLocalPath(mTempFilePath);
    mTempFilePath.clear();
    mState = FTS_IDLE;
}

void cClientProtocol::SetError(const std::string& zText)
{
    mLastError = zText;
    EndOperation(true);
    mState = FTS_ERROR;
}

std::string cClientProtocol::MakeDevicePath(const std::string& zPath) const
{
    return AppendPathComponent(mRootFolder, zPath);
}

std::string cClientProtocol::MakeDeviceFilePath(const std::string& zFolder,
                                                const std::string& zFileName) const
{
    return AppendPathComponent(MakeDevicePath(zFolder), zFileName);
}

bool cClientProtocol::IsSendablePath(const std::string& zPath)
{
    for (const char lChar : zPath)
    {
        const unsigned char lByte = static_cast<unsigned char>(lChar);
        if (lByte < 0x20 || lByte == 0x7F || lChar == '"' || lChar == '<' || lChar == '>')
            return false;
    }
    return true;
}

void cClientProtocol::StartCommand(int32_t zPendingState, const std::string& zCommand)
{
    ResetCounters();
    mReplyBuffer.clear();
    mCommand = zCommand;
    SetState(zPendingState);
}

void cClientProtocol::Rename(const std::string& zFrom, const std::string& zTo)
{
    if (mState != FTS_IDLE)
        return;
    QB_ASSERT(mpFile == NULL);
    const std::string lFrom = MakeDevicePath(zFrom);
    const std::string lTo = MakeDevicePath(zTo);
    if (!IsSendablePath(lFrom) || !IsSendablePath(lTo))
        return;
    StartCommand(FTS_SEND_RENAME, StringFormat("<cmd rename>From = \"%s\" To = \"%s\"</cmd>",
                                               lFrom.c_str(), lTo.c_str()));
}

void cClientProtocol::StartPathCommand(int32_t zPendingState, const char* zpCommandName,
                                       const std::string& zPath)
{
    if (mState != FTS_IDLE)
        return;
    QB_ASSERT(mpFile == NULL);
    const std::string lPath = MakeDevicePath(zPath);
    if (!IsSendablePath(lPath))
        return;
    StartCommand(zPendingState,
                 StringFormat("<cmd %s>Path = \"%s\"</cmd>", zpCommandName, lPath.c_str()));
}

void cClientProtocol::Delete(const std::string& zPath)
{
    StartPathCommand(FTS_SEND_DEL, "del", zPath);
}

void cClientProtocol::MakeDirectory(const std::string& zPath)
{
    StartPathCommand(FTS_SEND_MD, "md", zPath);
}

void cClientProtocol::GetDirectory(const std::string& zPath, cDeviceDirList* zpDirList)
{
    if (mState != FTS_IDLE)
        return;
    QB_ASSERT(mpFile == NULL);
    QB_ASSERT(zpDirList != NULL);
    const std::string lPath = MakeDevicePath(zPath);
    if (!IsSendablePath(lPath))
        return;
    mDirPath = zPath;
    mpDirList = zpDirList;
    // Emptied now, so a listing that fails leaves it empty.
    mpDirList->mDir.clear();
    mpDirList->mFile.clear();
    StartCommand(FTS_SEND_DIR, StringFormat("<cmd dir>Path = \"%s\"</cmd>", lPath.c_str()));
}

bool cClientProtocol::GetDirRecurseInfo(const std::string& zPath)
{
    // The dir_recurse command exists from server version 1.10 on.
    if (mState != FTS_IDLE || mServerVersion < 110)
        return false;
    QB_ASSERT(mpFile == NULL);
    const std::string lPath = MakeDevicePath(zPath);
    if (!IsSendablePath(lPath))
        return false;
    mDirRecurseSize = 0;
    mDirRecurseNumFiles = 0;
    StartCommand(FTS_SEND_DIR_RECURSE,
                 StringFormat("<cmd dir_recurse>Path = \"%s\"</cmd>", lPath.c_str()));
    return true;
}

bool cClientProtocol::SupportsDirRecurse() const
{
    return mServerVersion > 109;
}
