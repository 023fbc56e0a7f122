// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocketLink.h"

#include "engine/DeviceDelete.h"
#include "engine/DeviceEdits.h"
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using eOutcome = cDeviceDelete::eOutcome;
using tOutcomes = std::map<std::string, std::string>;

const char* OutcomeName(eOutcome zOutcome)
{
    // Names instead of enum values make a failed comparison readable. at() throws for a value
    // without an entry, so a new outcome has to be added here as well.
    static const std::map<eOutcome, const char*> sNames = {
        {eOutcome::NOT_REACHED, "not reached"}, {eOutcome::SENT, "sent"},
        {eOutcome::DELETED, "deleted"},         {eOutcome::STILL_LISTED, "still listed"},
        {eOutcome::NOT_EMPTY, "not empty"},     {eOutcome::REFUSED, "refused"},
        {eOutcome::FAILED, "failed"},           {eOutcome::UNCONFIRMED, "unconfirmed"},
    };
    return sNames.at(zOutcome);
}

// Every item of the run by its path; a path twice would show as one.
tOutcomes OutcomesOf(const cDeviceDelete& zrDelete)
{
    tOutcomes lOutcomes;
    // An item at the top has an empty folder and is keyed by its bare name, without a leading
    // slash.
    for (const cDeviceDelete::sItem& lrItem : zrDelete.GetItems())
        lOutcomes[lrItem.mFolder.empty() ? lrItem.mName : lrItem.mFolder + "/" + lrItem.mName] =
            OutcomeName(lrItem.mOutcome);
    EXPECT_EQ(lOutcomes.size(), zrDelete.GetItems().size());
    return lOutcomes;
}

std::vector<std::string> LinesOf(const cDeviceDelete& zrDelete)
{
    std::vector<std::string> lLines;
    for (const cDeviceDelete::sItem& lrItem : zrDelete.GetItems())
        lLines.push_back(cDeviceDelete::MakeItemLine(lrItem));
    return lLines;
}

// Compares whole lines, so "Deleted 'Tree'" is not found in a longer line that merely contains it.
bool HasLine(const std::vector<std::string>& zrLines, const std::string& zLine)
{
    for (const std::string& lLine : zrLines)
        if (lLine == zLine)
            return true;
    return false;
}

// A scripted dir reply: each entry by its name and whether it is a folder.
std::string FormatListing(const std::vector<std::pair<std::string, bool>>& zrEntries)
{
    // Names go in exactly as given, with no check or escaping, which lets a test list names no
    // real folder could hold. The folder's own rights come first, then the entries in the order
    // passed.
    std::string lReply = "<dir>Rights = \"cd-\"";
    for (const auto& [lName, lIsDir] : zrEntries)
        lReply += std::string("<Type = \"") + (lIsDir ? "Dir" : "File") +
                  "\" Date = \"2026-12-18 10:00:00\" Size = \"1\" Rights = \"cd-\" Name = \"" +
                  lName + "\">";
    return lReply + "</dir>";
}

// What a run showed: the steps it named.
class cSeenProgress : public cBatchProgress
{
  public:
    void ShowStep(const std::string& zLabel, float zFraction) override
    {
        EXPECT_GE(zFraction, 0.0f);
        EXPECT_LE(zFraction, 1.0f);
        // A label repeated in a row is kept once, so frequent updates of the same step do not fill
        // the list. One that returns after another label is added again.
        if (mSteps.empty() || mSteps.back() != zLabel)
            mSteps.push_back(zLabel);
    }
    void ShowCountText(const std::string&) override {}
    void ShowTransfer(uint64_t, uint64_t) override {}

    std::vector<std::string> mSteps;
};

// A device serving a fresh root and the engine's connection to it.
class EditEngine : public testing::Test
{
  protected:
    // A failed ASSERT leaves only this method, not the test that called it. The tests therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without a connection.
    void StartDevice(const std::vector<std::string>& zArguments = {})
    {
        ASSERT_TRUE(mDevice.Start(mRoot, zArguments));
        ASSERT_TRUE(mLink.Open(mDevice.GetAddress(), mDevice.GetPort()))
            << mLink.GetTransferFailure();
    }

    void MakeFolder(const std::string& zRelative)
    {
        // mkdir makes one level only, so the tests name a parent before its children.
        ASSERT_EQ(mkdir((mRoot + "/" + zRelative).c_str(), 0755), 0) << zRelative;
    }

    void MakeFile(const std::string& zRelative)
    {
        // Each file holds its own relative path as text. A snapshot thus tells which file it was
        // originally, even after a rename.
        WriteTestFile(mRoot + "/" + zRelative, zRelative);
    }

    // Members are destroyed in reverse order, so the link goes before the device it is connected
    // to.
    std::string mRoot = MakeScratchFolder("device-root");
    cDeviceProcess mDevice;
    cSocketLink mLink;
    cSeenProgress mProgress;
};

// A tree the device will not take whole goes entry by entry: every file and folder is named
// with what became of it, and only what the device keeps is left.
TEST_F(EditEngine, RecursiveDeleteAccountsForEveryEntryOfATreeTheDeviceKeepsPartOf)
{
    for (const char* lpFolder : {"Tree", "Tree/Sub", "Tree/Sub/Deep", "Tree/Empty", "Other"})
        MakeFolder(lpFolder);
    for (const char* lpFile : {"Tree/a.wav", "Tree/Sub/b.wav", "Tree/Sub/Deep/c.wav",
                               "Tree/Sub/keep.txt", "Other/x.wav"})
        MakeFile(lpFile);
    // Only keep.txt is protected, but Tree/Sub and Tree cannot go either while it is in them.
    // Tree/Empty and Tree/Sub/Deep have nothing protected below them and can.
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--no-delete", "Tree/Sub/keep.txt"}));

    cDeviceDelete lDelete(std::vector<std::string>{"Tree"});
    // The last argument lets a folder be deleted with all it holds; with false a folder is
    // refused, as DeleteOfPathsNamesWhatBecameOfEach shows.
    lDelete.Run(mLink, mProgress, true);

    // Two outcomes tell the kept entries apart: keep.txt is "still listed" because the device
    // would not give it up, while Tree and Tree/Sub are "not empty" because of what is left inside
    // them.
    EXPECT_EQ(OutcomesOf(lDelete), (tOutcomes{{"Tree", "not empty"},
                                              {"Tree/a.wav", "deleted"},
                                              {"Tree/Empty", "deleted"},
                                              {"Tree/Sub", "not empty"},
                                              {"Tree/Sub/b.wav", "deleted"},
                                              {"Tree/Sub/Deep", "deleted"},
                                              {"Tree/Sub/Deep/c.wav", "deleted"},
                                              {"Tree/Sub/keep.txt", "still listed"}}));
    // Other was not asked for and must come through untouched.
    EXPECT_EQ(SnapshotTree(mRoot),
              (tTreeSnapshot{{"Other", "folder"},
                             {"Other/x.wav", "file:Other/x.wav"},
                             {"Tree", "folder"},
                             {"Tree/Sub", "folder"},
                             {"Tree/Sub/keep.txt", "file:Tree/Sub/keep.txt"}}));
    const std::vector<std::string> lLines = LinesOf(lDelete);
    EXPECT_TRUE(HasLine(lLines, "'Tree/Sub/keep.txt' was not deleted: the device still lists it"));
    EXPECT_TRUE(HasLine(lLines, "'Tree' was not deleted: it still holds entries"));
    EXPECT_TRUE(HasLine(lLines, "Deleted 'Tree/Sub/Deep/c.wav'"));
    // The eight are Tree and the seven entries below it. Gone are a.wav, Empty, b.wav, Deep and
    // c.wav; Tree, Sub and keep.txt stay.
    EXPECT_EQ(lDelete.GetStatusText(), "Deleted 5 of 8 items; the device still lists the others");
    // Entries the device keeps do not make the run itself a failure; that text is for a run that
    // broke off, as with a device that is gone.
    EXPECT_TRUE(lDelete.GetFailure().empty());
    // The total is known before the first delete and counts folders too, although the label says
    // File.
    EXPECT_TRUE(HasLine(mProgress.mSteps, "File 1 of 8"));
}

// A tree the device takes whole goes in one command, and everything it held is named.
TEST_F(EditEngine, RecursiveDeleteOfATreeTheDeviceTakesWholeNamesEveryEntry)
{
    for (const char* lpFolder : {"Tree", "Tree/Sub", "Tree/Sub/Deep"})
        MakeFolder(lpFolder);
    for (const char* lpFile : {"Tree/a.wav", "Tree/Sub/b.wav", "Tree/Sub/Deep/c.wav", "top.wav"})
        MakeFile(lpFile);
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    cDeviceDelete lDelete(std::vector<std::string>{"Tree", "top.wav"});
    lDelete.Run(mLink, mProgress, true);

    // Six entries come from Tree and one is top.wav. Those below Tree get an outcome although no
    // command of their own was sent, so they must have been listed before the tree went.
    EXPECT_EQ(OutcomesOf(lDelete), (tOutcomes{{"Tree", "deleted"},
                                              {"Tree/a.wav", "deleted"},
                                              {"Tree/Sub", "deleted"},
                                              {"Tree/Sub/b.wav", "deleted"},
                                              {"Tree/Sub/Deep", "deleted"},
                                              {"Tree/Sub/Deep/c.wav", "deleted"},
                                              {"top.wav", "deleted"}}));
    EXPECT_TRUE(ListFolder(mRoot).empty());
    EXPECT_EQ(lDelete.GetStatusText(), "Deleted 7 items");
    // One del for the tree, one for the file.
    EXPECT_TRUE(HasLine(mProgress.mSteps, "File 2 of 7"));
    // The number counts commands while the total counts items, so two commands for seven items end
    // at 2 of 7. A third step would mean the tree was taken apart entry by entry.
    EXPECT_FALSE(HasLine(mProgress.mSteps, "File 3 of 7"));
}

// What the walk cannot name is never deleted with its folder: a folder the client will not
// list, and one nested deeper than a walk goes.
TEST_F(EditEngine, RecursiveDeleteKeepsTheFoldersItCannotAccountFor)
{
    MakeFolder("Tree");
    // The folder can exist on disk, but its name cannot be put into a command, so the client can
    // neither list nor delete it.
    MakeFolder("Tree/a<b");
    MakeFile("Tree/a<b/x.wav");
    std::string lDeep = "Tree/Deep";
    // The first round makes Tree/Deep itself and the other 69 add one "/d" each, which is deeper
    // than the walk will go.
    for (int lLevel = 0; lLevel < 70; ++lLevel, lDeep += "/d")
        MakeFolder(lDeep);
    MakeFile("Tree/Deep/one.wav");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    const tTreeSnapshot lBefore = SnapshotTree(mRoot);

    cDeviceDelete lDelete(std::vector<std::string>{"Tree"});
    lDelete.Run(mLink, mProgress, true);

    // The folder where the walk gives up, 64 levels below Tree/Deep. Five more lie beneath it, so
    // it does hold something the run never saw.
    std::string lTooDeep = "Tree/Deep";
    for (int lLevel = 0; lLevel < 64; ++lLevel)
        lTooDeep += "/d";
    const std::vector<std::string> lLines = LinesOf(lDelete);
    EXPECT_TRUE(HasLine(lLines, "Tree/a<b - name holds '<', which cannot be sent to the device"));
    EXPECT_TRUE(HasLine(lLines, lTooDeep + " - folder nesting too deep"));
    // A file beside the trouble is still deleted, although the folder around it has to stay.
    EXPECT_TRUE(HasLine(lLines, "Deleted 'Tree/Deep/one.wav'"));
    EXPECT_TRUE(HasLine(lLines, "'Tree' was not deleted: it still holds entries"));
    // Every folder on the way down to the one too deep has to be kept, up to Tree itself.
    EXPECT_EQ(OutcomesOf(lDelete).at("Tree/Deep"), "not empty");
    // Taken from the tree as it was, less the one file that may go, so that the long chain of
    // folders need not be written out. It also covers x.wav inside the folder that was never
    // listed.
    tTreeSnapshot lExpected = lBefore;
    lExpected.erase("Tree/Deep/one.wav");
    EXPECT_EQ(SnapshotTree(mRoot), lExpected);
    // The failure text names both, in the order the device listed them.
    const std::string lFailure = lDelete.GetFailureText();
    EXPECT_NE(lFailure.find("Tree/a<b - name holds '<'"), std::string::npos) << lFailure;
    EXPECT_NE(lFailure.find(lTooDeep + " - folder nesting too deep"), std::string::npos)
        << lFailure;
}

// Paths in several folders, each accounted for; a folder is refused without the tree.
TEST_F(EditEngine, DeleteOfPathsNamesWhatBecameOfEach)
{
    for (const char* lpFolder : {"Music", "Music/Live", "Fixed"})
        MakeFolder(lpFolder);
    for (const char* lpFile :
         {"a.wav", "c<d.txt", "Music/Live/take1.wav", "Music/song.wav", "Fixed/keep.txt"})
        MakeFile(lpFile);
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--no-delete", "Fixed/keep.txt"}));

    // The paths mix what can be deleted with one example for each way of failing: a folder, a
    // missing name, a protected file and a name that cannot be sent. None of them may stop those
    // after it.
    cDeviceDelete lDelete(std::vector<std::string>{"a.wav", "Music/Live/take1.wav", "Music",
                                                   "missing.wav", "Fixed/keep.txt", "c<d.txt"});
    lDelete.Run(mLink, mProgress, false);

    // "refused" is the client's own decision, with a reason it can give. Fixed/keep.txt is
    // different: its delete was asked for, and only the listing afterwards shows that the device
    // kept it.
    EXPECT_EQ(OutcomesOf(lDelete), (tOutcomes{{"a.wav", "deleted"},
                                              {"Music/Live/take1.wav", "deleted"},
                                              {"Music", "refused"},
                                              {"missing.wav", "refused"},
                                              {"Fixed/keep.txt", "still listed"},
                                              {"c<d.txt", "refused"}}));
    EXPECT_EQ(ListFolder(mRoot), (std::vector<std::string>{"Fixed", "Music", "c<d.txt"}));
    EXPECT_EQ(ListFolder(mRoot + "/Music"), (std::vector<std::string>{"Live", "song.wav"}));
    // Live is empty once take1.wav is gone but stays, as only the named paths are deleted and not
    // the folders they leave empty.
    EXPECT_TRUE(ListFolder(mRoot + "/Music/Live").empty());
    // Only the refused items are in this text, in the order they were asked for. Fixed/keep.txt is
    // missing from it because the status text below speaks for what the device still lists.
    EXPECT_EQ(lDelete.GetFailureText(),
              "Music - is a folder; it is deleted only with all it holds\n"
              "missing.wav - no such file or folder on the device\n"
              "c<d.txt - name holds '<', which cannot be sent to the device");
    EXPECT_EQ(lDelete.GetStatusText(), "Deleted 2 of 6 items; the device still lists the others");
}

// With the device gone nothing is claimed: the run fails before any entry.
TEST_F(EditEngine, EditsOnADeviceThatIsGoneClaimNothing)
{
    MakeFile("a.wav");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // Stopped after the link was opened, so the edits meet a connection that was good until now
    // and not one that never existed.
    mDevice.Stop();

    cDeviceDelete lDelete(std::vector<std::string>{"a.wav"});
    lDelete.Run(mLink, mProgress, true);
    EXPECT_FALSE(lDelete.GetFailure().empty());
    // "not reached" instead of "failed": the run ended before this item had its turn, so nothing
    // is said about the file itself.
    EXPECT_EQ(OutcomesOf(lDelete), (tOutcomes{{"a.wav", "not reached"}}));
    EXPECT_EQ(cDeviceDelete::MakeItemLine(lDelete.GetItems().front()),
              "'a.wav' was not deleted: the run had ended before it");

    // The other two edits use the same dead link and must end as FAILED. REFUSED, TAKEN or
    // NOT_DONE would each claim to know something about the device's folder.
    cNewDeviceFolder lNew("", "Takes");
    lNew.Run(mLink);
    EXPECT_EQ(lNew.GetOutcome(), eEditOutcome::FAILED);
    EXPECT_FALSE(lNew.GetText().empty());
    cDeviceRename lRename("", "a.wav", "b");
    lRename.Run(mLink);
    EXPECT_EQ(lRename.GetOutcome(), eEditOutcome::FAILED);
    // The file is neither deleted nor renamed, and no Takes has appeared.
    EXPECT_EQ(ListFolder(mRoot), std::vector<std::string>{"a.wav"});
}

TEST_F(EditEngine, NewFolderIsMadeOnlyUnderAFreeSendableName)
{
    MakeFolder("Music");
    MakeFolder("Locked");
    MakeFile("Music/song.wav");
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--no-create", "Locked"}));
    struct sCase
    {
        std::string mFolder;
        std::string mTyped;
        eEditOutcome mOutcome;
        std::string mText;
    };
    // The cases run in order on one device, so each sees what the earlier ones made. A file takes
    // a name just as a folder does: SONG.WAV is refused because of song.wav. The accented letter
    // is sent as its plain form, and the text names the folder as it was really made.
    const sCase lCases[] = {
        {"", "Takes", eEditOutcome::DONE, "Created folder 'Takes'"},
        {"Music", "Caf\u00e9", eEditOutcome::DONE, "Created folder 'Cafe'"},
        // Taken in another letter case: nothing is sent, and the whole path is named.
        {"", "music", eEditOutcome::TAKEN,
         "A file or folder called 'music' already exists.  Please try another name."},
        {"Music", "SONG.WAV", eEditOutcome::TAKEN,
         "A file or folder called 'Music/SONG.WAV' already exists.  Please try another name."},
        {"", "a<b", eEditOutcome::REFUSED,
         "a<b - name holds '<', which cannot be sent to the device"},
        {"", "..", eEditOutcome::REFUSED, ".. - is not a valid folder name"},
        // The device ignores it; the listing afterwards says so.
        {"Locked", "New", eEditOutcome::NOT_DONE, "The device did not create the folder 'New'"},
    };
    for (const sCase& lrCase : lCases)
    {
        // Names the case in a failure message, as the checks in the loop are the same lines for
        // all of them.
        SCOPED_TRACE(lrCase.mFolder + "/" + lrCase.mTyped);
        cNewDeviceFolder lNew(lrCase.mFolder, lrCase.mTyped);
        lNew.Run(mLink);
        EXPECT_EQ(lNew.GetOutcome(), lrCase.mOutcome);
        EXPECT_EQ(lNew.GetText(), lrCase.mText);
    }
    // Only the two DONE cases have left a folder, Takes and Music/Cafe. Locked is still empty, so
    // NOT_DONE was the truth about the disk as well.
    EXPECT_EQ(SnapshotTree(mRoot), (tTreeSnapshot{{"Locked", "folder"},
                                                  {"Music", "folder"},
                                                  {"Music/Cafe", "folder"},
                                                  {"Music/song.wav", "file:Music/song.wav"},
                                                  {"Takes", "folder"}}));
}

TEST_F(EditEngine, RenameSendsOnlyANameTheClientCanSendAndNoOtherEntryHas)
{
    MakeFolder("Music");
    MakeFolder("Fixed");
    for (const char* lpFile : {"a.wav", "README", "Fixed/keep.txt"})
        MakeFile(lpFile);
    // Protection from deletion covers renaming too, since the old name would vanish from the
    // folder. That gives the NOT_DONE case below.
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--no-delete", "Fixed"}));
    struct sCase
    {
        std::string mFolder;
        std::string mOld;
        std::string mTyped;
        eEditOutcome mOutcome;
        std::string mText;
    };
    // The limit is 24 characters. The 26 letters before ".wav" become 24 and the extension is
    // kept, 28 in all. "Songs of the summer.2024" has exactly 24 and passes whole. "Songs of the
    // summer 2024.old" has 28 and loses ".old"; treated as a file it would have kept that ending,
    // its first part being 24 long.
    const sCase lCases[] = {
        {"", "README", "x<y", eEditOutcome::REFUSED,
         "x<y - name holds '<', which cannot be sent to the device"},
        {"", "README", "a/b", eEditOutcome::REFUSED, "a/b - a folder name cannot hold '/'"},
        {"", "README", "music", eEditOutcome::TAKEN,
         "A file or folder called 'music' already exists.  Please try another name."},
        {"", "missing.wav", "b", eEditOutcome::REFUSED,
         "missing.wav - no such file or folder on the device"},
        {"Fixed", "keep.txt", "kept.txt", eEditOutcome::NOT_DONE,
         "The device did not rename 'keep.txt' to 'kept.txt'."},
        // A file's name is cut before its extension; a folder's is cut whole.
        {"", "a.wav", "abcdefghijklmnopqrstuvwxyz.wav", eEditOutcome::DONE,
         "Renamed 'a.wav' to 'abcdefghijklmnopqrstuvwx.wav'"},
        {"", "Music", "Songs of the summer.2024", eEditOutcome::DONE,
         "Renamed 'Music' to 'Songs of the summer.2024'"},
        {"", "Songs of the summer.2024", "Songs of the summer 2024.old", eEditOutcome::DONE,
         "Renamed 'Songs of the summer.2024' to 'Songs of the summer 2024'"},
    };
    // The order of the cases matters: "music" is taken only while Music still has its name, and
    // the last case renames the folder the one before it has just named.
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mOld + " -> " + lrCase.mTyped);
        cDeviceRename lRename(lrCase.mFolder, lrCase.mOld, lrCase.mTyped);
        lRename.Run(mLink);
        EXPECT_EQ(lRename.GetOutcome(), lrCase.mOutcome);
        EXPECT_EQ(lRename.GetText(), lrCase.mText);
    }
    // README was the subject of three refused or taken names and is unchanged. The long name holds
    // the text "a.wav", so it is the same file under a new name.
    EXPECT_EQ(SnapshotTree(mRoot), (tTreeSnapshot{{"Fixed", "folder"},
                                                  {"Fixed/keep.txt", "file:Fixed/keep.txt"},
                                                  {"README", "file:README"},
                                                  {"Songs of the summer 2024", "folder"},
                                                  {"abcdefghijklmnopqrstuvwx.wav", "file:a.wav"}}));
}
// A device's names are untrusted: one that is no entry of its folder ("..", "a/b", "") would
// delete another entry, and is refused; its folder is kept.
TEST(EditEngineHostile, NamesThatAreNoEntryOfTheirFolderAreNeverDeleted)
{
    // The scripted root lists Tree as a folder, which is what makes the run walk into it.
    const std::string lRoot = FormatListing({{"Tree", true}});
    // Four of the five names are no entries of Tree, with ".." once as a file and once as a
    // folder, since the two could take different paths through the run. Only ok.wav may be
    // deleted.
    const std::string lTree = FormatListing(
        {{"..", false}, {"..", true}, {"a/b", false}, {"", false}, {"ok.wav", false}});
    cScriptedDevice lDevice(
        [&](const std::string& zCommand) -> cScriptedDevice::sReply
        {
            // A del gets an empty reply and changes nothing in the script, so ok.wav is listed
            // again afterwards and ends as still listed.
            if (zCommand.rfind("<cmd dir>", 0) != 0)
                return {};
            // Only the exact path of Tree gets its listing; any other path is answered with the
            // root's.
            return {cScriptedDevice::GetValue(zCommand, "Path") == "User/Tree" ? lTree : lRoot};
        });
    cSocketLink lLink;
    ASSERT_TRUE(lLink.Open(lDevice.GetAddress(), lDevice.GetPort()));
    cSeenProgress lProgress;

    cDeviceDelete lDelete(std::vector<std::string>{"Tree"});
    lDelete.Run(lLink, lProgress, true);

    // Judged by the commands that reached the device, not by what the run reports about itself. A
    // del for User/Tree must be absent too, as it would take the refused entries along.
    std::vector<std::string> lDeleted;
    for (const std::string& lCommand : lDevice.GetCommands())
        if (lCommand.rfind("<cmd del>", 0) == 0)
            lDeleted.push_back(cScriptedDevice::GetValue(lCommand, "Path"));
    EXPECT_EQ(lDeleted, std::vector<std::string>{"User/Tree/ok.wav"});
    // Four refused names, ok.wav still listed and Tree not empty make the six items. They are
    // counted instead of mapped by path because the two ".." entries share one path and would
    // merge in OutcomesOf.
    EXPECT_EQ(lDelete.CountItems(eOutcome::REFUSED), 4u);
    EXPECT_EQ(lDelete.CountItems(eOutcome::STILL_LISTED), 1u);
    EXPECT_EQ(lDelete.CountItems(eOutcome::NOT_EMPTY), 1u);
    EXPECT_EQ(lDelete.GetItems().size(), 6u);
    EXPECT_TRUE(HasLine(LinesOf(lDelete), "a/b - a folder name cannot hold '/'"));
}
} // namespace
