// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"

#include "local/LocalFiles.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{
using cClient = cClientProtocol;

// Device bytes rich in the protocol's own tokens, so that tags, quotes and lengths meet the
// parsers in every order and split at every point.
std::string MakeHostileBlock(std::mt19937& zrRandom)
{
    // Zero bytes need the explicit length 4: built from a bare literal, that string would end at
    // its first NUL and hold nothing. Tokens and raw bytes are mixed so that a block can look like
    // a valid reply for a while and then break off anywhere.
    static const std::vector<std::string> sTokens = {"<welcome>",
                                                     "</welcome>",
                                                     "<dir>",
                                                     "</dir>",
                                                     "<dir_recurse>",
                                                     "</dir_recurse>",
                                                     "\"",
                                                     "<",
                                                     ">",
                                                     " = ",
                                                     "Name",
                                                     "Size",
                                                     "Rights",
                                                     "Type",
                                                     "Dir",
                                                     "Version",
                                                     "NumFiles",
                                                     "cdr",
                                                     "99999999999",
                                                     "-1",
                                                     std::string("\0\0\0\0", 4),
                                                     "\xff\xff\xff\xff",
                                                     "\x10\0\0\0"};
    std::string lBlock;
    // No entry in the table is empty, so a block has at least one byte. The longest token has 14
    // characters, which keeps the mixed part to 400 * 14 = 5600 bytes at most.
    const size_t lParts = std::uniform_int_distribution<size_t>(1, 400)(zrRandom);
    for (size_t lPart = 0; lPart < lParts; ++lPart)
    {
        // About one part in three is a raw byte. It is drawn as an int because the standard
        // distribution is not defined for character types.
        if (std::uniform_int_distribution<int>(0, 2)(zrRandom) == 0)
            lBlock += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(zrRandom));
        else
            lBlock +=
                sTokens[std::uniform_int_distribution<size_t>(0, sTokens.size() - 1)(zrRandom)];
    }
    // One block in 21 on average (0 to 20 inclusive) ends in a long run without any tag or quote,
    // which presses on the reply buffer's limit in a single Feed.
    if (std::uniform_int_distribution<int>(0, 20)(zrRandom) == 0)
        lBlock += std::string(std::uniform_int_distribution<size_t>(1, 300000)(zrRandom), 'z');
    return lBlock;
}

// One way to bring a fresh client into a state before the random bytes start. The list and the
// target belong to the test's round, so they outlive the call to mEnter.
struct cHostileCase
{
    const char* mLabel;
    std::function<void(cRecordingClient&, cClient::cDeviceDirList&, const std::string& zTarget)>
        mEnter;
};

// Whatever the device sends, in whatever state: no stop, the reply buffer stays below its
// limit, a download never grows past its announced length and nothing but the target and
// its temporary file is written.
TEST(ProtocolRobustness, HostileBytesInEveryStateKeepTheClientWithinBounds)
{
    const std::vector<cHostileCase> lCases = {
        {"idle", [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         { zrClient.Connect(); }},
        {"welcome", [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         { zrClient.BeginSession(); }},
        {"listing",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList& zrList, const std::string&)
         {
             zrClient.Connect();
             zrClient.GetDirectory("Music", &zrList);
         }},
        {"withdrawn listing",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList& zrList, const std::string&)
         {
             zrClient.Connect();
             zrClient.GetDirectory("Music", &zrList);
             // The list is taken back after the request went out and before any reply byte, so the
             // bytes that follow meet a request without its list.
             zrClient.ReleaseDirList();
         }},
        {"tree size",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         {
             zrClient.Connect();
             zrClient.GetDirRecurseInfo("Music");
         }},
        {"download",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string& zTarget)
         {
             zrClient.Connect();
             zrClient.DownloadFile(zTarget, "", "take.wav");
         }},
        {"download with a small length",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string& zTarget)
         {
             zrClient.Connect();
             zrClient.DownloadFile(zTarget, "", "take.wav");
             // Feeding the length here fixes it at 5000. Without it the first random bytes would
             // be read as the length, and the final size check would have no known value to
             // compare with.
             zrClient.Feed(MakeLengthBytes(5000));
         }},
        {"upload",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string& zTarget)
         {
             zrClient.Connect();
             // The source must exist before UploadFile opens it. With pieces of 131072 bytes its
             // body takes three write reports: 131072 + 131072 + 37856 = 300000.
             WriteTestFile(zTarget + ".src", std::string(300000, 'u'));
             zrClient.UploadFile(zTarget + ".src", "", "up.bin");
         }},
    };
    // The fixed seed makes a failure repeatable with the same standard library. All cases draw
    // from this one generator, so adding a case or a draw changes the bytes of everything after
    // it.
    std::mt19937 lRandom(20240501);
    testing::internal::CaptureStdout(); // tree sizes that happen to parse print a line each
    for (const cHostileCase& lCase : lCases)
    {
        for (int lRound = 0; lRound < 25; ++lRound)
        {
            SCOPED_TRACE(testing::Message() << lCase.mLabel << " round " << lRound);
            const std::string lFolder = MakeScratchFolder("hostile");
            const std::string lTarget = lFolder + "/take.wav";
            cRecordingClient lClient;
            cClient::cDeviceDirList lList;
            lCase.mEnter(lClient, lList, lTarget);
            // Copied before the hostile bytes, since later ones may announce a length of their
            // own. Zero means that the case announced none, and the size check after the blocks is
            // skipped.
            const uint32_t lAnnounced = lClient.mReceiveFileSize;
            for (int lBlock = 0; lBlock < 40; ++lBlock)
            {
                // Remembered because Feed may end or fail the upload. ProcessSend then still runs
                // once, like a write report that arrives after the transfer is over.
                const int32_t lStateBefore = lClient.mState;
                lClient.Feed(MakeHostileBlock(lRandom));
                if (lStateBefore == cClient::FTS_UPLOADING)
                    lClient.ProcessSend();
                ASSERT_LT(lClient.mReplyBuffer.size(), cClient::PROTOCOL_REPLY_LIMIT);
                // The counters are compared only while a download runs. A random length above the
                // limit, such as 0xFFFFFFFF, ends in FTS_ERROR and so does not reach these checks.
                if (lClient.mState == cClient::FTS_DOWNLOADING)
                {
                    ASSERT_LE(lClient.mBytesReceived, lClient.mReceiveFileSize);
                    ASSERT_LE(lClient.mReceiveFileSize, cClient::PROTOCOL_DOWNLOAD_SIZE_LIMIT);
                }
                // Listed after every block, so a stray file is tied to the bytes that made it. The
                // .src name is the upload case's own source.
                for (const std::string& lName : ListFolder(lFolder))
                {
                    ASSERT_TRUE(lName == "take.wav" || lName == "take.wav.tmp" ||
                                lName == "take.wav.src")
                        << lName;
                }
            }
            // The target appears only once the whole body has arrived, so in the 5000 byte case it
            // is either missing or exactly 5000 bytes long.
            if (lAnnounced > 0 && PathExists(lTarget))
            {
                EXPECT_EQ(GetLocalFileSize(lTarget), lAnnounced);
            }
            // Must come before the checks below: it has to lead back to idle from any state,
            // FTS_ERROR included, and release the temporary file, the upload source and the send
            // buffer.
            lClient.EndSession();
            EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
            EXPECT_FALSE(PathExists(lTarget + ".tmp"));
            EXPECT_EQ(lClient.mpFile, nullptr);
            EXPECT_FALSE(lClient.mDownloadFile.IsOpen());
            EXPECT_EQ(lClient.mpSendBuffer, nullptr);
        }
    }
    // Ends the capture and drops its text; gtest allows only one stdout capture at a time.
    testing::internal::GetCapturedStdout();
}
} // namespace
