// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte stream a device may send, in any state of the protocol client and cut into reads
// anywhere. After every call the client stays within its bounds: a known state, a reply buffer
// below the limit, no file open and no temporary file outside a download, progress from 0 to 1,
// a download that ends as done leaves a file of exactly the announced length, and an upload
// that ends as done has handed its command and the whole body to the transport.
//
// Input: byte 0 chooses the operation, byte 1 how the transport accepts what it is offered;
// then actions: 0 ProcessSend, 1 the owner withdraws the listing, 2 B a block of 65536 bytes B,
// N >= 3 the next N - 2 bytes as one read.
#include "protocol/ClientProtocol.h"
#include "support/TestHome.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

const size_t FUZZ_BIG_BLOCK = 65536;
const size_t FUZZ_UPLOAD_BYTES = 300000; // three pieces

enum eOperation
{
    OP_WELCOME,
    OP_DIR,
    OP_DIR_RECURSE,
    OP_DOWNLOAD,
    OP_UPLOAD,
    OP_MD,
    OP_DEL,
    OP_RENAME,
    OP_COUNT
};

enum eAccept
{
    ACCEPT_ALL,
    ACCEPT_NONE_UNTIL_PROCESS_SEND, // the first command stays pending for a while
    ACCEPT_SEVEN,                   // the transport takes a few bytes at a time
    ACCEPT_COUNT
};

void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
}

class cFuzzClient : public cClientProtocol
{
  public:
    int32_t SendBytes(const uint8_t*, int32_t zLength) override
    {
        int32_t lAccepted = zLength;
        if (mAccept == ACCEPT_NONE_UNTIL_PROCESS_SEND)
            lAccepted = 0;
        else if (mAccept == ACCEPT_SEVEN && zLength > 7)
        {
            lAccepted = 7;
            mTakesWholeBlocks = false;
        }
        mSent += static_cast<size_t>(lAccepted);
        return lAccepted;
    }

    int mAccept = ACCEPT_ALL;
    // Bytes the transport took; counted only while it takes whole blocks or nothing.
    size_t mSent = 0;
    bool mTakesWholeBlocks = true;
    // The body the operation sends after its command.
    size_t mBodyBytes = 0;
};

// A private folder for the downloads, with the upload's source beside it.
const std::string& GetFolder()
{
    static const std::string lFolder = []
    {
        // Inside the process's own test home, which goes when the process ends.
        const std::string lTemplate = MakeScratchFolder("replies");
        fs::create_directory(lTemplate + "/down");
        FILE* lpFile = std::fopen((lTemplate + "/upload.bin").c_str(), "wb");
        Require(lpFile != nullptr);
        const std::string lBytes(FUZZ_UPLOAD_BYTES, 'u');
        Require(std::fwrite(lBytes.data(), 1, lBytes.size(), lpFile) == lBytes.size());
        std::fclose(lpFile);
        return lTemplate;
    }();
    return lFolder;
}

std::string GetDownloadFolder()
{
    return GetFolder() + "/down";
}

bool HoldsTemporaryFile()
{
    for (const fs::directory_entry& lrEntry : fs::directory_iterator(GetDownloadFolder()))
        if (lrEntry.path().extension() == ".tmp")
            return true;
    return false;
}

void EmptyDownloadFolder()
{
    for (const fs::directory_entry& lrEntry : fs::directory_iterator(GetDownloadFolder()))
        fs::remove_all(lrEntry.path());
}

bool InDownload(int32_t zState)
{
    return zState == cClientProtocol::FTS_SEND_DOWNLOAD ||
           zState == cClientProtocol::FTS_DOWNLOADING;
}

void Start(cFuzzClient& zrClient, int zOperation, cClientProtocol::cDeviceDirList& zrList)
{
    zrClient.BeginSession();
    if (zOperation == OP_WELCOME)
        return;
    const std::string lWelcome = "<welcome>Name = \"Fuzz\" Version = \"1.10\" ID = \"F\"</welcome>";
    const int lAccept = zrClient.mAccept;
    zrClient.mAccept = ACCEPT_ALL;
    zrClient.ReceiveBytes(reinterpret_cast<const uint8_t*>(lWelcome.data()),
                          static_cast<int32_t>(lWelcome.size()));
    zrClient.mAccept = lAccept;
    Require(zrClient.mState == cClientProtocol::FTS_IDLE);
    switch (zOperation)
    {
    case OP_DIR:
        zrClient.GetDirectory("Music", &zrList);
        break;
    case OP_DIR_RECURSE:
        Require(zrClient.GetDirRecurseInfo("Music"));
        break;
    case OP_DOWNLOAD:
        Require(
            zrClient.DownloadFile(GetDownloadFolder() + "/take.wav", "Music", "take.wav").empty());
        break;
    case OP_UPLOAD:
        zrClient.mBodyBytes = FUZZ_UPLOAD_BYTES;
        Require(zrClient.UploadFile(GetFolder() + "/upload.bin", "Music", "up.bin").empty());
        break;
    case OP_MD:
        zrClient.MakeDirectory("Music/New");
        break;
    case OP_DEL:
        zrClient.Delete("Music/a.wav");
        break;
    default:
        zrClient.Rename("Music/a.wav", "Music/b.wav");
        break;
    }
}

// The first four bytes read in a download are its length, least significant byte first.
class cDownloadWatch
{
  public:
    void Read(int32_t zState, const uint8_t* zpData, size_t zCount)
    {
        if (zState == cClientProtocol::FTS_DOWNLOADING && mLength.size() < 4)
            mLength.append(reinterpret_cast<const char*>(zpData),
                           std::min(zCount, 4 - mLength.size()));
    }
    bool IsAnnounced() const { return mLength.size() == 4; }
    uint32_t GetLength() const
    {
        uint32_t lLength = 0;
        for (size_t lIndex = 0; lIndex < 4; ++lIndex)
            lLength |= static_cast<uint32_t>(static_cast<uint8_t>(mLength[lIndex])) << (8 * lIndex);
        return lLength;
    }

  private:
    std::string mLength;
};

// What must hold after every call.
void Check(cFuzzClient& zrClient, int32_t zStateBefore, const cDownloadWatch& zrWatch)
{
    Require(zrClient.mState >= cClientProtocol::FTS_IDLE &&
            zrClient.mState <= cClientProtocol::FTS_ERROR);
    Require(zrClient.mReplyBuffer.size() < cClientProtocol::PROTOCOL_REPLY_LIMIT);
    const float lProgress = zrClient.GetProgress();
    Require(lProgress >= 0.0f && lProgress <= 1.0f);
    // An upload keeps its source open while the body goes.
    const bool lInUpload = zrClient.mState == cClientProtocol::FTS_SEND_UPLOAD ||
                           zrClient.mState == cClientProtocol::FTS_UPLOADING;
    if (!InDownload(zrClient.mState))
    {
        Require(lInUpload || zrClient.mpFile == nullptr);
        Require(!HoldsTemporaryFile());
    }
    if (zrClient.mState == cClientProtocol::FTS_DOWNLOADING)
        Require(zrClient.mBytesReceived <= zrClient.mReceiveFileSize);
    if (zStateBefore == cClientProtocol::FTS_DOWNLOADING &&
        zrClient.mState == cClientProtocol::FTS_IDLE)
    {
        // Done: the whole announced length is in place, or nothing when none was announced.
        Require(zrWatch.IsAnnounced());
        std::error_code lError;
        const std::string lTarget = GetDownloadFolder() + "/take.wav";
        if (zrWatch.GetLength() == 0)
            Require(!fs::exists(lTarget, lError));
        else
            Require(fs::file_size(lTarget, lError) == zrWatch.GetLength() && !lError);
    }
    if (zrClient.mTakesWholeBlocks)
    {
        // The command goes once, the body once; an upload that is done went whole.
        const size_t lWhole = zrClient.mCommand.size() + zrClient.mBodyBytes;
        Require(zrClient.mSent <= lWhole);
        if (zStateBefore == cClientProtocol::FTS_UPLOADING &&
            zrClient.mState == cClientProtocol::FTS_IDLE)
            Require(zrClient.mSent == lWhole);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zpData, size_t zSize)
{
    if (zSize < 2)
        return 0;
    cFuzzClient lClient;
    cClientProtocol::cDeviceDirList lList;
    lClient.mAccept = zpData[1] % ACCEPT_COUNT;
    Start(lClient, zpData[0] % OP_COUNT, lList);
    cDownloadWatch lWatch;
    Check(lClient, lClient.mState, lWatch);

    size_t lOffset = 2;
    while (lOffset < zSize)
    {
        const uint8_t lAction = zpData[lOffset++];
        const int32_t lStateBefore = lClient.mState;
        if (lAction == 0)
        {
            if (lClient.mAccept == ACCEPT_NONE_UNTIL_PROCESS_SEND)
                lClient.mAccept = ACCEPT_ALL;
            lClient.ProcessSend();
        }
        else if (lAction == 1)
            lClient.ReleaseDirList();
        else if (lAction == 2)
        {
            const std::string lBlock(FUZZ_BIG_BLOCK,
                                     lOffset < zSize ? static_cast<char>(zpData[lOffset++]) : 'x');
            lWatch.Read(lClient.mState, reinterpret_cast<const uint8_t*>(lBlock.data()),
                        lBlock.size());
            lClient.ReceiveBytes(reinterpret_cast<const uint8_t*>(lBlock.data()),
                                 static_cast<int32_t>(lBlock.size()));
        }
        else
        {
            const size_t lCount = std::min(static_cast<size_t>(lAction - 2), zSize - lOffset);
            if (lCount == 0)
                break;
            lWatch.Read(lClient.mState, zpData + lOffset, lCount);
            lClient.ReceiveBytes(zpData + lOffset, static_cast<int32_t>(lCount));
            lOffset += lCount;
        }
        Check(lClient, lStateBefore, lWatch);
        // The owner forgets the listing once the client is done with it.
        if (lClient.mState == cClientProtocol::FTS_IDLE ||
            lClient.mState == cClientProtocol::FTS_ERROR)
            lClient.ReleaseDirList();
    }

    lClient.EndSession();
    Require(lClient.mState == cClientProtocol::FTS_IDLE);
    Require(lClient.mpFile == nullptr && lClient.mpSendBuffer == nullptr);
    Require(!HoldsTemporaryFile());
    EmptyDownloadFolder();
    return 0;
}
