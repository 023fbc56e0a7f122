// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ClientProtocol.h"

#include "local/Assert.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "protocol/ClientCommands.h"

#include <climits>

// Starts and ends operations with the device, one at a time, through mState. A command method
// checks that the client is idle and that its paths can be sent, then StartCommand stores the text
// and enters the send state. ProcessSend moves on to the row's wait state once the transport has
// taken the text; until then the owner has to call it again. EndOperation is the common way back
// to FTS_IDLE and gives up files, buffer and list, while SetError runs it and then leaves the
// client in FTS_ERROR, where commands are refused as busy.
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
    mSendBufferStart = 0;
    mSendBufferFill = 0;
    mpDiscarding = nullptr;
    mDiscardedBytes = 0;
    mDiscardTail.clear();
}

bool cClientProtocol::SendCommand(const std::string& zText)
{
    if (zText.empty())
        return true;
    // SendBytes counts in 32 bits, so a longer text would not survive the cast below.
    if (zText.size() > static_cast<size_t>(INT32_MAX))
        return false;
    const int32_t lLength = static_cast<int32_t>(zText.size());
    // The transport has to take a command whole or not at all: after a short count ProcessSend
    // keeps the send state and offers the full text again.
    return SendBytes(reinterpret_cast<const uint8_t*>(zText.data()), lLength) == lLength;
}

void cClientProtocol::SetState(int32_t zState)
{
    mState = zState;
    ProcessSend();
}

void cClientProtocol::ProcessSend()
{
    if (mState == FTS_UPLOADING)
    {
        SendUploadPiece();
        return;
    }
    // A command's text leaves whole or not at all; an upload's first piece follows on the
    // next call, once the text has been written.
    const sClientCommand* lpCommand = FindSendingCommand(mState);
    // Idle and waiting states have no sending row, so a data-written report that comes then
    // changes nothing.
    if (lpCommand == nullptr || !SendCommand(mCommand))
        return;
    if (lpCommand->mBodyReply)
        mReplyBuffer.clear();
    // For md, del and rename this is FTS_IDLE, so the client may be idle again before the method
    // that started the command returns.
    mState = lpCommand->mWaitState;
}

void cClientProtocol::BeginSession()
{
    QB_ASSERT(mState == FTS_IDLE);
    QB_ASSERT(mpFile == NULL);
    ResetCounters();
    mReplyBuffer.clear();
    mLastError.clear();
    mListingRefusal.clear();
    mWelcomeRefused = false;
    mState = GetClientCommand(CLIENT_WELCOME).mWaitState;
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
    // The list belongs to the caller; only the pointer is dropped.
    mpDirList = nullptr;
    delete[] mpSendBuffer;
    // SetError followed by EndSession or the destructor comes through here twice, so the pointer
    // must not keep the freed buffer.
    mpSendBuffer = nullptr;
    // A download that cannot be placed keeps its temporary file until the removal below.
    if (!zFailed && !mTempFilePath.empty())
        PlaceDownloadedFile();
    if (mpFile != nullptr)
    {
        std::fclose(mpFile);
        mpFile = nullptr;
    }
    mDownloadFile.Close();
    RemoveDownloadTempFile();
    mState = FTS_IDLE;
}

void cClientProtocol::SetError(const std::string& zText)
{
    mLastError = zText;
    EndOperation(true);
    // Set last, because EndOperation ends in FTS_IDLE.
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

// Stops at the first byte that cannot be sent, so the text names one even if the path holds
// several. A carriage return has no wording of its own and is named as the byte 0x0D.
std::string cClientProtocol::GetUnsendableRefusal(const std::string& zPath)
{
    for (const char lChar : zPath)
    {
        // Where char is signed, the bytes of accented UTF-8 names are negative (0xC3 is -61) and
        // would pass for control characters below 0x20; as unsigned, 195, they are let through.
        const unsigned char lByte = static_cast<unsigned char>(lChar);
        std::string lHeld;
        if (lChar == '"' || lChar == '<' || lChar == '>')
            lHeld = StringFormat("'%c'", lChar);
        else if (lChar == '\n')
            lHeld =
                TranslateText("ClientProtocol", QT_TRANSLATE_NOOP("ClientProtocol", "a line feed"));
        else if (lChar == '\t')
            lHeld = TranslateText("ClientProtocol", QT_TRANSLATE_NOOP("ClientProtocol", "a tab"));
        else if (lByte == 0x1B)
            lHeld = TranslateText("ClientProtocol",
                                  QT_TRANSLATE_NOOP("ClientProtocol", "an escape character"));
        else if (lByte < 0x20 || lByte == 0x7F)
            lHeld = TranslateFormat("ClientProtocol",
                                    QT_TRANSLATE_NOOP("ClientProtocol", "the byte 0x%02X"), lByte);
        else
            continue;
        // The path may hold the very byte that a format would end at: it goes in whole.
        return TranslateNamed("ClientProtocol",
                              QT_TRANSLATE_NOOP("ClientProtocol", "%s - name holds %s, which "
                                                                  "cannot be sent to the device"),
                              zPath, lHeld);
    }
    return "";
}

std::string cClientProtocol::CheckCommandStart()
{
    if (mState != FTS_IDLE)
        return TranslateText("ClientProtocol", PROTOCOL_BUSY_TEXT);
    QB_ASSERT(mpFile == NULL);
    // Reached only when idle, since a running transfer still needs its counters.
    ResetCounters();
    return "";
}

void cClientProtocol::StartCommand(const sClientCommand& zrCommand, const std::string& zPairs)
{
    mReplyBuffer.clear();
    mCommand = StringFormat("<cmd %s>", zrCommand.mpName) + zPairs + "</cmd>";
    // Tries to send at once, so mCommand must be complete by now; if the transport refuses, a
    // later ProcessSend sends it from there.
    SetState(zrCommand.mSendState);
}

std::string cClientProtocol::Rename(const std::string& zFrom, const std::string& zTo)
{
    std::string lRefusal = CheckCommandStart();
    // The first refusal is kept, so when both paths are bad the text names the old one.
    for (const std::string* lpPath : {&zFrom, &zTo})
        if (lRefusal.empty())
            lRefusal = GetUnsendableRefusal(*lpPath);
    if (!lRefusal.empty())
        return lRefusal;
    StartCommand(GetClientCommand(CLIENT_RENAME),
                 StringFormat("From = \"%s\" To = \"%s\"", MakeDevicePath(zFrom).c_str(),
                              MakeDevicePath(zTo).c_str()));
    return "";
}

std::string cClientProtocol::StartPathCommand(const sClientCommand& zrCommand,
                                              const std::string& zPath)
{
    std::string lRefusal = CheckCommandStart();
    if (lRefusal.empty())
        lRefusal = GetUnsendableRefusal(zPath);
    if (!lRefusal.empty())
        return lRefusal;
    // With the root folder User, the path Music leaves as User/Music. The check above saw only the
    // relative path, not the root.
    StartCommand(zrCommand, StringFormat("Path = \"%s\"", MakeDevicePath(zPath).c_str()));
    return "";
}

std::string cClientProtocol::Delete(const std::string& zPath)
{
    return StartPathCommand(GetClientCommand(CLIENT_DEL), zPath);
}

std::string cClientProtocol::MakeDirectory(const std::string& zPath)
{
    return StartPathCommand(GetClientCommand(CLIENT_MD), zPath);
}

std::string cClientProtocol::GetDirectory(const std::string& zPath, cDeviceDirList* zpDirList)
{
    const std::string lBusy = CheckCommandStart();
    // Must come before anything is changed, as a listing still running uses mDirPath and
    // mpDirList.
    if (!lBusy.empty())
        return lBusy;
    QB_ASSERT(zpDirList != NULL);
    mListingRefusal.clear();
    const std::string lRefusal = GetUnsendableRefusal(zPath);
    // A refused path leaves the caller's list as it was; it is emptied only once the request is
    // sure to start.
    if (!lRefusal.empty())
        return lRefusal;
    mDirPath = zPath;
    // Kept until the operation ends or ReleaseDirList is called, so the caller's list has to live
    // that long.
    mpDirList = zpDirList;
    // Emptied now, so a listing that fails leaves it empty.
    mpDirList->mDir.clear();
    mpDirList->mFile.clear();
    mpDirList->mIncomplete = false;
    mpDirList->mLeftOut = 0;
    StartCommand(GetClientCommand(CLIENT_DIR),
                 StringFormat("Path = \"%s\"", MakeDevicePath(zPath).c_str()));
    return "";
}

bool cClientProtocol::GetDirRecurseInfo(const std::string& zPath)
{
    // Refusals come back as a bare false, without a text. The version is tested first, so with a
    // server that is too old not even the counters are reset.
    if (!SupportsDirRecurse() || !CheckCommandStart().empty() ||
        !GetUnsendableRefusal(zPath).empty())
        return false;
    // Cleared after the checks, so a refused call keeps the totals of the one before.
    mDirRecurseSize = 0;
    mDirRecurseNumFiles = 0;
    StartCommand(GetClientCommand(CLIENT_DIR_RECURSE),
                 StringFormat("Path = \"%s\"", MakeDevicePath(zPath).c_str()));
    return true;
}

bool cClientProtocol::SupportsDirRecurse() const
{
    // The row says 110, so a server version of 109 is refused and 110 is enough; the 0 set by the
    // constructor counts as unsupported.
    return mServerVersion >= GetClientCommand(CLIENT_DIR_RECURSE).mSinceVersion;
}
