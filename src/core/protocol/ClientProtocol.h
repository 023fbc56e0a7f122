// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "local/FileWriter.h"
#include "local/LocalFolder.h"
#include "local/Translation.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct sClientCommand;

// Client side of the device's file-server protocol. Runs one operation at a time through
// mState, each command as its row in ClientCommands.h has it; owns no socket: bytes leave through
// SendBytes, and the owner feeds every block it reads to ReceiveBytes and calls ProcessSend on
// every data-written report.
class cClientProtocol
{
  public:
    // One entry of a device folder.
    class cDeviceFileInfo
    {
      public:
        std::string mName;
        std::string mDate;
        bool mIsDir = false;
        // Bytes as listed: a file's size, past 4 GiB too. The download body's length has
        // 32 bits, so what a file may be downloaded at is decided from this before it is asked for.
        int64_t mSize = 0;
        int32_t mRights = 0;
    };

    // A device folder (relative to the protocol root, no leading or trailing "/") and its entries.
    class cDeviceDirList
    {
      public:
        std::string mDir;
        std::vector<cDeviceFileInfo> mFile;
        // The device said it left entries out (its last entry was of the type
        // PROTOCOL_OMITTED_TYPE, which is not kept in mFile); mLeftOut counts them, 0 when it
        // did not say how many.
        bool mIncomplete = false;
        uint64_t mLeftOut = 0;
    };

    static constexpr int32_t RIGHTS_CREATE = 1;
    static constexpr int32_t RIGHTS_DELETE = 2;
    static constexpr int32_t RIGHTS_READ_ONLY = 4;

    static constexpr int32_t FTS_IDLE = 0;
    static constexpr int32_t FTS_WAIT_WELCOME = 1;
    static constexpr int32_t FTS_SEND_DIR = 2;
    static constexpr int32_t FTS_WAIT_DIR = 3;
    static constexpr int32_t FTS_SEND_DIR_RECURSE = 4;
    static constexpr int32_t FTS_WAIT_DIR_RECURSE = 5;
    static constexpr int32_t FTS_SEND_UPLOAD = 6;
    static constexpr int32_t FTS_UPLOADING = 7;
    static constexpr int32_t FTS_SEND_DOWNLOAD = 8;
    static constexpr int32_t FTS_DOWNLOADING = 9;
    static constexpr int32_t FTS_SEND_MD = 10;
    static constexpr int32_t FTS_SEND_DEL = 11;
    static constexpr int32_t FTS_SEND_RENAME = 12;
    static constexpr int32_t FTS_ERROR = 13;

    // Reply text is refused once it reaches this length; the buffer always stays below it.
    static constexpr uint32_t PROTOCOL_REPLY_LIMIT = 524288;
    // A listing past the reply limit is read on to its end, unkept, so the session can go
    // on; a device that sends this much without ending it is given up on.
    static constexpr uint64_t PROTOCOL_DISCARD_LIMIT = 32 * uint64_t{PROTOCOL_REPLY_LIMIT};
    // The Type of the entry that ends a listing the device had to cut; its Name starts with
    // the number of entries left out.
    static constexpr const char* PROTOCOL_OMITTED_TYPE = "Omitted";
    static constexpr uint32_t PROTOCOL_UPLOAD_PIECE_SIZE = 131072;
    // From this size on uploads are refused.
    static constexpr uint32_t PROTOCOL_UPLOAD_SIZE_LIMIT = 268435456;
    static constexpr uint32_t PROTOCOL_DOWNLOAD_SIZE_LIMIT = 1073741824;

    cClientProtocol();
    cClientProtocol(const cClientProtocol&) = delete;
    cClientProtocol& operator=(const cClientProtocol&) = delete;

    // Hands bytes to the transport; answers how many it accepted. Never calls back into the client.
    virtual int32_t SendBytes(const uint8_t* zpData, int32_t zLength) = 0;
    virtual ~cClientProtocol();

    void ReceiveBytes(const uint8_t* zpData, int32_t zReceivedLength);
    void ProcessSend();
    bool SendCommand(const std::string& zText);
    void SetState(int32_t zState);

    void BeginSession();
    void EndSession();
    void EndOperation(bool zFailed);
    void SetError(const std::string& zText);

    // Each command answers "" when it has started, else why it was refused (nothing was sent,
    // and nothing is awaited).
    std::string Rename(const std::string& zFrom, const std::string& zTo);
    std::string Delete(const std::string& zPath);
    std::string MakeDirectory(const std::string& zPath);
    std::string GetDirectory(const std::string& zPath, cDeviceDirList* zpDirList);
    // The list GetDirectory filled is the caller's again: a late reply no longer writes to it.
    void ReleaseDirList() { mpDirList = nullptr; }
    bool GetDirRecurseInfo(const std::string& zPath);
    std::string DownloadFile(const std::string& zLocalPath, const std::string& zDeviceFolder,
                             const std::string& zFileName);
    // The same into the folder a walk holds open: the file is made, and placed, by its local
    // name relative to that folder, wherever the folder's path leads meanwhile.
    std::string DownloadFile(const cLocalFolder& zrFolder, const std::string& zLocalName,
                             const std::string& zDeviceFolder, const std::string& zFileName);
    // A file listed with no bytes comes as length 0, as "no such file" does: the owner, who
    // knows the listing, has it made empty after that download, placed as any other. 0, or
    // the local failure (then also in mDownloadLocalErrno and mDownloadLocalError).
    int SaveEmptyDownload(const cLocalFolder& zrFolder, const std::string& zLocalName);
    std::string UploadFile(const std::string& zLocalPath, const std::string& zDeviceFolder,
                           const std::string& zFileName);
    float GetProgress();
    bool SupportsDirRecurse() const;
    // The downloads that follow are hashed while they are written (SHA-256), or no longer.
    void SetDownloadDigest(bool zOn) { mDigestDownloads = zOn; }
    // The SHA-256 (hex) of the bytes of the file the last download placed; "" when it was not
    // hashed or nothing was placed.
    const std::string& GetDownloadDigest() const { return mDownloadDigest; }

    bool GetAttribute(const std::string& zText, const char* zpKey, std::string& zrValue) const;
    bool GetAttributeInt(const std::string& zText, const char* zpKey, int32_t& zrValue) const;
    // For byte counts: 64 bits, held at the ends of that range.
    bool GetAttributeLong(const std::string& zText, const char* zpKey, int64_t& zrValue) const;
    bool ParseWelcomeReply();
    bool ParseDirReply();
    bool ParseDirRecurseReply();
    int32_t ParseRights(const std::string& zText) const;
    bool WriteReceivedData(const uint8_t* zpData, int32_t zLength);

    // Device path of a folder: the root folder, "/", then the folder.
    std::string MakeDevicePath(const std::string& zPath) const;
    // Device path of a file in a folder.
    std::string MakeDeviceFilePath(const std::string& zFolder, const std::string& zFileName) const;
    // Commands carry paths unescaped, so a path holding '"', '<', '>' or a control character
    // could change what the device does: such a path is never put into a command. "" when the
    // path (relative to the root) may be sent; otherwise the text that names it and the
    // character, e.g. "Music/a<b - name holds '<', which cannot be sent to the device".
    static std::string GetUnsendableRefusal(const std::string& zPath);
    // "" when a file listed with zListedSize bytes can be downloaded; otherwise the text that
    // names it (zPath), its size and the limit. Such a file is never asked for: the device
    // would send more than a download may take, or, from 4 GiB on, nothing at all.
    static std::string GetDownloadSizeRefusal(const std::string& zPath, int64_t zListedSize);
    // Why nothing of the folder zFolder (relative to the root) can be had: its listing does
    // not fit in a reply, whole or cut by the device.
    static std::string GetListingTooLongText(const std::string& zFolder);

    static constexpr const char* PROTOCOL_BUSY_TEXT =
        QT_TRANSLATE_NOOP("ClientProtocol", "Waiting for operation to finish");

    int32_t mState;
    // The upload's source.
    FILE* mpFile;
    // The download's temporary file.
    cFileWriter mDownloadFile;
    uint8_t* mpSendBuffer;
    uint32_t mBytesSent;
    uint32_t mSendFileSize;
    uint32_t mBytesReceived;
    uint32_t mReceiveFileSize;
    std::string mReplyBuffer;
    std::string mCommand;
    std::string mTempFilePath;
    std::string mLocalFilePath;
    std::string mRootFolder;
    std::string mDirPath;
    cDeviceDirList* mpDirList;
    int64_t mDirRecurseSize;
    int32_t mDirRecurseNumFiles;
    int32_t mDirRights;
    std::string mLastError;
    // Why the last listing was refused although the session goes on (a listing too long to
    // take); "" otherwise. Emptied when a listing starts.
    std::string mListingRefusal;
    // The device answered the last download with length 0: it sent no file (it has none by
    // that name, or cannot describe one of 4 GiB or more in the 32-bit length).
    bool mDownloadArrivedEmpty = false;
    // The length of the body the last download placed (which may not be the length listed).
    uint32_t mDownloadArrivedBytes = 0;
    // The local side of the last download failed: the file could not be made, written or put
    // in place. The errno and its text with the local path. The body is still read to its end,
    // so the session goes on: the client ends FTS_IDLE, nothing of the file is kept.
    int mDownloadLocalErrno = 0;
    std::string mDownloadLocalError;
    float mProgress;
    int32_t mServerVersion;
    std::string mServerVersionText;
    std::string mServerName;
    std::string mServerID;
    // The peer answered the session's start, but not with a welcome this client can read; the
    // client waits in FTS_ERROR with no text, as for any malformed reply. Until the next session.
    bool mWelcomeRefused = false;

  private:
    // How much of the front of mReplyBuffer is known to hold no closing tag.
    size_t mReplySearched = 0;
    // The command whose reply, past the reply limit, is being read to its closing tag and
    // dropped (nullptr when none is): the bytes so far, and the last few, where the tag may
    // have begun.
    const sClientCommand* mpDiscarding = nullptr;
    uint64_t mDiscardedBytes = 0;
    std::string mDiscardTail;
    // The part of the upload source in mpSendBuffer: its offset in the file and its length.
    uint32_t mSendBufferStart = 0;
    uint32_t mSendBufferFill = 0;
    // The folder of the running download, held open, and the names in it.
    cLocalFolder mDownloadFolder;
    std::string mLocalFileName;
    std::string mTempFileName;
    // The mode a new file gets in that folder.
    mode_t mNewFileMode = 0;
    bool mDigestDownloads = false;
    std::string mDownloadDigest;

    void ResetCounters();
    // "" when a command may start now (the last one's counters are cleared then); otherwise
    // the text that refuses it.
    std::string CheckCommandStart();
    // Sends the command with its key-value pairs, as far as the transport takes it now.
    void StartCommand(const sClientCommand& zrCommand, const std::string& zPairs);
    // Del and md: a command that names one folder or file by its Path.
    std::string StartPathCommand(const sClientCommand& zrCommand, const std::string& zPath);
    // Empty when a transfer of the file may start now, with its device path in zrDevicePath;
    // otherwise the text that refuses it.
    std::string CheckTransferStart(const std::string& zDeviceFolder, const std::string& zFileName,
                                   std::string& zrDevicePath);
    bool CutReplyElement(const sClientCommand& zrCommand, bool zBodyOnly, std::string& zrElement);
    // Text for the command whose reply is awaited (nullptr while none is).
    void ReceiveReplyBytes(const uint8_t* zpData, int32_t zLength, const sClientCommand* zpAwaited);
    // Whether the closing tag is in the buffer; searches only what earlier calls have not.
    bool FindClosingTag(std::string_view zTag, size_t zOldLength);
    // The listing passed the reply limit: what mReplyBuffer holds and the bytes that did not fit
    // are dropped, and so is all that follows up to the listing's end.
    void StartDiscardingListing(const sClientCommand& zrCommand, const uint8_t* zpRest,
                                size_t zLength);
    void DiscardListingBytes(const uint8_t* zpData, size_t zLength);
    void ReceiveDownloadBytes(const uint8_t* zpData, int32_t zLength);
    int32_t TakeDownloadLength(const uint8_t* zpData, int32_t zLength);
    // 0 when the temporary file is the target now; otherwise the errno.
    int PlaceDownloadedFile();
    int OpenDownloadTempFile(const cLocalFolder& zrFolder, const std::string& zLocalName);
    // The text of a local failure of the download, with the target's path.
    std::string DescribeDownloadFailure(int zError) const;
    // Records the failure, and lets the rest of the body pass into nothing.
    void FailDownloadLocally(int zError);
    void RemoveDownloadTempFile();
    void SendUploadPiece();
    // Reads on so that the piece of zPiece bytes from mBytesSent is in mpSendBuffer; false
    // when the source gave fewer bytes.
    bool FillSendBuffer(uint32_t zPiece);
};
