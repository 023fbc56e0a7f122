// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using cClient = cClientProtocol;

// Runs the client's commands against a recording transport, with no socket and no device, and
// checks the text sent, the state after each step and the texts of refusals. One table of commands
// feeds two tests: one holds the transport back at first, the other lets it take the text at once.
// A second table brings a client into busy or failed states, where further commands must change
// nothing. Connect has to come before a command, since a client still waiting for the welcome
// refuses them. Replies are played in with Feed.
struct cCommandCase
{
    const char* mLabel;
    // Gets a connected client and an empty-handed scratch folder; only the transfer cases use the
    // folder, for their local file.
    std::function<void(cRecordingClient&, const std::string& zFolder)> mStart;
    std::string mText;
    // The state while the transport has not taken the whole text. The accepted state below is
    // FTS_IDLE for commands that await no reply, and a waiting or transfer state for the others.
    int32_t mPendingState;
    int32_t mAcceptedState;
};

// Builds the table anew on each call. Paths go in relative to the device root and the expected
// texts carry the "User/" prefix, so "Takes" must come out as "User/Takes".
std::vector<cCommandCase> MakeCommandCases()
{
    // The root cases pin down the joining of paths: an empty folder gives "User/" for a listing
    // and "User/a.wav" for a download, with no doubled slash.
    return {
        {"rename",
         [](cRecordingClient& zrClient, const std::string&)
         { zrClient.Rename("Music/old.wav", "Music/new.wav"); },
         "<cmd rename>From = \"User/Music/old.wav\" To = \"User/Music/new.wav\"</cmd>",
         cClient::FTS_SEND_RENAME, cClient::FTS_IDLE},
        {"delete",
         [](cRecordingClient& zrClient, const std::string&) { zrClient.Delete("Music/a.wav"); },
         "<cmd del>Path = \"User/Music/a.wav\"</cmd>", cClient::FTS_SEND_DEL, cClient::FTS_IDLE},
        {"make folder",
         [](cRecordingClient& zrClient, const std::string&) { zrClient.MakeDirectory("Takes"); },
         "<cmd md>Path = \"User/Takes\"</cmd>", cClient::FTS_SEND_MD, cClient::FTS_IDLE},
        {"dir of the root",
         [](cRecordingClient& zrClient, const std::string&)
         {
             // Static because the client fills the list through this pointer when a reply arrives,
             // which is after this lambda has returned; a plain local would be gone by then.
             static cClient::cDeviceDirList sList;
             zrClient.GetDirectory("", &sList);
         },
         "<cmd dir>Path = \"User/\"</cmd>", cClient::FTS_SEND_DIR, cClient::FTS_WAIT_DIR},
        {"dir_recurse",
         [](cRecordingClient& zrClient, const std::string&)
         { EXPECT_TRUE(zrClient.GetDirRecurseInfo("Music/Live")); },
         "<cmd dir_recurse>Path = \"User/Music/Live\"</cmd>", cClient::FTS_SEND_DIR_RECURSE,
         cClient::FTS_WAIT_DIR_RECURSE},
        {"download from the root",
         [](cRecordingClient& zrClient, const std::string& zFolder)
         { EXPECT_EQ(zrClient.DownloadFile(zFolder + "/a.wav", "", "a.wav"), ""); },
         "<cmd download>Name = \"User/a.wav\"</cmd>", cClient::FTS_SEND_DOWNLOAD,
         cClient::FTS_DOWNLOADING},
        {"download from a folder",
         [](cRecordingClient& zrClient, const std::string& zFolder)
         { EXPECT_EQ(zrClient.DownloadFile(zFolder + "/a.wav", "Music", "a.wav"), ""); },
         "<cmd download>Name = \"User/Music/a.wav\"</cmd>", cClient::FTS_SEND_DOWNLOAD,
         cClient::FTS_DOWNLOADING},
        {"upload with subfolders in the name",
         [](cRecordingClient& zrClient, const std::string& zFolder)
         {
             // The file must exist before the upload starts, because its size goes into the
             // command: the five characters "12345" give Length = "5".
             WriteTestFile(zFolder + "/take1.wav", "12345");
             EXPECT_EQ(
                 zrClient.UploadFile(zFolder + "/take1.wav", "Music", "Takes/Day 2/take1.wav"), "");
         },
         "<cmd upload>Name = \"User/Music/Takes/Day 2/take1.wav\" Length = \"5\"</cmd>",
         cClient::FTS_SEND_UPLOAD, cClient::FTS_UPLOADING},
    };
}

// Each command: its text, its pending state while the transport takes nothing or only a part,
// the whole text offered again on every try, and its state once the text is taken.
TEST(ProtocolCommands, TextsAndStatesUntilTheTransportTakesTheText)
{
    for (const cCommandCase& lCase : MakeCommandCases())
    {
        SCOPED_TRACE(lCase.mLabel);
        cRecordingClient lClient;
        lClient.Connect();
        // With a limit of 0 the transport records the offer but takes nothing, so the command
        // stays pending right after it is started.
        lClient.mAcceptLimit = 0;
        lCase.mStart(lClient, MakeScratchFolder("command"));
        EXPECT_EQ(lClient.mState, lCase.mPendingState);

        // Seven bytes are fewer than any text in the table, so this is a true partial take and the
        // state must not move on.
        lClient.mAcceptLimit = 7;
        lClient.ProcessSend();
        EXPECT_EQ(lClient.mState, lCase.mPendingState);

        lClient.mAcceptLimit = -1;
        lClient.ProcessSend();
        EXPECT_EQ(lClient.mState, lCase.mAcceptedState);
        // One offer comes from starting the command and one from each ProcessSend. Exactly three
        // also means that the upload case has not yet offered any of its file body. The assertion
        // stops the test before a wrong count makes the loop compare other blocks.
        ASSERT_EQ(lClient.mOffered.size(), 3u);
        for (const std::string& lOffer : lClient.mOffered)
            EXPECT_EQ(lOffer, lCase.mText);
        // Listings and transfers are still in progress here, as no reply was fed, so the session
        // is ended explicitly before the client goes away.
        lClient.EndSession();
    }
}

// A command that the transport takes at once moves on in the same call.
TEST(ProtocolCommands, CommandTakenAtOnceMovesOnInTheSameCall)
{
    for (const cCommandCase& lCase : MakeCommandCases())
    {
        SCOPED_TRACE(lCase.mLabel);
        cRecordingClient lClient;
        lClient.Connect();
        lCase.mStart(lClient, MakeScratchFolder("command"));
        EXPECT_EQ(lClient.mState, lCase.mAcceptedState);
        // A single offer also shows that connecting sends nothing by itself: BeginSession and the
        // welcome leave the record empty.
        ASSERT_EQ(lClient.mOffered.size(), 1u);
        EXPECT_EQ(lClient.mOffered[0], lCase.mText);
        lClient.EndSession();
    }
}

// One way to make a client busy: mEnter drives a new client until it is in mState. The list is
// handed in from outside so that it outlives mEnter while a listing is still running.
struct cBusyCase
{
    const char* mLabel;
    std::function<void(cRecordingClient&, cClient::cDeviceDirList&, const std::string&)> mEnter;
    int32_t mState;
};

// While any operation runs (or has failed), every command is refused and nothing is sent.
TEST(ProtocolCommands, EveryCommandIsRefusedWhileAnOperationRuns)
{
    const std::vector<cBusyCase> lCases = {
        {"waiting for the welcome",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         { zrClient.BeginSession(); },
         cClient::FTS_WAIT_WELCOME},
        {"dir not yet taken",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList& zrList, const std::string&)
         {
             zrClient.Connect();
             // The zero limit keeps the listing command in FTS_SEND_DIR. The limit is lifted again
             // afterwards, so that only the client's own state, not the transport, can hold back
             // the commands tried later.
             zrClient.mAcceptLimit = 0;
             zrClient.GetDirectory("Music", &zrList);
             zrClient.mAcceptLimit = -1;
         },
         cClient::FTS_SEND_DIR},
        {"waiting for a listing",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList& zrList, const std::string&)
         {
             zrClient.Connect();
             zrClient.GetDirectory("Music", &zrList);
         },
         cClient::FTS_WAIT_DIR},
        {"waiting for a tree size",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         {
             zrClient.Connect();
             zrClient.GetDirRecurseInfo("Music");
         },
         cClient::FTS_WAIT_DIR_RECURSE},
        {"downloading",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string& zFolder)
         {
             zrClient.Connect();
             zrClient.DownloadFile(zFolder + "/a.wav", "", "a.wav");
         },
         cClient::FTS_DOWNLOADING},
        {"uploading",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string& zFolder)
         {
             zrClient.Connect();
             WriteTestFile(zFolder + "/up.bin", "data");
             zrClient.UploadFile(zFolder + "/up.bin", "", "up.bin");
         },
         cClient::FTS_UPLOADING},
        {"failed",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&, const std::string&)
         {
             zrClient.Connect();
             // Bytes that never form a reply fail the session once PROTOCOL_REPLY_LIMIT of them
             // are buffered; exactly the limit is already enough.
             zrClient.Feed(std::string(cClient::PROTOCOL_REPLY_LIMIT, 'x'));
         },
         cClient::FTS_ERROR},
    };
    for (const cBusyCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mLabel);
        const std::string lFolder = MakeScratchFolder("busy");
        cRecordingClient lClient;
        cClient::cDeviceDirList lRunningList;
        lCase.mEnter(lClient, lRunningList, lFolder);
        ASSERT_EQ(lClient.mState, lCase.mState);
        // The starting count depends on the case, for example 0 while waiting for the welcome and
        // 1 while waiting for a listing, so the later check compares against this value instead of
        // a fixed number.
        const size_t lOffers = lClient.mOffered.size();

        // A second list, separate from the one a running listing may fill, with marked contents: a
        // refused GetDirectory must not clear or touch the caller's list.
        cClient::cDeviceDirList lOtherList;
        lOtherList.mDir = "Kept";
        lOtherList.mFile.resize(2);
        // The upload source really exists, so the refusal below can only come from the busy state
        // and not from a missing file.
        WriteTestFile(lFolder + "/local.bin", "local");
        // A refusal is a text, never a silent "done".
        EXPECT_EQ(lClient.Rename("a", "b"), "Waiting for operation to finish");
        EXPECT_EQ(lClient.Delete("a"), "Waiting for operation to finish");
        EXPECT_EQ(lClient.MakeDirectory("a"), "Waiting for operation to finish");
        EXPECT_EQ(lClient.GetDirectory("a", &lOtherList), "Waiting for operation to finish");
        // This command reports through a bool, so its refusal is false and carries no text.
        EXPECT_FALSE(lClient.GetDirRecurseInfo("a"));
        EXPECT_EQ(lClient.DownloadFile(lFolder + "/other.wav", "", "other.wav"),
                  "Waiting for operation to finish");
        EXPECT_EQ(lClient.UploadFile(lFolder + "/local.bin", "", "local.bin"),
                  "Waiting for operation to finish");

        EXPECT_EQ(lClient.mState, lCase.mState);
        EXPECT_EQ(lClient.mOffered.size(), lOffers);
        EXPECT_EQ(lOtherList.mDir, "Kept");
        EXPECT_EQ(lOtherList.mFile.size(), 2u);
        // The refusal has to come before the download opens its temporary file, otherwise a stray
        // .tmp would stay behind.
        EXPECT_FALSE(PathExists(lFolder + "/other.wav.tmp"));
        lClient.EndSession();
        // Ending the session leads back to idle from every state in the table, the failed one
        // included.
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    }
}

// A path that could change what a command does never reaches the device, and every command
// says so in one text that names the path and the character.
TEST(ProtocolCommands, PathsWithQuotesTagsOrControlCharactersAreRefusedWithAText)
{
    // Each name is paired with the words the refusal uses for its character: printable ones are
    // quoted, some control characters have a name, and the rest appear as a two-digit hex byte.
    // The name with a zero byte needs the explicit length 3, since a plain literal would end after
    // "a".
    const std::vector<std::pair<std::string, std::string>> lBadNames = {
        {"a\"b", "'\"'"},
        {"a<b", "'<'"},
        {"a>b", "'>'"},
        {"a\nb", "a line feed"},
        {"a\tb", "a tab"},
        {"a\x1b[0m", "an escape character"},
        {std::string("a\0b", 3), "the byte 0x00"},
        {"a\x01", "the byte 0x01"},
        {"a\x1f", "the byte 0x1F"},
        {"a\x7f", "the byte 0x7F"}};
    for (const auto& [lBad, lHeld] : lBadNames)
    {
        // PrintToString escapes the control characters, which keeps the trace readable when a case
        // fails.
        SCOPED_TRACE(testing::PrintToString(lBad));
        const std::string lFolder = MakeScratchFolder("unsafe");
        WriteTestFile(lFolder + "/up.bin", "data");
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        lList.mDir = "Kept";
        // Expects the path as the caller gave it, without the "User/" prefix. For "Music/a<b" the
        // text is: Music/a<b - name holds '<', which cannot be sent to the device.
        const auto Refusal = [&lHeld](const std::string& zPath)
        { return zPath + " - name holds " + lHeld + ", which cannot be sent to the device"; };

        // Each side of a rename is tried with a harmless other side, so both are checked and the
        // text names the one at fault.
        EXPECT_EQ(lClient.Rename(lBad, "fine"), Refusal(lBad));
        EXPECT_EQ(lClient.Rename("fine", lBad), Refusal(lBad));
        EXPECT_EQ(lClient.Delete("Music/" + lBad), Refusal("Music/" + lBad));
        EXPECT_EQ(lClient.MakeDirectory("Music/" + lBad), Refusal("Music/" + lBad));
        EXPECT_EQ(lClient.GetDirectory(lBad, &lList), Refusal(lBad));
        EXPECT_FALSE(lClient.GetDirRecurseInfo(lBad));
        // Folder and name are checked as one joined path. The bad character is placed first in the
        // name and then in the folder, and the text shows the whole path both times.
        EXPECT_EQ(lClient.DownloadFile(lFolder + "/down.bin", "Music", lBad),
                  Refusal("Music/" + lBad));
        EXPECT_EQ(lClient.DownloadFile(lFolder + "/down.bin", lBad, "x.wav"),
                  Refusal(lBad + "/x.wav"));
        EXPECT_EQ(lClient.UploadFile(lFolder + "/up.bin", "", lBad), Refusal(lBad));

        EXPECT_TRUE(lClient.mOffered.empty());
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lList.mDir, "Kept");
        // Only the upload source is left, so the refused downloads made neither a target nor a
        // temporary file.
        EXPECT_EQ(ListFolder(lFolder), std::vector<std::string>{"up.bin"});
    }
}

// Characters outside the refused set go out byte for byte: the two UTF-8 bytes of the accented
// letter, the ampersand, the apostrophe and the percent sign are neither escaped nor re-encoded.
TEST(ProtocolCommands, NonAsciiAndSpacesAreSentUnchanged)
{
    cRecordingClient lClient;
    lClient.Connect();
    lClient.MakeDirectory("Caf\xc3\xa9 & Friends's 100%");
    ASSERT_EQ(lClient.mOffered.size(), 1u);
    EXPECT_EQ(lClient.mOffered[0], "<cmd md>Path = \"User/Caf\xc3\xa9 & Friends's 100%\"</cmd>");
}

// md, del and rename await nothing: a reply the device sends anyway waits in the buffer and
// the next command drops it.
TEST(ProtocolCommands, UnaskedReplyAfterReplylessCommandIsDroppedByTheNextCommand)
{
    cRecordingClient lClient;
    lClient.Connect();
    lClient.Delete("a.wav");
    ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
    lClient.Feed("<ok>");
    EXPECT_EQ(lClient.mReplyBuffer, "<ok>");

    cClient::cDeviceDirList lList;
    lClient.GetDirectory("", &lList);
    // The buffer is emptied when the command is issued, before any byte of the listing arrives, so
    // "<ok>" cannot end up in front of the reply that is parsed next.
    EXPECT_EQ(lClient.mReplyBuffer, "");
    lClient.Feed(
        "<dir>Rights = \"c--\"<Name = \"x\" Type = \"File\" Size = \"1\" Rights = \"---\"></dir>");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    ASSERT_EQ(lList.mFile.size(), 1u);
    EXPECT_EQ(lList.mFile[0].mName, "x");
}

// The error text outlives EndSession, so an owner can still show why a session failed after
// closing it. BeginSession is what clears the text and the leftover bytes.
TEST(ProtocolSession, BeginSessionStartsCleanAfterAFailedSession)
{
    cRecordingClient lClient;
    lClient.Connect();
    lClient.Feed(std::string(cClient::PROTOCOL_REPLY_LIMIT, 'x'));
    ASSERT_EQ(lClient.mState, cClient::FTS_ERROR);
    ASSERT_EQ(lClient.mLastError, "Receive buffer overflow");

    lClient.EndSession();
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lClient.mLastError, "Receive buffer overflow");
    lClient.BeginSession();
    EXPECT_EQ(lClient.mState, cClient::FTS_WAIT_WELCOME);
    EXPECT_EQ(lClient.mLastError, "");
    EXPECT_EQ(lClient.mReplyBuffer, "");
}
} // namespace
