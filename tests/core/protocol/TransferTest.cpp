// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"

#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using cClient = cClientProtocol;

const std::string TEN_BYTES = "0123456789";
const size_t PIECE_BYTES = 256 * 1024;

// The write calls this process has made so far, as the kernel counts them; -1 when it does not.
long long CountWriteCalls()
{
    std::ifstream lIo("/proc/self/io");
    std::string lKey;
    long long lValue = 0;
    while (lIo >> lKey >> lValue)
        if (lKey == "syscw:")
            return lValue;
    return -1;
}

class ProtocolDownload : public testing::Test
{
  protected:
    void SetUp() override
    {
        mClient.Connect();
        mFolder = MakeScratchFolder("download");
        mTarget = mFolder + "/take.wav";
    }
    void TearDown() override { mClient.EndSession(); }

    void Start()
    {
        ASSERT_EQ(mClient.DownloadFile(mTarget, "Music", "take.wav"), "");
        ASSERT_EQ(mClient.mState, cClient::FTS_DOWNLOADING);
    }

    cRecordingClient mClient;
    std::string mFolder;
    std::string mTarget;
};

struct cSplitCase
{
    std::vector<size_t> mPieces;
    std::string mSurplus;
};

// However the transport splits the length and the body, the file is the body: nothing past
// the announced length reaches it.
TEST_F(ProtocolDownload, BodyInAnySplitEndsWithTheFileInPlace)
{
    const std::vector<cSplitCase> lCases = {
        {{14}, ""},        {{4, 3, 7}, ""},   {{1, 1, 1, 1, 10}, ""}, {{2, 2, 10}, ""},
        {{3, 11}, ""},     {{5, 9}, ""},      {{20}, "surplus"},      {{4, 10, 7}, "surplus"},
        {{13, 8}, "more"}, {{1, 19}, "<dir>"}};
    for (const cSplitCase& lCase : lCases)
    {
        SCOPED_TRACE(testing::PrintToString(lCase.mPieces));
        WriteTestFile(mTarget, "old content");
        Start();
        mClient.FeedPieces(MakeDownloadBody(TEN_BYTES) + lCase.mSurplus, lCase.mPieces);
        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(ReadTestFile(mTarget), TEN_BYTES);
        EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});
        EXPECT_FALSE(mClient.mDownloadFile.IsOpen());
        EXPECT_EQ(mClient.mTempFilePath, "");
    }
}

// Asked for, the digest is of the bytes placed; a download that placed nothing has none.
TEST_F(ProtocolDownload, DigestIsOfThePlacedFileWhenAskedFor)
{
    Start();
    mClient.Feed(MakeDownloadBody(TEN_BYTES));
    EXPECT_EQ(mClient.GetDownloadDigest(), "");

    mClient.SetDownloadDigest(true);
    Start();
    mClient.FeedPieces(MakeDownloadBody(TEN_BYTES), {6, 8});
    EXPECT_EQ(ReadTestFile(mTarget), TEN_BYTES);
    EXPECT_EQ(mClient.GetDownloadDigest(),
              "84d89877f0d4041efb6bf91a16f0248f2fd573e6af05c19f96bedb9f882f7882");

    Start();
    mClient.Feed(MakeDownloadBody(TEN_BYTES).substr(0, 9));
    mClient.EndSession();
    EXPECT_EQ(mClient.GetDownloadDigest(), "");
}

TEST_F(ProtocolDownload, ProgressFollowsTheBodyAndKeepsItsLastValue)
{
    Start();
    const std::string lBody = MakeDownloadBody(TEN_BYTES);
    mClient.Feed(lBody.substr(0, 4));
    EXPECT_FLOAT_EQ(mClient.GetProgress(), 0.0f);
    mClient.Feed(lBody.substr(4, 3));
    EXPECT_FLOAT_EQ(mClient.GetProgress(), 0.3f);
    mClient.Feed(lBody.substr(7));
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_FLOAT_EQ(mClient.GetProgress(), 0.3f);
}

TEST_F(ProtocolDownload, ReplacesTheOldFileOnlyWhenTheWholeBodyHasArrived)
{
    WriteTestFile(mTarget, "old content");
    Start();
    EXPECT_TRUE(PathExists(mTarget + ".tmp"));
    mClient.Feed(MakeDownloadBody(TEN_BYTES).substr(0, 9));
    EXPECT_EQ(ReadTestFile(mTarget), "old content");
    mClient.Feed(TEN_BYTES.substr(5));
    EXPECT_EQ(ReadTestFile(mTarget), TEN_BYTES);
}

TEST_F(ProtocolDownload, EndingTheSessionMidwayKeepsTheOldFileAndRemovesTheTemporaryFile)
{
    WriteTestFile(mTarget, "old content");
    Start();
    mClient.Feed(MakeDownloadBody(TEN_BYTES).substr(0, 9));
    mClient.EndSession();
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(ReadTestFile(mTarget), "old content");
    EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});
}

// A zero length means no such file: nothing is made, the old file stays, and bytes that
// follow it are written nowhere.
// A file of the user's that carries the temporary name is neither emptied nor replaced, and a
// link planted there is not followed.
TEST_F(ProtocolDownload, TakenTemporaryNamesAreLeftAlone)
{
    const std::string lOutside = MakeScratchFolder("outside") + "/precious";
    WriteTestFile(lOutside, "precious");
    WriteTestFile(mTarget + ".tmp", "user file");
    ASSERT_EQ(symlink(lOutside.c_str(), (mTarget + ".1.tmp").c_str()), 0);

    Start();
    EXPECT_EQ(mClient.mTempFilePath, mTarget + ".2.tmp");
    mClient.Feed(MakeDownloadBody(TEN_BYTES));
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(ReadTestFile(mTarget), TEN_BYTES);
    EXPECT_EQ(ReadTestFile(mTarget + ".tmp"), "user file");
    EXPECT_EQ(ReadTestFile(lOutside), "precious");
    EXPECT_EQ(ListFolder(mFolder),
              (std::vector<std::string>{"take.wav", "take.wav.1.tmp", "take.wav.tmp"}));
}

// Length 0 ends without a file, and says so: the owner knows whether bytes were listed.
TEST_F(ProtocolDownload, ZeroLengthEndsWithoutAFile)
{
    for (const std::string lAfter : {"", "stray bytes"})
    {
        SCOPED_TRACE(lAfter);
        Start();
        mClient.Feed(MakeLengthBytes(0) + lAfter);
        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(mClient.mLastError, "");
        EXPECT_TRUE(mClient.mDownloadArrivedEmpty);
        EXPECT_TRUE(ListFolder(mFolder).empty());
        // The next download that brings a body is not taken for an empty one.
        Start();
        mClient.Feed(MakeDownloadBody(TEN_BYTES));
        EXPECT_FALSE(mClient.mDownloadArrivedEmpty);
        unlink(mTarget.c_str());

        WriteTestFile(mTarget, "old content");
        Start();
        mClient.FeedPieces(MakeLengthBytes(0) + lAfter, {2, 2});
        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(ReadTestFile(mTarget), "old content");
        EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});
        unlink(mTarget.c_str());
    }
}

TEST_F(ProtocolDownload, LengthLimitIsOneGibibyte)
{
    Start();
    mClient.Feed(MakeLengthBytes(1073741824) + "abc");
    EXPECT_EQ(mClient.mState, cClient::FTS_DOWNLOADING);
    EXPECT_EQ(mClient.mReceiveFileSize, 1073741824u);
    mClient.EndSession();
    EXPECT_TRUE(ListFolder(mFolder).empty());

    for (const uint32_t lLength : {1073741825u, 0xFFFFFFFFu})
    {
        mClient.BeginSession();
        mClient.Feed(MakeWelcome("Dev", "1.10", "ID"));
        Start();
        mClient.FeedPieces(MakeLengthBytes(lLength) + "abc", {1, 3});
        EXPECT_EQ(mClient.mState, cClient::FTS_ERROR);
        EXPECT_EQ(mClient.mLastError,
                  mTarget + " too large to download (downloads can be at most 1.1 GB)");
        EXPECT_TRUE(ListFolder(mFolder).empty());
        mClient.EndSession();
    }
}

// A file listed past the limit is never asked for: the device would send more than a
// download may take, or from 4 GiB on, nothing.
TEST(ProtocolDownloadLimit, ListedSizePastOneGibibyteIsRefusedWithTheLimit)
{
    const std::string lLimit = ", downloads can be at most 1.1 GB";
    const std::vector<std::pair<int64_t, std::string>> lCases = {
        {0, ""},
        {-1, ""},
        {1073741824, ""},
        {1073741825, "Music/big.bin - too large to download: 1.1 GB" + lLimit},
        {3221225472, "Music/big.bin - too large to download: 3.2 GB" + lLimit},
        {4294967296, "Music/big.bin - too large to download: 4.3 GB" + lLimit},
        {4831838208, "Music/big.bin - too large to download: 4.8 GB" + lLimit},
    };
    for (const auto& lCase : lCases)
    {
        SCOPED_TRACE(lCase.first);
        EXPECT_EQ(cClient::GetDownloadSizeRefusal("Music/big.bin", lCase.first), lCase.second);
    }
}

// The name goes into the sentence whole, whatever bytes it holds: a NUL would end a format,
// and a % would be read as one.
TEST(ProtocolDownloadLimit, TheNameInTheRefusalIsKeptWhole)
{
    const std::string lName("50% %s\0x.bin", 12);
    EXPECT_EQ(cClient::GetDownloadSizeRefusal(lName, 1073741825),
              lName + " - too large to download: 1.1 GB, downloads can be at most 1.1 GB");
}

// A folder at the target path is never replaced: nothing is asked for when it stands there
// at the start; one that appears during the body fails that file alone, the session goes on.
TEST_F(ProtocolDownload, TargetThatIsAFolderFailsAndRemovesTheTemporaryFile)
{
    const std::string lFolderText = mTarget + " - is a folder, the file was not saved";
    ASSERT_EQ(mkdir(mTarget.c_str(), 0700), 0);
    WriteTestFile(mTarget + "/inside.txt", "kept");
    EXPECT_EQ(mClient.DownloadFile(mTarget, "Music", "take.wav"), lFolderText);
    EXPECT_TRUE(mClient.mOffered.empty());
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(ReadTestFile(mTarget + "/inside.txt"), "kept");
    EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});

    ASSERT_EQ(unlink((mTarget + "/inside.txt").c_str()), 0);
    ASSERT_EQ(rmdir(mTarget.c_str()), 0);
    Start();
    ASSERT_EQ(mkdir(mTarget.c_str(), 0700), 0);
    mClient.Feed(MakeDownloadBody(TEN_BYTES));
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(mClient.mDownloadLocalError, lFolderText);
    EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});
}

TEST_F(ProtocolDownload, TemporaryFileThatCannotBeCreatedRefusesTheDownload)
{
    EXPECT_EQ(mClient.DownloadFile(mFolder + "/missing/take.wav", "", "take.wav"),
              mFolder + "/missing/take.wav: No such file or directory");
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(mClient.mTempFilePath, "");
    EXPECT_FALSE(mClient.mDownloadFile.IsOpen());
    EXPECT_TRUE(mClient.mOffered.empty());
}

// Writes that fall short, at once or only when the last gathered bytes go out, fail the
// download with the cause and keep the old file; the rest of the body is read, not taken for
// a reply, so the session stays.
TEST_F(ProtocolDownload, WriteFailureFailsAndKeepsTheOldFile)
{
    for (const size_t lSize : {size_t{10}, size_t{1} << 20})
    {
        SCOPED_TRACE(lSize);
        WriteTestFile(mTarget, "old content");
        Start();
        const std::string lContent(lSize, 'd');
        {
            cFileSizeLimit lLimit(4);
            ASSERT_TRUE(lLimit.IsInForce());
            mClient.Feed(MakeDownloadBody(lContent));
        }

        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(mClient.mLastError, "");
        EXPECT_EQ(mClient.mDownloadLocalErrno, EFBIG);
        EXPECT_EQ(mClient.mDownloadLocalError, mTarget + ": File too large");
        EXPECT_EQ(ReadTestFile(mTarget), "old content");
        EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"take.wav"});
    }
}

// However the socket cuts the body, the file gets it in whole writes of 256 KiB and one for the
// rest: a write of more makes the kernel take large page-cache blocks, slow where free memory
// goes back to a virtual machine's host; a write of less costs calls.
TEST_F(ProtocolDownload, BodyReachesTheFileInWritesOf256KiB)
{
    if (CountWriteCalls() < 0)
        GTEST_SKIP() << "the system does not count write calls";
    std::string lContent(4 * PIECE_BYTES + 1000, '\0');
    for (size_t lIndex = 0; lIndex < lContent.size(); ++lIndex)
        lContent[lIndex] = static_cast<char>(lIndex * 131 >> 5);
    const std::vector<std::vector<size_t>> lSplits = {
        {lContent.size() + 4},
        {5, 100},
        {4, PIECE_BYTES, PIECE_BYTES},
        {3 * PIECE_BYTES + 7},
        {4 + PIECE_BYTES - 1, 2, PIECE_BYTES - 1, 65536, 1400, 2 * 1024 * 1024}};
    for (const std::vector<size_t>& lSplit : lSplits)
    {
        SCOPED_TRACE(testing::PrintToString(lSplit));
        Start();
        const std::string lBody = MakeDownloadBody(lContent);
        const long long lBefore = CountWriteCalls();
        mClient.FeedPieces(lBody, lSplit);
        EXPECT_EQ(CountWriteCalls() - lBefore, 5);
        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_TRUE(ReadTestFile(mTarget) == lContent);
    }
}

TEST_F(ProtocolDownload, WriteReceivedDataWritesNothingBeforeTheLengthNorPastIt)
{
    Start();
    const uint8_t lBytes[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_TRUE(mClient.WriteReceivedData(lBytes, 0));
    EXPECT_FALSE(mClient.WriteReceivedData(lBytes, 6));
    EXPECT_EQ(mClient.mBytesReceived, 0u);
    mClient.Feed(MakeLengthBytes(4));
    EXPECT_TRUE(mClient.WriteReceivedData(lBytes, 6));
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(ReadTestFile(mTarget), "abcd");
}

class ProtocolUpload : public testing::Test
{
  protected:
    void SetUp() override
    {
        mClient.Connect();
        mFolder = MakeScratchFolder("upload");
        mSource = mFolder + "/source.bin";
    }
    void TearDown() override { mClient.EndSession(); }

    static std::string MakeContent(size_t zSize)
    {
        std::string lContent(zSize, '\0');
        for (size_t lIndex = 0; lIndex < zSize; ++lIndex)
            lContent[lIndex] = static_cast<char>((lIndex * 7919) >> 3);
        return lContent;
    }

    cRecordingClient mClient;
    std::string mFolder;
    std::string mSource;
};

// The command goes first; each piece leaves on the write report of the one before it.
TEST_F(ProtocolUpload, BodyLeavesIn128KiBPiecesOnePerWriteReport)
{
    const std::string lContent = MakeContent(2 * 131072 + 100);
    WriteTestFile(mSource, lContent);
    ASSERT_EQ(mClient.UploadFile(mSource, "Music", "take.wav"), "");
    ASSERT_EQ(mClient.mOffered.size(), 1u);
    EXPECT_EQ(mClient.mOffered[0],
              "<cmd upload>Name = \"User/Music/take.wav\" Length = \"262244\"</cmd>");
    EXPECT_EQ(mClient.mState, cClient::FTS_UPLOADING);
    EXPECT_FLOAT_EQ(mClient.GetProgress(), 0.0f);

    const std::vector<size_t> lPieces = {131072, 131072, 100};
    for (size_t lIndex = 0; lIndex < lPieces.size(); ++lIndex)
    {
        EXPECT_EQ(mClient.mState, cClient::FTS_UPLOADING);
        mClient.ProcessSend();
        ASSERT_EQ(mClient.mOffered.size(), lIndex + 2);
        EXPECT_EQ(mClient.mOffered.back().size(), lPieces[lIndex]);
        if (lIndex == 0)
        {
            EXPECT_FLOAT_EQ(mClient.GetProgress(), 131072.0f / 262244.0f);
        }
    }
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(mClient.mpSendBuffer, nullptr);
    // Ended: the last value computed during the transfer stays.
    EXPECT_FLOAT_EQ(mClient.GetProgress(), 131072.0f / 262244.0f);
    EXPECT_EQ(mClient.GetAcceptedText().substr(mClient.mOffered[0].size()), lContent);
    mClient.ProcessSend();
    EXPECT_EQ(mClient.mOffered.size(), 4u);
}

TEST_F(ProtocolUpload, TransportTakingPartsOfPiecesStillSendsTheWholeFileOnce)
{
    const std::string lContent = MakeContent(300000);
    WriteTestFile(mSource, lContent);
    mClient.mAcceptLimit = 50000;
    ASSERT_EQ(mClient.UploadFile(mSource, "", "big.bin"), "");
    ASSERT_EQ(mClient.mState, cClient::FTS_UPLOADING);
    for (int lCall = 0; lCall < 20 && mClient.mState == cClient::FTS_UPLOADING; ++lCall)
    {
        mClient.ProcessSend();
        EXPECT_LE(mClient.mOffered.back().size(), 131072u);
    }
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(mClient.mOffered.size(), 1u + 6u);
    EXPECT_EQ(mClient.GetAcceptedText().substr(mClient.mAccepted[0].size()), lContent);
}

TEST_F(ProtocolUpload, SourcesThatCannotBeSentAreRefusedBeforeAnythingIsSent)
{
    const std::string lEmpty = mFolder + "/empty.bin";
    const std::string lTooLarge = mFolder + "/large.bin";
    WriteTestFile(lEmpty, "");
    WriteTestFile(lTooLarge, "");
    ASSERT_EQ(truncate(lTooLarge.c_str(), 268435456), 0);
    const std::vector<std::pair<std::string, std::string>> lCases = {
        {lEmpty, "File zero size"},
        {lTooLarge, "File too large: 268.4 MB, uploads must be smaller than 268.4 MB"},
        {mFolder + "/missing.bin", mFolder + "/missing.bin: No such file or directory"},
    };
    for (const auto& lCase : lCases)
    {
        SCOPED_TRACE(lCase.first);
        EXPECT_EQ(mClient.UploadFile(lCase.first, "", "x.bin"), lCase.second);
        EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(mClient.mpFile, nullptr);
        EXPECT_EQ(mClient.mpSendBuffer, nullptr);
        EXPECT_TRUE(mClient.mOffered.empty());
    }
}

TEST_F(ProtocolUpload, LargestAcceptedSourceIsOneByteBelow256MiB)
{
    WriteTestFile(mSource, "");
    ASSERT_EQ(truncate(mSource.c_str(), 268435455), 0);
    ASSERT_EQ(mClient.UploadFile(mSource, "", "x.bin"), "");
    EXPECT_EQ(mClient.mOffered[0],
              "<cmd upload>Name = \"User/x.bin\" Length = \"268435455\"</cmd>");
    EXPECT_EQ(mClient.mSendFileSize, 268435455u);
    mClient.EndSession();
    EXPECT_EQ(mClient.mpSendBuffer, nullptr);
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
}

// The source is read as the body goes: a file cut short under the upload fails it with a
// text, since the device would wait for bytes that never come.
TEST_F(ProtocolUpload, SourceCutShortWhileSendingFailsTheTransfer)
{
    const std::string lContent = MakeContent(3 * 131072);
    WriteTestFile(mSource, lContent);
    ASSERT_EQ(mClient.UploadFile(mSource, "", "x.bin"), "");
    mClient.ProcessSend();
    ASSERT_EQ(mClient.mState, cClient::FTS_UPLOADING);
    ASSERT_EQ(truncate(mSource.c_str(), 131072 + 10), 0);
    mClient.ProcessSend();
    EXPECT_EQ(mClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(mClient.mLastError, mSource + " - failed to read file while sending it");
    EXPECT_EQ(mClient.mpFile, nullptr);
    EXPECT_EQ(mClient.mpSendBuffer, nullptr);
    // Only the first piece left; nothing of the short second one.
    EXPECT_EQ(mClient.GetAcceptedText().substr(mClient.mOffered[0].size()),
              lContent.substr(0, 131072));
}

TEST_F(ProtocolUpload, EndingTheSessionMidwayStopsTheBody)
{
    WriteTestFile(mSource, MakeContent(400000));
    ASSERT_EQ(mClient.UploadFile(mSource, "", "x.bin"), "");
    mClient.ProcessSend();
    mClient.EndSession();
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(mClient.mpSendBuffer, nullptr);
    mClient.ProcessSend();
    EXPECT_EQ(mClient.mOffered.size(), 2u);
}
} // namespace
