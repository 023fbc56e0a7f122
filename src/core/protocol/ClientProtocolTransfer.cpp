// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ClientProtocol.h"

#include "local/Assert.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "protocol/ClientCommands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Runs file uploads and downloads for the client protocol, from the checks before a command is
// sent to the moment the file is in place. A download is written to a temporary file in a held
// folder and renamed onto its target once the announced number of bytes has arrived; an upload
// passes through one buffer, piece by piece. The starting methods return an empty text on success
// and a message to show otherwise. After a local disk failure, mDownloadLocalErrno stays set while
// the rest of the body is counted but not stored, so that those bytes are not taken for a reply.
const char* const TRANSFER_OPEN_TEXT = QT_TRANSLATE_NOOP("ClientProtocol", "Could not open file");
// QT_TRANSLATE_NOOP only marks these texts for extraction; the lookup happens at run time, when
// they go through the Translate functions with the same "ClientProtocol" context.
const char* const TRANSFER_ZERO_SIZE_TEXT = QT_TRANSLATE_NOOP("ClientProtocol", "File zero size");
const char* const TRANSFER_TOO_LARGE_TEXT = QT_TRANSLATE_NOOP("ClientProtocol", "File too large");
const char* const TRANSFER_UPLOAD_LIMIT_FORMAT =
    QT_TRANSLATE_NOOP("ClientProtocol", "File too large: %s, uploads must be smaller than %s");
const char* const TRANSFER_DOWNLOAD_LIMIT_FORMAT =
    QT_TRANSLATE_NOOP("ClientProtocol", "%s - too large to download: %s, %s");
// Not a message of its own: DescribeDownloadLimit fills in the size, and the resulting phrase goes
// into the last placeholder of the two download size messages.
const char* const TRANSFER_DOWNLOAD_LIMIT_TEXT =
    QT_TRANSLATE_NOOP("ClientProtocol", "downloads can be at most %s");
const char* const TRANSFER_READ_TEXT = QT_TRANSLATE_NOOP("ClientProtocol", "Couldn't read file");
const char* const TRANSFER_DOWNLOAD_TOO_LARGE_TEXT =
    QT_TRANSLATE_NOOP("ClientProtocol", "%s too large to download (%s)");
const char* const TRANSFER_READ_FAILED_TEXT =
    QT_TRANSLATE_NOOP("ClientProtocol", "%s - failed to read file while sending it");
const char* const TRANSFER_FOLDER_TEXT =
    QT_TRANSLATE_NOOP("ClientProtocol", "%s - is a folder, the file was not saved");
const size_t TRANSFER_LENGTH_BYTES = 4;

// The size of an open file by seeking to its end; -1 when the position cannot be read.
long FindFileSize(FILE* zpFile)
{
    if (std::fseek(zpFile, 0, SEEK_END) != 0)
        return -1;
    const long lSize = std::ftell(zpFile);
    // The seek back matters as much as the size: the first fread of an upload must start at byte
    // 0.
    if (std::fseek(zpFile, 0, SEEK_SET) != 0)
        return -1;
    return lSize;
}

// An upload source that cannot be read, told from errno with its path when there is one.
std::string DescribeUploadReadFailure(const std::string& zPath, int zError, const char* zpText)
{
    // Zero means that errno told nothing, as when a file simply ends early, so the general text is
    // used instead of a system error.
    if (zError != 0)
        return DescribeLocalFailure(zPath, zError);
    return TranslateText("ClientProtocol", zpText);
}

float ClampProgress(float zProgress)
{
    return std::min(1.0f, std::max(0.0f, zProgress));
}

std::string DescribeDownloadLimit()
{
    return TranslateFormat("ClientProtocol", TRANSFER_DOWNLOAD_LIMIT_TEXT,
                           FormatFileSize(cClientProtocol::PROTOCOL_DOWNLOAD_SIZE_LIMIT).c_str());
}
} // namespace

std::string cClientProtocol::GetDownloadSizeRefusal(const std::string& zPath, int64_t zListedSize)
{
    // The limit itself is still allowed, as in TakeDownloadLength, whereas an upload must stay
    // below its own limit. This check works on the size from a listing; the length the device
    // later announces is checked separately.
    if (zListedSize <= static_cast<int64_t>(PROTOCOL_DOWNLOAD_SIZE_LIMIT))
        return "";
    return TranslateNamed("ClientProtocol", TRANSFER_DOWNLOAD_LIMIT_FORMAT, zPath,
                          FormatFileSize(zListedSize), DescribeDownloadLimit());
}

// The common gate of uploads and downloads: an empty result means go ahead. zrDevicePath stays
// untouched when the session is busy, but it is filled even when the name is then refused as
// unsendable.
std::string cClientProtocol::CheckTransferStart(const std::string& zDeviceFolder,
                                                const std::string& zFileName,
                                                std::string& zrDevicePath)
{
    const std::string lBusy = CheckCommandStart();
    if (!lBusy.empty())
        return lBusy;
    QB_ASSERT(!mDownloadFile.IsOpen());
    zrDevicePath = MakeDeviceFilePath(zDeviceFolder, zFileName);
    return GetUnsendableRefusal(AppendPathComponent(zDeviceFolder, zFileName));
}

std::string cClientProtocol::DownloadFile(const std::string& zLocalPath,
                                          const std::string& zDeviceFolder,
                                          const std::string& zFileName)
{
    std::string lDevicePath;
    // Checked here as well as in the overload called below, so that a refused start neither opens
    // the folder nor overwrites the recorded error of an earlier download.
    const std::string lRefusal = CheckTransferStart(zDeviceFolder, zFileName, lDevicePath);
    if (!lRefusal.empty())
        return lRefusal;
    cLocalFolder lFolder;
    const std::string lParent = GetParentFolder(zLocalPath);
    // A bare file name has no parent part, so an empty parent means the current folder.
    const int lError = lFolder.OpenPath(lParent.empty() ? "." : lParent);
    if (lError != 0)
    {
        mDownloadLocalErrno = lError;
        mDownloadLocalError.clear();
        return DescribeLocalFailure(zLocalPath, lError);
    }
    // lFolder closes on return while the download goes on; this works because OpenDownloadTempFile
    // duplicates the folder into mDownloadFolder.
    return DownloadFile(lFolder, GetLastPathComponent(zLocalPath), zDeviceFolder, zFileName);
}

std::string cClientProtocol::DownloadFile(const cLocalFolder& zrFolder,
                                          const std::string& zLocalName,
                                          const std::string& zDeviceFolder,
                                          const std::string& zFileName)
{
    std::string lDevicePath;
    const std::string lRefusal = CheckTransferStart(zDeviceFolder, zFileName, lDevicePath);
    if (!lRefusal.empty())
        return lRefusal;

    // The results of the previous download are cleared only after the start was accepted, so a
    // refused start leaves them readable.
    mLocalFilePath = zrFolder.GetPathOf(zLocalName);
    mDownloadArrivedEmpty = false;
    mDownloadArrivedBytes = 0;
    mDownloadLocalErrno = 0;
    mDownloadLocalError.clear();
    // Created before anything is sent.
    const int lError = OpenDownloadTempFile(zrFolder, zLocalName);
    if (lError != 0)
    {
        // A failure to start is told by the returned text and the errno; mDownloadLocalError stays
        // empty, since it is for failures found after that point.
        mDownloadLocalErrno = lError;
        return DescribeDownloadFailure(lError);
    }
    StartCommand(GetClientCommand(CLIENT_DOWNLOAD),
                 StringFormat("Name = \"%s\"", lDevicePath.c_str()));
    return "";
}

// Returns 0 or an errno value. On success the temporary file is open and mDownloadFolder,
// mTempFileName and mLocalFileName are set for PlaceDownloadedFile, which needs all three.
int cClientProtocol::OpenDownloadTempFile(const cLocalFolder& zrFolder,
                                          const std::string& zLocalName)
{
    mDownloadDigest.clear();
    // Nothing is fetched that could not be placed.
    if (zrFolder.Inspect(zLocalName) == cLocalFolder::ENTRY_FOLDER)
        return EISDIR;
    // Tested up front because the rename to this name comes last, after the whole body has been
    // transferred.
    if (zLocalName.size() > zrFolder.GetNameMax())
        return ENAMETOOLONG;
    // The download holds its own handle on the folder, so it does not depend on how long the
    // caller keeps zrFolder open.
    int lError = mDownloadFolder.Duplicate(zrFolder);
    if (lError != 0)
        return lError;
    const int lFile = mDownloadFolder.CreateTempFile(zLocalName, mTempFileName, mNewFileMode);
    if (lFile < 0)
    {
        // Saved before the cleanup, whose own calls may change errno.
        lError = errno;
        RemoveDownloadTempFile();
        return lError;
    }
    mDownloadFile.Open(lFile, mDigestDownloads);
    mLocalFileName = zLocalName;
    mTempFilePath = mDownloadFolder.GetPathOf(mTempFileName);
    return 0;
}

// Creates an empty local file without any command to the device. It takes the same temporary file
// and rename as a real download, so the folder check, the file mode and the error handling are the
// same. Returns 0 or the errno value that was also recorded.
int cClientProtocol::SaveEmptyDownload(const cLocalFolder& zrFolder, const std::string& zLocalName)
{
    mLocalFilePath = zrFolder.GetPathOf(zLocalName);
    int lError = OpenDownloadTempFile(zrFolder, zLocalName);
    if (lError == 0)
        lError = PlaceDownloadedFile();
    if (lError != 0)
        FailDownloadLocally(lError);
    return lError;
}

std::string cClientProtocol::DescribeDownloadFailure(int zError) const
{
    // EISDIR comes from the explicit folder checks before and after the transfer, and gets a text
    // saying that the file was not saved.
    if (zError == EISDIR)
        return TranslateNamed("ClientProtocol", TRANSFER_FOLDER_TEXT, mLocalFilePath);
    return DescribeLocalFailure(mLocalFilePath, zError);
}

// Records the failure and drops the temporary file, but does not end the operation. During a
// transfer the remaining body bytes are still on their way, and WriteReceivedData ends the
// operation once they have been counted.
void cClientProtocol::FailDownloadLocally(int zError)
{
    mDownloadLocalErrno = zError;
    mDownloadLocalError = DescribeDownloadFailure(zError);
    mDownloadFile.Close();
    RemoveDownloadTempFile();
}

void cClientProtocol::RemoveDownloadTempFile()
{
    // By name in the held folder: it goes even when the folder was moved or renamed meanwhile.
    if (!mTempFileName.empty())
        mDownloadFolder.RemoveFile(mTempFileName);
    // An empty name means there is nothing to remove, so a second call does not try to delete the
    // file again.
    mTempFileName.clear();
    mTempFilePath.clear();
    mDownloadFolder.Close();
}

std::string cClientProtocol::UploadFile(const std::string& zLocalPath,
                                        const std::string& zDeviceFolder,
                                        const std::string& zFileName)
{
    std::string lDevicePath;
    const std::string lRefusal = CheckTransferStart(zDeviceFolder, zFileName, lDevicePath);
    if (!lRefusal.empty())
        return lRefusal;

    mTempFilePath.clear();
    mLocalFilePath = zLocalPath;
    // Cleared so that a value left by some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    mpFile = OpenLocalFile(zLocalPath, "rb");
    if (mpFile == nullptr)
        return DescribeUploadReadFailure(zLocalPath, errno, TRANSFER_OPEN_TEXT);
    const long lSize = FindFileSize(mpFile);
    // Accepts sizes from 1 to one below the limit. The test for zero or less comes first because
    // -1 from FindFileSize would turn into a huge number in the unsigned comparison.
    if (lSize <= 0 || static_cast<unsigned long>(lSize) >= PROTOCOL_UPLOAD_SIZE_LIMIT)
    {
        std::fclose(mpFile);
        mpFile = nullptr;
        if (lSize > 0)
            return TranslateFormat("ClientProtocol", TRANSFER_UPLOAD_LIMIT_FORMAT,
                                   FormatFileSize(lSize).c_str(),
                                   FormatFileSize(PROTOCOL_UPLOAD_SIZE_LIMIT).c_str());
        // A size of -1 also ends here and gets the too-large text; only an exact 0 is reported as
        // an empty file.
        return TranslateText("ClientProtocol",
                             lSize == 0 ? TRANSFER_ZERO_SIZE_TEXT : TRANSFER_TOO_LARGE_TEXT);
    }
    QB_ASSERT(mpSendBuffer == NULL);
    // The body is read one piece at a time as the socket drains, so memory stays flat.
    mpSendBuffer = new (std::nothrow) uint8_t[PROTOCOL_UPLOAD_PIECE_SIZE];
    if (mpSendBuffer == nullptr)
    {
        std::fclose(mpFile);
        mpFile = nullptr;
        return TranslateText("ClientProtocol", TRANSFER_TOO_LARGE_TEXT);
    }
    mSendFileSize = static_cast<uint32_t>(lSize);
    // A source that cannot be read at all is refused before anything is sent.
    errno = 0;
    // Reads the first piece, which then waits in the buffer: the first SendUploadPiece finds it
    // there and does not read again. mBytesSent, mSendBufferStart and mSendBufferFill must be 0 at
    // this point.
    if (!FillSendBuffer(std::min(mSendFileSize, PROTOCOL_UPLOAD_PIECE_SIZE)))
    {
        // ferror separates a real read error from a file that ended early, for which errno means
        // nothing. Both are read before EndOperation, while the file is still at hand.
        const int lError = std::ferror(mpFile) != 0 ? errno : 0;
        EndOperation(true);
        return DescribeUploadReadFailure(zLocalPath, lError, TRANSFER_READ_TEXT);
    }
    StartCommand(GetClientCommand(CLIENT_UPLOAD),
                 StringFormat("Name = \"%s\" Length = \"%d\"", lDevicePath.c_str(),
                              static_cast<int>(mSendFileSize)));
    return "";
}

// Makes zPiece bytes from mBytesSent on available, and returns false when the file gives fewer.
// mBytesSent must lie within the held range, and zPiece must not exceed
// PROTOCOL_UPLOAD_PIECE_SIZE, the size of the buffer. The file position has to match the end of
// the held range, so nothing else may seek in mpFile during an upload.
bool cClientProtocol::FillSendBuffer(uint32_t zPiece)
{
    // The buffer holds the file from mSendBufferStart on; the piece from mBytesSent must be in it.
    const uint32_t lHeldEnd = mSendBufferStart + mSendBufferFill;
    if (mBytesSent + zPiece <= lHeldEnd)
        return true;
    // Bytes the socket did not accept are moved to the front and only the gap is read. With 100
    // bytes held from 0, 60 sent and a piece of 100 wanted, 40 are kept, the start becomes 60 and
    // 60 more are read.
    const uint32_t lKept = lHeldEnd - mBytesSent;
    // memmove, not memcpy, because the two ranges overlap when more than half of the buffer is
    // kept.
    std::memmove(mpSendBuffer, mpSendBuffer + (mBytesSent - mSendBufferStart), lKept);
    mSendBufferStart = mBytesSent;
    mSendBufferFill = lKept;
    const size_t lWanted = zPiece - lKept;
    const size_t lRead = std::fread(mpSendBuffer + lKept, 1, lWanted, mpFile);
    mSendBufferFill += static_cast<uint32_t>(lRead);
    return lRead == lWanted;
}

void cClientProtocol::SendUploadPiece()
{
    // The last piece is shorter: with 250 bytes to send, 200 sent and pieces of 100, it is 50.
    const uint32_t lPiece = std::min(mSendFileSize - mBytesSent, PROTOCOL_UPLOAD_PIECE_SIZE);
    if (lPiece > 0 && mpSendBuffer != nullptr)
    {
        // The file shrank or failed under the upload: the device would wait for bytes that
        // never come, so the transfer fails and the connection goes.
        errno = 0;
        if (!FillSendBuffer(lPiece))
        {
            const int lError = std::ferror(mpFile) != 0 ? errno : 0;
            SetError(lError != 0 ? DescribeLocalFailure(mLocalFilePath, lError)
                                 : TranslateNamed("ClientProtocol", TRANSFER_READ_FAILED_TEXT,
                                                  mLocalFilePath));
            return;
        }
        const int32_t lAccepted =
            SendBytes(mpSendBuffer + (mBytesSent - mSendBufferStart), static_cast<int32_t>(lPiece));
        // Only accepted bytes count, so a partly accepted or refused piece is offered again from
        // the right offset on the next call. The cap keeps mBytesSent from passing mSendFileSize,
        // which would make the subtraction above wrap.
        if (lAccepted > 0)
            mBytesSent += std::min(static_cast<uint32_t>(lAccepted), lPiece);
    }
    // Complete for the client once the last piece is queued: the device sends no answer.
    if (mBytesSent >= mSendFileSize)
        EndOperation(false);
}

// Takes a download's stream in whatever portions it arrives: four length bytes, the body, then
// anything behind it. If one read brings the last length byte, a body of 5 and 4 bytes more, lUsed
// goes from 1 to 6 and the last 4 go back to ReceiveBytes.
void cClientProtocol::ReceiveDownloadBytes(const uint8_t* zpData, int32_t zLength)
{
    int32_t lUsed = 0;
    if (mReceiveFileSize == 0)
    {
        lUsed = TakeDownloadLength(zpData, zLength);
        // The state is tested too because TakeDownloadLength may have ended the operation, for a
        // zero or too large length. mReceiveFileSize is then still 0, but the bytes that follow
        // must not be dropped here.
        if (mState == FTS_DOWNLOADING && mReceiveFileSize == 0)
            return; // the length is still incomplete
    }
    if (mState == FTS_DOWNLOADING && lUsed < zLength)
    {
        const uint32_t lWanted = mReceiveFileSize - mBytesReceived;
        const int32_t lCount =
            static_cast<int32_t>(std::min(static_cast<uint32_t>(zLength - lUsed), lWanted));
        // A local failure still takes the body's bytes: they are no reply.
        WriteReceivedData(zpData + lUsed, lCount);
        lUsed += lCount;
    }
    // Bytes past the body are no part of the file: they arrive as after the download ended.
    if (lUsed < zLength)
        ReceiveBytes(zpData + lUsed, zLength - lUsed);
}

// Returns how many bytes it used, at most 4. The reply buffer must hold fewer than 4 bytes on
// entry, or the subtraction below would wrap.
int32_t cClientProtocol::TakeDownloadLength(const uint8_t* zpData, int32_t zLength)
{
    // The transport may split the 4 length bytes: they gather in the (otherwise unused) reply
    // buffer until all have come.
    const size_t lTake =
        std::min(TRANSFER_LENGTH_BYTES - mReplyBuffer.size(), static_cast<size_t>(zLength));
    mReplyBuffer.append(reinterpret_cast<const char*>(zpData), lTake);
    if (mReplyBuffer.size() < TRANSFER_LENGTH_BYTES)
        return static_cast<int32_t>(lTake);

    const uint8_t* lpBytes = reinterpret_cast<const uint8_t*>(mReplyBuffer.data());
    // The lowest byte comes first, whatever the byte order of this machine: the bytes 0, 16, 0, 0
    // give 16 * 256 = 4096.
    const uint32_t lLength =
        static_cast<uint32_t>(lpBytes[0]) | (static_cast<uint32_t>(lpBytes[1]) << 8) |
        (static_cast<uint32_t>(lpBytes[2]) << 16) | (static_cast<uint32_t>(lpBytes[3]) << 24);
    // Emptied before the operation ends, so the length bytes are not taken for the start of the
    // next reply.
    mReplyBuffer.clear();
    if (lLength == 0)
    {
        // No file: nothing is made, an existing target stays. The owner knows whether the
        // listing promised bytes.
        mDownloadArrivedEmpty = true;
        EndOperation(true);
    }
    else if (lLength > PROTOCOL_DOWNLOAD_SIZE_LIMIT)
        SetError(TranslateNamed("ClientProtocol", TRANSFER_DOWNLOAD_TOO_LARGE_TEXT, mLocalFilePath,
                                DescribeDownloadLimit()));
    else
        mReceiveFileSize = lLength;
    return static_cast<int32_t>(lTake);
}

// Stores body bytes and finishes the download with the last one. Returns false when the data was
// not expected or a local failure has occurred, even though the bytes were counted.
bool cClientProtocol::WriteReceivedData(const uint8_t* zpData, int32_t zLength)
{
    if (zLength < 1)
        return true;
    // Nothing is written before the length is known, nor past it; after a local failure the
    // rest of the body passes into nothing.
    const bool lFailedHere = mDownloadLocalErrno != 0;
    if ((!mDownloadFile.IsOpen() && !lFailedHere) || mReceiveFileSize == 0)
        return false;
    const uint32_t lCount =
        std::min(static_cast<uint32_t>(zLength), mReceiveFileSize - mBytesReceived);
    // Counted before the write and regardless of its result: the end of the body in the stream is
    // found by this count alone.
    mBytesReceived += lCount;
    if (mDownloadFile.IsOpen())
    {
        const int lError = mDownloadFile.Write(zpData, lCount);
        if (lError != 0)
            FailDownloadLocally(lError);
    }
    if (mBytesReceived < mReceiveFileSize)
        return mDownloadLocalErrno == 0;
    // Closed by FailDownloadLocally if an earlier or the current write failed, in which case there
    // is nothing to place.
    if (mDownloadFile.IsOpen())
    {
        const int lError = PlaceDownloadedFile();
        if (lError != 0)
            FailDownloadLocally(lError);
    }
    const bool lPlaced = mDownloadLocalErrno == 0;
    if (lPlaced)
        mDownloadArrivedBytes = mBytesReceived;
    EndOperation(!lPlaced);
    return lPlaced;
}

// Moves the finished temporary file onto its target and returns 0 or an errno value. On failure
// the temporary name and the folder are left as they are, because the caller's FailDownloadLocally
// needs them to remove the file.
int cClientProtocol::PlaceDownloadedFile()
{
    if (mDownloadFile.IsOpen())
    {
        // The last bytes gathered meet a full disk only here.
        const int lError = mDownloadFile.Finish();
        if (lError != 0)
            return lError;
    }
    // A replaced file keeps its mode: a read-only copy stays read-only.
    struct stat lOld;
    // Looked up again because a folder of that name may have appeared during the transfer. lOld is
    // used only when a file was found.
    const cLocalFolder::eEntry lOldEntry = mDownloadFolder.Inspect(mLocalFileName, &lOld);
    if (lOldEntry == cLocalFolder::ENTRY_FOLDER)
        return EISDIR;
    // The mask keeps the permission, set-id and sticky bits and drops the file type. The mode is
    // set before the rename, so the file never stands under its final name with the wrong one.
    const mode_t lMode =
        lOldEntry == cLocalFolder::ENTRY_FILE ? lOld.st_mode & 07777 : mNewFileMode;
    int lError = mDownloadFolder.SetMode(mTempFileName, lMode);
    // rename replaces the old file in one step: it is never lost when the move fails.
    if (lError == 0)
        lError = mDownloadFolder.Replace(mTempFileName, mLocalFileName);
    if (lError != 0)
        return lError;
    mDownloadDigest = mDownloadFile.GetDigest();
    // After the rename the temporary name no longer exists; clearing it keeps a later
    // RemoveDownloadTempFile from trying to delete it.
    mTempFileName.clear();
    mTempFilePath.clear();
    mDownloadFolder.Close();
    return 0;
}

float cClientProtocol::GetProgress()
{
    // The value is worked out only during a transfer; in other states the last one is returned
    // again. A download stays at 0 until its length is known, and 50 of 200 bytes give 0.25.
    if (mState == FTS_UPLOADING)
        mProgress = (mSendFileSize == 0)
                        ? 0.0f
                        : static_cast<float>(mBytesSent) / static_cast<float>(mSendFileSize);
    else if (mState == FTS_DOWNLOADING)
        mProgress = (mReceiveFileSize == 0)
                        ? 0.0f
                        : static_cast<float>(mBytesReceived) / static_cast<float>(mReceiveFileSize);
    mProgress = ClampProgress(mProgress);
    return mProgress;
}
