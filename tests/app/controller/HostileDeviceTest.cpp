// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "dialogs/ProgressController.h"
#include "local/LocalFolder.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
using tReply = cScriptedDevice::sReply;
using tNames = std::vector<std::string>;

const std::string HOSTILE_CONTENT = "written by the device";
const std::string CANARY_CONTENT = "the user's own file";
// Deep enough that ten steps up from the destination still lie inside the test's folder.
const int WORLD_LEVELS = 12;

// One entry of a scripted listing.
struct sListed
{
    std::string mName;
    bool mIsDir = false;
    std::string mContent = HOSTILE_CONTENT;
};
// Device folder (without "User/") to its entries.
using tScriptedTree = std::map<std::string, std::vector<sListed>>;

std::string FormatListing(const std::vector<sListed>& zrEntries)
{
    std::string lReply = "<dir>Rights = \"cd-\"";
    for (const sListed& lEntry : zrEntries)
        lReply += std::string("<Type = \"") + (lEntry.mIsDir ? "Dir" : "File") +
                  "\" Date = \"2026-12-18 10:00:00\" Size = \"" +
                  std::to_string(lEntry.mIsDir ? 1 : lEntry.mContent.size()) +
                  "\" Rights = \"cd-\" Name = \"" + lEntry.mName + "\">";
    return lReply + "</dir>";
}

// The device folder a command names, without the root.
std::string GetCommandFolder(const std::string& zCommand, const char* zpKey)
{
    std::string lPath = cScriptedDevice::GetValue(zCommand, zpKey);
    return lPath.rfind("User/", 0) == 0 ? lPath.substr(5) : lPath;
}

bool IsCommand(const std::string& zCommand, const char* zpName)
{
    return zCommand.rfind(std::string("<cmd ") + zpName + ">", 0) == 0;
}

// Serves zTree; a folder that is not in it lists zOther(path). A download gets the content
// of any listed file of that last name, wherever the path leads: a hostile device serves
// whatever is asked for.
cScriptedDevice::tResponder
ServeTree(tScriptedTree zTree,
          std::function<std::vector<sListed>(const std::string&)> zOther = nullptr)
{
    return [zTree, zOther](const std::string& zCommand) -> tReply
    {
        if (IsCommand(zCommand, "dir"))
        {
            const std::string lFolder = GetCommandFolder(zCommand, "Path");
            const auto lFound = zTree.find(lFolder);
            if (lFound != zTree.end())
                return {FormatListing(lFound->second)};
            return {FormatListing(zOther ? zOther(lFolder) : std::vector<sListed>{})};
        }
        if (IsCommand(zCommand, "dir_recurse"))
            return {"<dir_recurse>Size = \"100\" NumFiles = \"2\"</dir_recurse>"};
        if (IsCommand(zCommand, "download"))
        {
            const std::string lPath = GetCommandFolder(zCommand, "Name");
            const std::string lName = lPath.substr(lPath.find_last_of('/') + 1);
            for (const auto& [lFolder, lEntries] : zTree)
                for (const sListed& lEntry : lEntries)
                    if (!lEntry.mIsDir && lEntry.mName == lName)
                        return {cScriptedDevice::FormatLength(
                                    static_cast<uint32_t>(lEntry.mContent.size())) +
                                lEntry.mContent};
            return {cScriptedDevice::FormatLength(0)};
        }
        return {};
    };
}

int CountOf(const std::string& zText, const std::string& zPart)
{
    int lCount = 0;
    for (size_t lAt = zText.find(zPart); lAt != std::string::npos; lAt = zText.find(zPart, lAt + 1))
        ++lCount;
    return lCount;
}

// Answers every overwrite prompt with Yes, as a user might, and counts them.
class cYesToPrompts
{
  public:
    cYesToPrompts()
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout,
                         [this]
                         {
                             QWidget* lpModal = QApplication::activeModalWidget();
                             if (lpModal == nullptr || !lpModal->isVisible() ||
                                 lpModal->objectName() != "CopyFolder")
                                 return;
                             ++mCount;
                             ClickButton(*lpModal, "onYes");
                         });
        mTimer.start();
    }
    int mCount = 0;

  private:
    QTimer mTimer;
};

// Records each message box's texts and presses OK.
class cMessageBoxes
{
  public:
    cMessageBoxes()
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout,
                         [this]
                         {
                             auto* lpBox =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (lpBox == nullptr || !lpBox->isVisible())
                                 return;
                             mSeen.push_back({lpBox->text().toStdString(),
                                              lpBox->informativeText().toStdString()});
                             // The delete confirmation goes ahead with Delete; notices with OK.
                             ClickButtonWithText(
                                 *lpBox, ButtonTitles(*lpBox).contains("Delete") ? "Delete" : "OK");
                         });
        mTimer.start();
    }
    std::vector<std::pair<std::string, std::string>> mSeen;

  private:
    QTimer mTimer;
};

class HostileDeviceTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // The user's files around the destination, each a canary.
        mWorld = MakeScratchFolder("world");
        std::string lFolder = mWorld;
        WriteTestFile(lFolder + "/canary.txt", CANARY_CONTENT);
        for (int lLevel = 1; lLevel <= WORLD_LEVELS; ++lLevel)
        {
            lFolder += "/level" + std::to_string(lLevel);
            mkdir(lFolder.c_str(), 0755);
            WriteTestFile(lFolder + "/canary.txt", CANARY_CONTENT);
        }
        mDestParent = lFolder;
        NewDestination();
    }

    // A fresh empty destination; what lies around it is taken as it is now.
    void NewDestination()
    {
        mDest = mDestParent + "/dest" + std::to_string(++mDestCount);
        mkdir(mDest.c_str(), 0755);
        mBefore = SnapshotTree(mWorld, mDest);
    }

    bool ConnectTo(const cScriptedDevice& zrDevice)
    {
        mpController->mIPAddressStr = cScriptedDevice::GetAddress();
        mpController->mPortNumber = zrDevice.GetPort();
        return mpController->ConnectDevice();
    }

    // Downloads every row of the shown folder into the destination.
    std::string DownloadAll()
    {
        Table().selectAll();
        return mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());
    }

    // Nothing outside the destination changed, and nothing new appeared there.
    void ExpectWorldUntouched() { EXPECT_EQ(SnapshotTree(mWorld, mDest), mBefore); }

    tNames DestTree() const
    {
        tNames lPaths;
        for (const auto& [lPath, lWhat] : SnapshotTree(mDest))
            lPaths.push_back(lPath);
        return lPaths;
    }

    std::string mWorld;
    std::string mDestParent;
    int mDestCount = 0;
    std::string mDest;
    tTreeSnapshot mBefore;
};

// Every list that ends in "..\" again, ten levels up, whatever the path it is asked for.
std::vector<sListed> ListUpChain(const std::string& zFolder)
{
    if (CountOf(zFolder, "..") >= 10)
        return {{"canary.txt"}};
    return {{"..\\", true}, {"canary.txt"}};
}

struct sNameCase
{
    const char* mLabel;
    sListed mHostile;
};

TEST_F(HostileDeviceTest, NamesThatWouldLeaveTheDestinationArePassedOverAndReported)
{
    const sNameCase lCases[] = {
        {"backslash folder", {"..\\", true}},
        {"dot dot folder", {"..", true}},
        {"dot folder", {".", true}},
        {"empty file name", {""}},
        {"file with a slash", {"a/b"}},
        {"file one folder up", {"../canary.txt"}},
        {"NUL inside the name", {std::string("can\0ary.txt", 11)}},
        {"trailing backslash on a plain name", {"up\\", true}},
    };
    const std::vector<std::string> lPlacements = {"", "Deep/Inner"};
    for (const sNameCase& lCase : lCases)
        for (const std::string& lPlace : lPlacements)
        {
            SCOPED_TRACE(std::string(lCase.mLabel) + " in '" + lPlace + "'");
            NewDestination();
            tScriptedTree lTree;
            lTree[""] = {{"Deep", true}};
            lTree["Deep"] = {{"Inner", true}};
            lTree["Deep/Inner"] = {};
            // The hostile entry comes first: the walk must go on past it.
            lTree[lPlace].insert(lTree[lPlace].begin(), lCase.mHostile);
            lTree[lPlace].push_back({"good.txt", false, "good"});
            cScriptedDevice lDevice(ServeTree(lTree, ListUpChain));
            ASSERT_TRUE(ConnectTo(lDevice));
            cYesToPrompts lPrompts;

            const std::string lReport = DownloadAll();

            ExpectWorldUntouched();
            const std::string lHostilePath =
                lPlace.empty() ? lCase.mHostile.mName : lPlace + "/" + lCase.mHostile.mName;
            EXPECT_NE(lReport.find(lHostilePath + " - the "), std::string::npos) << lReport;
            const std::string lGood = lPlace.empty() ? "good.txt" : "Deep/Inner/good.txt";
            EXPECT_EQ(DestTree(), (tNames{"Deep", "Deep/Inner", lGood}));
            EXPECT_EQ(ReadTestFile(mDest + "/" + lGood), "good");
            EXPECT_EQ(lPrompts.mCount, 0);
            EXPECT_TRUE(mpController->IsConnected());
            mpController->DisconnectDevice();
        }
}

// The substitute device holds such names on its own disk, and the destination may already
// hold a link that leads out.
TEST_F(HostileDeviceTest, RealDeviceChainsAndLinksInTheDestinationStayOutside)
{
    std::string lFolder = mRoot;
    for (int lLevel = 0; lLevel < 10; ++lLevel)
    {
        lFolder += "/..\\";
        ASSERT_EQ(mkdir(lFolder.c_str(), 0755), 0);
        WriteTestFile(lFolder + "/canary.txt", HOSTILE_CONTENT);
    }
    const std::string lOutside = mWorld + "/outside";
    ASSERT_EQ(mkdir(lOutside.c_str(), 0755), 0);
    ASSERT_EQ(symlink(lOutside.c_str(), (mDest + "/Music").c_str()), 0);
    mBefore = SnapshotTree(mWorld, mDest);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    ASSERT_GE(RowOf("..\\"), 0);
    cYesToPrompts lPrompts;

    SelectRows({"..\\", "Music", "a.wav"});
    const std::string lReport =
        mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());

    ExpectWorldUntouched();
    EXPECT_NE(lReport.find("..\\ - the name ends in"), std::string::npos) << lReport;
    EXPECT_NE(lReport.find(mDest + "/Music - a link stands in its place"), std::string::npos)
        << lReport;
    EXPECT_EQ(DestTree(), (tNames{"Music", "a.wav"}));
    EXPECT_EQ(lPrompts.mCount, 0);
}

// Dragging rows out runs the same walk, and reports only what arrived inside.
TEST_F(HostileDeviceTest, DragOutKeepsToTheDropFolder)
{
    tScriptedTree lTree;
    lTree[""] = {{"..\\", true}, {"good.txt", false, "good"}};
    cScriptedDevice lDevice(ServeTree(lTree, ListUpChain));
    ASSERT_TRUE(ConnectTo(lDevice));
    Table().selectAll();
    cYesToPrompts lPrompts;
    cMessageBoxes lBoxes;

    const tNames lArrived = mpController->namesOfPromisedFilesDroppedAtDestination(mDest);

    ExpectWorldUntouched();
    EXPECT_EQ(lArrived, tNames{mDest + "/good.txt"});
    EXPECT_EQ(DestTree(), tNames{"good.txt"});
    ASSERT_EQ(lBoxes.mSeen.size(), 1u);
    EXPECT_EQ(lBoxes.mSeen[0].first, "Download failed");
    EXPECT_NE(lBoxes.mSeen[0].second.find("..\\ - the name ends in"), std::string::npos);
    EXPECT_EQ(lPrompts.mCount, 0);
}

// Every text on screen, windows' titles included.
QStringList ShownTexts()
{
    QStringList lTexts;
    for (QWidget* lpWidget : QApplication::allWidgets())
    {
        if (!lpWidget->isVisible())
            continue;
        lTexts << lpWidget->windowTitle();
        if (auto* lpLabel = qobject_cast<QLabel*>(lpWidget))
            lTexts << lpLabel->text();
        else if (auto* lpEdit = qobject_cast<QPlainTextEdit*>(lpWidget))
            lTexts << lpEdit->toPlainText();
    }
    return lTexts;
}

// Names that would look like others on screen, or not be shown at all, are shown apart in the
// table, the overwrite prompt, the status line and the summary, each hidden character and bad
// byte escaped; the files are saved under the device's names.
TEST_F(HostileDeviceTest, NamesThatLookAlikeAreShownApartAndSavedAsSent)
{
    const std::string lReversed = "report\u202Efdp.desktop";
    const std::string lZeroWidth = "report\u200B.pdf";
    const std::string lBadByte = "take\xFF.wav";
    tScriptedTree lTree;
    lTree[""] = {{lReversed}, {lZeroWidth}, {"report.pdf"}, {lBadByte}};
    cScriptedDevice lDevice(ServeTree(lTree));
    ASSERT_TRUE(ConnectTo(lDevice));
    QStringList lRows = RowNames();
    lRows.sort();
    EXPECT_EQ(lRows,
              (QStringList{"report.pdf", "report\u27e8U+200B\u27e9.pdf",
                           "report\u27e8U+202E\u27e9fdp.desktop", "take\u27e80xFF\u27e9.wav"}));

    WriteTestFile(mDest + "/" + lReversed, CANARY_CONTENT);
    QString lPrompt;
    auto lpNo = AnswerModal("CopyFolder",
                            [&](QWidget& zrPrompt)
                            {
                                lPrompt = zrPrompt.findChild<QLabel*>("mpText1")->text();
                                ClickButton(zrPrompt, "onNo");
                            });
    DownloadAll();

    ASSERT_TRUE(lpNo->WasAnswered());
    EXPECT_EQ(lPrompt.toStdString().rfind("Replace 'report\u27e8U+202E\u27e9fdp.desktop' (", 0), 0u)
        << lPrompt.toStdString();
    EXPECT_EQ(DestTree(), (tNames{"report.pdf", lZeroWidth, lReversed, lBadByte}));
    EXPECT_EQ(ReadTestFile(mDest + "/" + lBadByte), HOSTILE_CONTENT);
    EXPECT_EQ(ReadTestFile(mDest + "/" + lReversed), CANARY_CONTENT);
    auto* lpSummary = mpController->findChild<BatchSummary*>("BatchSummary");
    ASSERT_NE(lpSummary, nullptr);
    EXPECT_EQ(lpSummary->GetLines(),
              std::vector<std::string>{mDest + "/report\u27e8U+202E\u27e9fdp.desktop - the copy "
                                               "already here was kept"});
    const QStringList lShown = ShownTexts();
    EXPECT_TRUE(lShown.contains(StatusText()));
    for (const QString& lText : lShown)
        for (const char16_t lHidden : {u'\u202E', u'\u200B', u'\uFFFD'})
            EXPECT_FALSE(lText.contains(QChar(lHidden))) << lText.toStdString();
}

// The mirror case: a chosen local folder whose name ends in "\\" is read as itself, never as
// its namesake without the "\\".
TEST_F(HostileDeviceTest, UploadOfAFolderEndingInABackslashSendsOnlyWhatIsInIt)
{
    const std::string lChosen = mWorld + "/up\\";
    const std::string lNamesake = mWorld + "/up";
    ASSERT_EQ(mkdir(lChosen.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(lNamesake.c_str(), 0755), 0);
    WriteTestFile(lChosen + "/take.txt", "chosen take");
    WriteTestFile(lNamesake + "/take.txt", "private, never chosen");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    EXPECT_EQ(mpController->UploadFiles({lChosen}, ""), "");

    int lChosenCopies = 0;
    for (const auto& [lPath, lWhat] : SnapshotTree(mRoot))
    {
        EXPECT_EQ(lWhat.find("private"), std::string::npos) << lPath;
        lChosenCopies += lWhat == "file:chosen take" ? 1 : 0;
    }
    EXPECT_EQ(lChosenCopies, 1);
    // The folder keeps its place: its files do not land loose in the target folder.
    EXPECT_EQ(ReadTestFile(mRoot + "/up/take.txt"), "chosen take");
}

struct sLoopCase
{
    const char* mLabel;
    int mChildren;
    std::string mReportStart;
};

// A folder that lists itself (a link loop, or a device that lies) at every path.
TEST_F(HostileDeviceTest, SelfListingFolderEndsWithAClearTextNotACrash)
{
    std::string lDeepest = "loop";
    for (int lLevel = 1; lLevel <= 64; ++lLevel)
        lDeepest += "/loop";
    const sLoopCase lCases[] = {
        {"one child", 1, lDeepest + " - folder nesting too deep"},
        {"a thousand children", 1000, " - the folder tree holds more than 100000 entries"},
    };
    for (const sLoopCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mLabel);
        NewDestination();
        const int lChildren = lCase.mChildren;
        cScriptedDevice lDevice(
            [lChildren](const std::string& zCommand) -> tReply
            {
                if (!IsCommand(zCommand, "dir"))
                    return {"<dir_recurse>Size = \"1\" NumFiles = \"0\"</dir_recurse>"};
                std::vector<sListed> lEntries{{"loop", true}};
                for (int lIndex = 1; lIndex < lChildren; ++lIndex)
                    lEntries.push_back({"loop" + std::to_string(lIndex), true});
                return {FormatListing(lEntries)};
            });
        ASSERT_TRUE(ConnectTo(lDevice));
        SelectRows({"loop"});

        const std::string lReport =
            mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());

        if (lChildren == 1)
            EXPECT_EQ(lReport, lCase.mReportStart);
        else
            EXPECT_NE(lReport.find(lCase.mReportStart), std::string::npos)
                << lReport.substr(0, 300);
        // The levels made only for the loop are gone again.
        EXPECT_EQ(DestTree(), tNames{});
        EXPECT_TRUE(mpController->IsConnected());
        ExpectWorldUntouched();
        mpController->DisconnectDevice();
    }
}

// The substitute device follows a link that stays inside its folder, loops included.
TEST_F(HostileDeviceTest, LinkLoopOnTheRealDeviceEndsWithAClearText)
{
    ASSERT_EQ(mkdir((mRoot + "/Loop").c_str(), 0755), 0);
    ASSERT_EQ(symlink(".", (mRoot + "/Loop/again").c_str()), 0);
    WriteTestFile(mRoot + "/Loop/take.wav", "take");
    // Refused on every level of the loop, and listed before the link.
    WriteTestFile(mRoot + "/Loop/a<b.txt", "unsendable");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"Loop"});

    const std::string lReport =
        mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());

    std::string lDeepest = "Loop";
    for (int lLevel = 1; lLevel <= 64; ++lLevel)
        lDeepest += "/again";
    // The loop is what the user must learn first, not the names its levels repeated.
    EXPECT_EQ(lReport.substr(0, lReport.find('\n')), lDeepest + " - folder nesting too deep");
    EXPECT_NE(lReport.find("Loop/a<b.txt - name holds '<'"), std::string::npos);
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(ReadTestFile(mDest + "/Loop/again/again/take.wav"), "take");
    ExpectWorldUntouched();
}

// A device that vanishes after any number of bytes of a download, the length's own four
// included: never a partial or empty file, never a temporary file, never success, and a file
// already there keeps its bytes.
TEST_F(HostileDeviceTest, DownloadCutAtAnyOffsetLeavesNoPartialFile)
{
    const std::string lContent = "twelve bytes";
    const std::string lBody = cScriptedDevice::FormatLength(lContent.size()) + lContent;
    std::atomic<size_t> lCut{0};
    cScriptedDevice lDevice(
        [&](const std::string& zCommand) -> tReply
        {
            if (IsCommand(zCommand, "download"))
                return {lBody.substr(0, lCut), 0, false, true};
            return {FormatListing({{"take.wav", false, lContent}})};
        });
    for (const bool lAlreadyThere : {false, true})
    {
        for (size_t lOffset = 0; lOffset < lBody.size(); ++lOffset)
        {
            SCOPED_TRACE((lAlreadyThere ? "over a file, cut after " : "cut after ") +
                         std::to_string(lOffset));
            NewDestination();
            if (lAlreadyThere)
                WriteTestFile(mDest + "/take.wav", CANARY_CONTENT);
            lCut = lOffset;
            ASSERT_TRUE(ConnectTo(lDevice));
            auto lpYes =
                lAlreadyThere ? AnswerModal("CopyFolder", ClickingButton("onYes")) : nullptr;

            EXPECT_NE(DownloadAll(), "");

            EXPECT_EQ(DestTree(), lAlreadyThere ? tNames{"take.wav"} : tNames{});
            EXPECT_EQ(ReadTestFile(mDest + "/take.wav"), lAlreadyThere ? CANARY_CONTENT : "");
            ExpectWorldUntouched();
        }
    }
}

class RefusalTest : public HostileDeviceTest
{
  protected:
    void SetUp() override
    {
        HostileDeviceTest::SetUp();
        mkdir((mRoot + "/a<b").c_str(), 0755);
        WriteTestFile(mRoot + "/a<b/inside.wav", "inside");
        WriteTestFile(mRoot + "/c<d.txt", "cd");
        for (const char* lpName : {"x\ny", "t\tz", "e\x1bq"})
        {
            mkdir((mRoot + "/Odd/").c_str(), 0755);
            mkdir((mRoot + "/Odd/" + lpName).c_str(), 0755);
            WriteTestFile(mRoot + "/Odd/" + lpName + "/take.wav", "take");
        }
        WriteTestFile(mRoot + "/Odd/plain.wav", "plain");
        ASSERT_TRUE(StartDevice());
        ASSERT_TRUE(Connect());
    }
};

// What the client would not send reaches the user as a text naming the item and the character.
TEST_F(RefusalTest, FolderThatCannotBeOpenedIsSaidSo)
{
    const QStringList lRows = RowNames();
    cMessageBoxes lBoxes;
    DoubleClickRow("a<b");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !lBoxes.mSeen.empty(); }, 5000));
    EXPECT_EQ(lBoxes.mSeen[0].first, "Folder cannot be opened");
    EXPECT_EQ(lBoxes.mSeen[0].second, "a<b - name holds '<', which cannot be sent to the device");
    EXPECT_EQ(RowNames(), lRows);
    EXPECT_EQ(FolderText(), "/");
    EXPECT_TRUE(mpController->IsConnected());
}

TEST_F(RefusalTest, DeleteThatCannotBeSentIsSaidSo)
{
    SelectRows({"c<d.txt", "README"});
    cMessageBoxes lBoxes;
    QTest::mouseClick(&Button("mpDeleteButton"), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return lBoxes.mSeen.size() == 2; }, 5000));
    EXPECT_EQ(lBoxes.mSeen[0].first, "Delete files");
    EXPECT_EQ(lBoxes.mSeen[1].first, "Delete failed");
    EXPECT_EQ(lBoxes.mSeen[1].second,
              "c<d.txt - name holds '<', which cannot be sent to the device");
    // The other entry went; the folder shows what is left.
    EXPECT_TRUE(PathExists(mRoot + "/c<d.txt"));
    EXPECT_FALSE(PathExists(mRoot + "/README"));
    EXPECT_EQ(RowOf("README"), -1);
    EXPECT_GE(RowOf("c<d.txt"), 0);
}

TEST_F(RefusalTest, DownloadNamesEachFolderItPassedOver)
{
    DoubleClickRow("Odd");
    ASSERT_EQ(FolderText(), "/Odd");
    Table().selectAll();

    const std::string lReport =
        mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());

    // One line each, in the device's order, and nothing else.
    size_t lExpectedSize = 0;
    for (const std::string lExpected :
         {"Odd/x\ny - name holds a line feed, which cannot be sent to the device",
          "Odd/t\tz - name holds a tab, which cannot be sent to the device",
          "Odd/e\x1bq - name holds an escape character, which cannot be sent to the device"})
    {
        EXPECT_NE(lReport.find(lExpected), std::string::npos) << lReport;
        lExpectedSize += lExpected.size() + 1;
    }
    EXPECT_EQ(lReport.size() + 1, lExpectedSize) << lReport;
    // No silent empty folder is left for what never came.
    EXPECT_EQ(DestTree(), tNames{"plain.wav"});
}
// Presses Cancel in the progress dialog once the client waits in zState.
std::unique_ptr<cModalAnswer> CancelWhenWaiting(Controller& zrController, int32_t zState)
{
    return AnswerModal("ProgressView",
                       [&zrController, zState](QWidget& zrDialog)
                       {
                           EXPECT_TRUE(QTest::qWaitFor(
                               [&] { return zrController.mpSocket->mState == zState; }, 5000));
                           ClickButton(zrDialog, "cancel");
                       });
}

// A reply that still comes within the grace is not taken: the user asked for none of it.
TEST_F(HostileDeviceTest, CancelledListingStaysCancelledWhenTheReplyComesLate)
{
    tScriptedTree lTree;
    lTree[""] = {{"Slow", true}, {"Then", true}};
    lTree["Slow"] = {{"slow.txt", false, "slow"}};
    lTree["Then"] = {{"late.txt", false, "late"}};
    cScriptedDevice::tResponder lServe = ServeTree(lTree);
    cScriptedDevice lDevice(
        [lServe](const std::string& zCommand)
        {
            tReply lReply = lServe(zCommand);
            if (IsCommand(zCommand, "dir") && GetCommandFolder(zCommand, "Path") == "Slow")
                lReply.mDelayMs = 1500;
            return lReply;
        },
        "Scripted Device", "1.09");
    ASSERT_TRUE(ConnectTo(lDevice));

    {
        auto lpCancel = CancelWhenWaiting(*mpController, cClientProtocol::FTS_WAIT_DIR);
        DoubleClickRow("Slow");
        EXPECT_TRUE(lpCancel->WasAnswered());
    }
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_TRUE(mpController->mCurrentDirList.mFile.empty());
    EXPECT_EQ(mpController->mCurrentDirList.mDir, "");
    EXPECT_TRUE(mpController->IsConnected());

    // In a download the walk ends at the Cancel, silently, and the shown folder is listed again.
    mpController->SetCurrentDirectory("");
    ASSERT_EQ(RowNames().size(), 2);
    {
        auto lpCancel = CancelWhenWaiting(*mpController, cClientProtocol::FTS_WAIT_DIR);
        EXPECT_EQ(DownloadAll(), "");
        EXPECT_TRUE(lpCancel->WasAnswered());
    }
    // Cancelled while the job was being sized: nothing was made.
    EXPECT_EQ(DestTree(), tNames{});
    EXPECT_EQ(RowNames().size(), 2);
    EXPECT_EQ(lDevice.GetConnectionCount(), 1);
}

struct sStuckCase
{
    const char* mCommand;
    int32_t mWaitState;
};

// A device that never finishes the reply would leave the client busy for good: after the
// grace the connection is made again, and later commands work.
TEST_F(HostileDeviceTest, ReplyThatNeverEndsAfterCancelMakesTheConnectionAgain)
{
    const sStuckCase lCases[] = {{"dir", cClientProtocol::FTS_WAIT_DIR}};
    for (const sStuckCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mCommand);
        NewDestination();
        tScriptedTree lTree;
        lTree[""] = {{"Stuck", true}, {"Music", true}};
        lTree["Stuck"] = {{"stuck.txt", false, "stuck"}};
        lTree["Music"] = {{"song.txt", false, "song"}};
        cScriptedDevice::tResponder lServe = ServeTree(lTree);
        const std::string lStuckCommand = lCase.mCommand;
        // Only the first connection hangs on the command, so the second one can serve it.
        std::atomic<bool> lHung{false};
        cScriptedDevice lDevice(
            [lServe, lStuckCommand, &lHung](const std::string& zCommand)
            {
                const bool lStuck = IsCommand(zCommand, lStuckCommand.c_str()) &&
                                    GetCommandFolder(zCommand, "Path") == "Stuck";
                if (lStuck && !lHung.exchange(true))
                    return tReply{lStuckCommand == "dir" ? "<dir>Rights = \"cd-\"" : "", 0, true};
                return lServe(zCommand);
            });
        ASSERT_TRUE(ConnectTo(lDevice));

        auto lpCancel = CancelWhenWaiting(*mpController, lCase.mWaitState);
        if (lStuckCommand == "dir")
        {
            DoubleClickRow("Stuck");
            EXPECT_EQ(RowNames().size(), 2); // the shown folder, after connecting again
            DoubleClickRow("Music");
            EXPECT_EQ(RowNames(), QStringList{"song.txt"});
        }
        else
        {
            SelectRows({"Stuck"});
            EXPECT_EQ(mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList()),
                      "");
            EXPECT_EQ(ReadTestFile(mDest + "/Stuck/stuck.txt"), "stuck");
        }
        EXPECT_TRUE(lpCancel->WasAnswered());
        EXPECT_EQ(lDevice.GetConnectionCount(), 2);
        EXPECT_TRUE(mpController->IsConnected());
        EXPECT_EQ(mpController->mpSocket->mState, cClientProtocol::FTS_IDLE);
        mpController->DisconnectDevice();
    }
}

// Names of exactly zBytes bytes, each told apart by its number: "nnn...n07.txt".
tNames MakeLongNames(int zCount, size_t zBytes)
{
    tNames lNames;
    for (int lIndex = 0; lIndex < zCount; ++lIndex)
    {
        char lNumber[8];
        std::snprintf(lNumber, sizeof lNumber, "%02d.txt", lIndex);
        lNames.push_back(std::string(zBytes - std::string(lNumber).size(), 'n') + lNumber);
    }
    return lNames;
}

// 83 CJK characters and ".txt": 253 bytes, a legal name whose "NAME.tmp" is not.
std::string MakeCjkName()
{
    std::string lName;
    for (int lIndex = 0; lIndex < 83; ++lIndex)
        lName += "\xE9\x9F\xB3"; // U+97F3
    return lName + ".txt";
}

struct sLocalCase
{
    const char* mLabel;
    tScriptedTree mTree;
    // What the destination holds before, file name to content.
    std::map<std::string, std::string> mBefore;
    // Every path in the destination afterwards.
    tNames mAfter;
    // The report's lines, each found in it; none: the report is empty.
    std::vector<std::string> mLines;
};

std::vector<sLocalCase> MakeLocalCases()
{
    std::vector<sLocalCase> lCases;
    const std::string lCjk = MakeCjkName();
    lCases.push_back({"a 253-byte name",
                      {{"", {{lCjk}, {"ok1.txt"}, {"ok2.txt"}}}},
                      {},
                      {"ok1.txt", "ok2.txt", lCjk},
                      {}});

    sLocalCase lLongNames{"33 names of 255 bytes", {}, {}, {}, {}};
    for (const std::string& lName : MakeLongNames(33, 255))
    {
        lLongNames.mTree[""].push_back({lName});
        lLongNames.mAfter.push_back(lName);
    }
    lCases.push_back(lLongNames);

    const std::string lTooLong = MakeLongNames(2, 256)[0];
    const std::string lTooLongFolder = MakeLongNames(2, 256)[1];
    lCases.push_back(
        {"names the file system does not take",
         {{"", {{lTooLong}, {lTooLongFolder, true}, {"after.txt"}}},
          {lTooLongFolder, {{"inner.txt"}}}},
         {},
         {"after.txt"},
         {"/" + lTooLong + ": File name too long",
          "/" + lTooLongFolder + ": File name too long; nothing in it was downloaded"}});

    // The table lists folders first: the folder x arrives, the file x cannot.
    lCases.push_back(
        {"a file and a folder of one name",
         {{"", {{"x", true}, {"x"}, {"y"}, {"same.txt"}, {"keep.txt"}}}, {"x", {{"inner.txt"}}}},
         {{"same.txt", CANARY_CONTENT}},
         {"keep.txt", "same.txt", "x", "x/inner.txt", "y"},
         {"/x - a folder of that name is in the destination, so the file was not saved"}});
    lCases.push_back(
        {"a local folder where the device has a file",
         {{"", {{"x"}, {"after.txt"}}}},
         {{"x/mine.txt", CANARY_CONTENT}},
         {"after.txt", "x", "x/mine.txt"},
         {"/x - a folder of that name is in the destination, so the file was not saved"}});

    lCases.push_back({"a local file where the device has a folder",
                      {{"", {{"x", true}, {"after.txt"}}}, {"x", {{"inner.txt"}}}},
                      {{"x", CANARY_CONTENT}},
                      {"after.txt", "x"},
                      {"/x: Not a directory; nothing in it was downloaded"}});

    // Paths far past 1024 bytes.
    sLocalCase lDeep{"eight levels of 200-byte folders", {}, {}, {}, {}};
    std::string lDevice;
    std::string lLocal;
    for (int lLevel = 1; lLevel <= 8; ++lLevel)
    {
        const std::string lFolder(200, static_cast<char>('a' + lLevel));
        char lFile[8];
        std::snprintf(lFile, sizeof lFile, "f%02d.txt", lLevel);
        lDeep.mTree[lDevice].push_back({lFolder, true});
        lDevice += (lDevice.empty() ? "" : "/") + lFolder;
        lDeep.mTree[lDevice].push_back({lFile});
        lLocal += (lLocal.empty() ? "" : "/") + lFolder;
        lDeep.mAfter.push_back(lLocal);
        lDeep.mAfter.push_back(lLocal + "/" + lFile);
    }
    lDeep.mTree[""].push_back({"zz_after.txt"});
    lDeep.mAfter.push_back("zz_after.txt");
    std::sort(lDeep.mAfter.begin(), lDeep.mAfter.end());
    lCases.push_back(lDeep);
    return lCases;
}

// One file or folder that cannot be saved is one item of the report; the rest arrives over the
// same connection.
TEST_F(HostileDeviceTest, OneItemThatCannotBeSavedNeverEndsTheBatch)
{
    for (const sLocalCase& lCase : MakeLocalCases())
    {
        SCOPED_TRACE(lCase.mLabel);
        NewDestination();
        for (const auto& [lName, lContent] : lCase.mBefore)
        {
            mkdir(GetParentFolder(mDest + "/" + lName).c_str(), 0755);
            WriteTestFile(mDest + "/" + lName, lContent);
        }
        mBefore = SnapshotTree(mWorld, mDest);
        cScriptedDevice lDevice(ServeTree(lCase.mTree));
        ASSERT_TRUE(ConnectTo(lDevice));
        cYesToPrompts lPrompts;

        const std::string lReport = DownloadAll();

        EXPECT_EQ(DestTree(), lCase.mAfter);
        for (const std::string& lLine : lCase.mLines)
            EXPECT_NE(lReport.find(mDest + lLine), std::string::npos) << lLine << "\n" << lReport;
        if (lCase.mLines.empty())
        {
            EXPECT_EQ(lReport, "");
        }
        for (const auto& [lName, lContent] : lCase.mBefore)
        {
            if (lName != "same.txt")
            {
                EXPECT_EQ(ReadTestFile(mDest + "/" + lName), lContent);
            }
        }
        EXPECT_EQ(lDevice.GetConnectionCount(), 1);
        EXPECT_TRUE(mpController->IsConnected());
        ExpectWorldUntouched();
        mpController->DisconnectDevice();
    }
}

// A write that fails names its cause and the local path, and fails that file alone: the rest
// of its body is read, not taken for a reply.
TEST_F(HostileDeviceTest, WriteThatFailsNamesItsCauseAndTheBatchGoesOn)
{
    tScriptedTree lTree;
    lTree[""] = {{"big.bin", false, std::string(2 << 20, 'b')}, {"one.txt"}, {"two.txt"}};
    cScriptedDevice lDevice(ServeTree(lTree));
    ASSERT_TRUE(ConnectTo(lDevice));
    std::string lReport;
    {
        cFileSizeLimit lLimit(1 << 20);
        ASSERT_TRUE(lLimit.IsInForce());
        lReport = DownloadAll();
    }

    EXPECT_EQ(lReport, "big.bin - " + mDest + "/big.bin: File too large; nothing of it was kept");
    EXPECT_EQ(DestTree(), (tNames{"one.txt", "two.txt"}));
    EXPECT_EQ(lDevice.GetConnectionCount(), 1);
    EXPECT_TRUE(mpController->IsConnected());
}

struct sSmallDiskCase
{
    const char* mLabel;
    unsigned long mFlags;
    tNames mAfter;
    // Each "@" stands for the destination.
    std::string mReport;
};

// A full disk ends the batch: the report names the cause, and each file never reached.
// A read-only one fails each file with its cause, and the batch goes on to the end.
TEST_F(HostileDeviceTest, SmallOrReadOnlyDiskNamesTheCause)
{
    std::string lReadOnly;
    for (const char* lpName : {"a.bin", "f.bin", "after1.txt", "after2.txt"})
        lReadOnly += std::string(lReadOnly.empty() ? "" : "\n") + lpName + " - @/" + lpName +
                     ": Read-only file system; nothing of it was kept";
    const sSmallDiskCase lCases[] = {
        {"full",
         0,
         {"a.bin"},
         "f.bin - @/f.bin: No space left on device; nothing of it was kept; the disk is full, so "
         "the download stopped here\nafter1.txt - not reached, the batch had ended\n"
         "after2.txt - not reached, the batch had ended"},
        {"read-only", MS_RDONLY, {}, lReadOnly},
    };
    tScriptedTree lTree;
    lTree[""] = {
        {"a.bin"}, {"f.bin", false, std::string(20 << 20, 'f')}, {"after1.txt"}, {"after2.txt"}};
    cScriptedDevice lDevice(ServeTree(lTree));
    for (const sSmallDiskCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mLabel);
        NewDestination();
        if (mount("tmpfs", mDest.c_str(), "tmpfs", lCase.mFlags, "size=2m") != 0)
            GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
        const int lConnections = lDevice.GetConnectionCount();
        ASSERT_TRUE(ConnectTo(lDevice));

        const std::string lReport = DownloadAll();
        const tNames lAfter = DestTree();
        umount2(mDest.c_str(), MNT_DETACH);
        // A read-only disk fails file by file on the one connection; a full disk may end a
        // body that is still coming by connecting again.
        if (lCase.mFlags == MS_RDONLY)
        {
            EXPECT_EQ(lDevice.GetConnectionCount(), lConnections + 1);
        }

        std::string lExpected = lCase.mReport;
        for (size_t lAt = lExpected.find('@'); lAt != std::string::npos;
             lAt = lExpected.find('@', lAt + mDest.size()))
            lExpected.replace(lAt, 1, mDest);
        EXPECT_EQ(lReport, lExpected);
        EXPECT_EQ(lAfter, lCase.mAfter);
        EXPECT_TRUE(mpController->IsConnected());
        mpController->DisconnectDevice();
    }
}

// A full disk is known after the first writes: the batch ends there, not when the rest of a
// long body has been read into nothing. This device never sends that rest.
TEST_F(HostileDeviceTest, AFullDiskEndsTheBatchWithoutWaitingForTheBody)
{
    const uint32_t lListed = 20 << 20;
    tScriptedTree lTree;
    lTree[""] = {{"f.bin", false, std::string(lListed, 'f')}, {"after.txt"}};
    const cScriptedDevice::tResponder lServe = ServeTree(lTree);
    cScriptedDevice lDevice(
        [lServe, lListed](const std::string& zCommand)
        {
            if (!IsCommand(zCommand, "download") || GetCommandFolder(zCommand, "Name") != "f.bin")
                return lServe(zCommand);
            tReply lReply;
            lReply.mBytes = cScriptedDevice::FormatLength(lListed) + std::string(4 << 20, 'f');
            lReply.mThenStall = true;
            return lReply;
        });
    if (mount("tmpfs", mDest.c_str(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
    // Waiting for the body instead would end here, with the device's silence as the cause.
    mpController->mWaitBounds.mStallSeconds = 5.0;
    ASSERT_TRUE(ConnectTo(lDevice));

    const std::string lReport = DownloadAll();
    const tNames lAfter = DestTree();
    umount2(mDest.c_str(), MNT_DETACH);

    EXPECT_EQ(lReport, "f.bin - " + mDest +
                           "/f.bin: No space left on device; nothing of it was kept; the disk is "
                           "full, so the download stopped here\n"
                           "after.txt - not reached, the batch had ended");
    EXPECT_EQ(lAfter, tNames{});
    // Made again, as after Cancel: the window shows the folder and can go on.
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(lDevice.GetConnectionCount(), 2);
    EXPECT_EQ(RowNames(), (QStringList{"f.bin", "after.txt"}));
}

// Two folders hold a file of one name: the one the device cut off is named with its folder.
TEST_F(HostileDeviceTest, AFileCutOffIsNamedWithItsFolder)
{
    tScriptedTree lTree;
    lTree[""] = {{"A", true}, {"B", true}};
    lTree["A"] = {{"take.wav"}};
    lTree["B"] = {{"take.wav", false, std::string(100, 't')}, {"z.txt"}};
    const cScriptedDevice::tResponder lServe = ServeTree(lTree);
    cScriptedDevice lDevice(
        [lServe](const std::string& zCommand)
        {
            if (!IsCommand(zCommand, "download") ||
                GetCommandFolder(zCommand, "Name") != "B/take.wav")
                return lServe(zCommand);
            tReply lReply;
            lReply.mBytes = cScriptedDevice::FormatLength(100) + std::string(10, 't');
            lReply.mThenClose = true;
            return lReply;
        });
    ASSERT_TRUE(ConnectTo(lDevice));

    const std::string lReport = DownloadAll();
    EXPECT_EQ(lReport.rfind("B/take.wav - ", 0), 0U) << lReport;
    const std::string lLast = "\nB/z.txt - not reached, the batch had ended";
    EXPECT_EQ(lReport.substr(lReport.size() - std::min(lReport.size(), lLast.size())), lLast);
    EXPECT_EQ(DestTree(), (tNames{"A", "A/take.wav", "B"}));
}

// A device that goes mid-batch ends it; the report names the files it never came to.
TEST_F(HostileDeviceTest, LostConnectionCountsWhatWasNeverReached)
{
    tScriptedTree lTree;
    lTree[""] = {{"a.txt"}, {"b.txt"}, {"c.txt"}, {"d.txt"}};
    cScriptedDevice::tResponder lServe = ServeTree(lTree);
    cScriptedDevice lDevice(
        [lServe](const std::string& zCommand)
        {
            tReply lReply = lServe(zCommand);
            if (IsCommand(zCommand, "download") && GetCommandFolder(zCommand, "Name") == "b.txt")
                return tReply{lReply.mBytes.substr(0, 8), 0, false, true};
            return lReply;
        });
    ASSERT_TRUE(ConnectTo(lDevice));

    const std::string lReport = DownloadAll();

    const std::string lEnd = "; nothing of it was kept\nc.txt - not reached, the batch had ended\n"
                             "d.txt - not reached, the batch had ended";
    EXPECT_EQ(lReport.rfind("b.txt - ", 0), 0u) << lReport;
    ASSERT_GT(lReport.size(), lEnd.size());
    EXPECT_EQ(lReport.substr(lReport.size() - lEnd.size()), lEnd) << lReport;
    EXPECT_EQ(DestTree(), tNames{"a.txt"});
}

// What a download killed midway left is removed by the next download of the same file, and the
// report says so; a file of the user's with such a name stays. A destination renamed during
// the download still gets the whole file, and no temporary file.
TEST_F(HostileDeviceTest, TemporaryFilesOfAKilledDownloadAreRemovedLater)
{
    const std::string lCjk = MakeCjkName();
    {
        cLocalFolder lFolder;
        ASSERT_EQ(lFolder.OpenPath(mDest), 0);
        for (const std::string& lTarget : {std::string("big.bin"), std::string("big.bin"), lCjk})
        {
            std::string lTemp;
            mode_t lMode = 0;
            const int lFile = lFolder.CreateTempFile(lTarget, lTemp, lMode);
            ASSERT_GE(lFile, 0);
            ASSERT_EQ(write(lFile, "part", 4), 4);
            close(lFile);
        }
    }
    WriteTestFile(mDest + "/big.bin.2.tmp", CANARY_CONTENT);
    const tNames lLeft = DestTree();
    ASSERT_EQ(lLeft.size(), 4u);
    tScriptedTree lTree;
    lTree[""] = {{"big.bin", false, "whole"}, {lCjk, false, "whole"}};
    std::string lMoved;
    std::atomic<bool> lMove{false};
    cScriptedDevice::tResponder lServe = ServeTree(lTree);
    cScriptedDevice lDevice(
        [&](const std::string& zCommand)
        {
            if (IsCommand(zCommand, "download") && lMove.exchange(false))
            {
                EXPECT_EQ(rename(mDest.c_str(), lMoved.c_str()), 0);
            }
            return lServe(zCommand);
        });
    ASSERT_TRUE(ConnectTo(lDevice));

    EXPECT_EQ(DownloadAll(), "");

    EXPECT_EQ(DestTree(), (tNames{"big.bin", "big.bin.2.tmp", lCjk}));
    EXPECT_EQ(ReadTestFile(mDest + "/big.bin"), "whole");
    EXPECT_EQ(ReadTestFile(mDest + "/big.bin.2.tmp"), CANARY_CONTENT);
    ASSERT_NE(mpController->mpBatchSummary, nullptr);
    // Each line names a removed file (the summary shortens the middle of a long line).
    const std::vector<std::string> lLines = mpController->mpBatchSummary->GetLines();
    EXPECT_EQ(lLines.size(), 3u);
    for (const std::string& lPath : lLeft)
    {
        if (lPath == "big.bin.2.tmp")
            continue;
        const std::string lTail = lPath.substr(lPath.size() > 13 ? lPath.size() - 13 : 0) +
                                  " - left behind by a download that never ended, and removed now";
        EXPECT_EQ(std::count_if(lLines.begin(), lLines.end(),
                                [&](const std::string& zLine)
                                { return zLine.find(lTail) != std::string::npos; }),
                  1)
            << lTail;
    }

    NewDestination();
    lMoved = mDest + "-moved";
    lMove = true;
    EXPECT_EQ(DownloadAll(), "");
    EXPECT_EQ(SnapshotTree(lMoved),
              (tTreeSnapshot{{"big.bin", "file:whole"}, {lCjk, "file:whole"}}));
}

// Yes replaces the file, never its mode; a new file gets the mode new files get.
TEST_F(HostileDeviceTest, ReplacedFileKeepsItsMode)
{
    WriteTestFile(mDest + "/one.bin", CANARY_CONTENT);
    ASSERT_EQ(chmod((mDest + "/one.bin").c_str(), 0444), 0);
    tScriptedTree lTree;
    lTree[""] = {{"one.bin", false, "new"}, {"two.bin", false, "new"}};
    cScriptedDevice lDevice(ServeTree(lTree));
    ASSERT_TRUE(ConnectTo(lDevice));
    cYesToPrompts lPrompts;

    EXPECT_EQ(DownloadAll(), "");

    EXPECT_EQ(lPrompts.mCount, 1);
    EXPECT_EQ(ReadTestFile(mDest + "/one.bin"), "new");
    struct stat lOne;
    struct stat lTwo;
    ASSERT_EQ(stat((mDest + "/one.bin").c_str(), &lOne), 0);
    ASSERT_EQ(stat((mDest + "/two.bin").c_str(), &lTwo), 0);
    EXPECT_EQ(lOne.st_mode & 07777, 0444u);
    const mode_t lMask = umask(022);
    umask(lMask);
    EXPECT_EQ(lTwo.st_mode & 07777, 0666u & ~lMask);
}

// Someone swaps a folder of the download for a link while its first file arrives: nothing
// lands where the link leads, and the report names the folder.
TEST_F(HostileDeviceTest, FolderSwappedForALinkMidwayLeadsNothingOutside)
{
    const std::string lOutside = mDestParent + "/outside";
    ASSERT_EQ(mkdir(lOutside.c_str(), 0755), 0);
    mBefore = SnapshotTree(mWorld, mDest);
    tScriptedTree lTree;
    lTree[""] = {{"sub", true}, {"after.txt"}};
    lTree["sub"] = {{"f1.txt"}, {"f2.txt"}, {"f3.txt"}};
    cScriptedDevice::tResponder lServe = ServeTree(lTree);
    const std::string lSub = mDest + "/sub";
    cScriptedDevice lDevice(
        [&](const std::string& zCommand)
        {
            if (IsCommand(zCommand, "download") &&
                GetCommandFolder(zCommand, "Name") == "sub/f1.txt")
            {
                EXPECT_EQ(rename(lSub.c_str(), (mDest + "/away").c_str()), 0);
                EXPECT_EQ(symlink("../outside", lSub.c_str()), 0);
            }
            return lServe(zCommand);
        });
    ASSERT_TRUE(ConnectTo(lDevice));

    const std::string lReport = DownloadAll();

    ExpectWorldUntouched();
    EXPECT_EQ(ListFolder(lOutside), tNames{});
    // f1.txt had arrived: the two files after it are what the folder kept out.
    EXPECT_EQ(lReport, lSub + " - the folder was moved or replaced during the download, so nothing "
                              "more was saved into it (2 files)");
    EXPECT_EQ(ReadTestFile(mDest + "/away/f1.txt"), HOSTILE_CONTENT);
    EXPECT_EQ(ListFolder(mDest), (tNames{"after.txt", "away", "sub"}));
}

const std::string OVERLONG_FOLDER = "Music/2019";
const std::string OVERLONG_TEXT =
    "'Music/2019' lists more entries than a device listing can hold; nothing of it was fetched";
// Far more than a reply may hold; a device that cuts the listing keeps the first of them.
const int OVERLONG_ENTRIES = 7000;
const int OVERLONG_KEPT = 5000;

enum class eOverlong
{
    WHOLE,   // sent anyway, past the limit, to its end
    CUT,     // cut below the limit, ending with an entry that counts what was left out
    ENDLESS, // past the limit and never ended, until the connection is given up
};

std::string FormatOverlongListing(eOverlong zHow)
{
    std::vector<sListed> lEntries;
    for (int lIndex = 0; lIndex < OVERLONG_ENTRIES; ++lIndex)
        lEntries.push_back({"take " + std::to_string(lIndex) + " of the day.wav"});
    if (zHow == eOverlong::WHOLE)
        return FormatListing(lEntries);
    if (zHow == eOverlong::ENDLESS)
    {
        std::string lReply = FormatListing(lEntries);
        lReply.resize(lReply.size() - 6);
        while (lReply.size() <= cClientProtocol::PROTOCOL_DISCARD_LIMIT)
            lReply += lReply.substr(5, 1 << 20);
        return lReply;
    }
    lEntries.resize(OVERLONG_KEPT);
    std::string lReply = FormatListing(lEntries);
    lReply.insert(lReply.size() - 6,
                  "<Type = \"Omitted\" Date = \"\" Size = \"0\" Rights = \"---\" Name = \"" +
                      std::to_string(OVERLONG_ENTRIES - OVERLONG_KEPT) +
                      " more entries not listed\">");
    return lReply;
}

// Music/2019 is listed as zHow says (on the first connection only, for ENDLESS); its siblings
// come before and after it.
cScriptedDevice::tResponder ServeOverlongTree(eOverlong zHow)
{
    tScriptedTree lTree;
    lTree[""] = {{"Alpha", true}, {"Music", true}, {"z.txt", false, "z"}};
    lTree["Alpha"] = {{"a.txt", false, "a"}};
    lTree["Music"] = {{"2018", true}, {"2019", true}, {"2020", true}, {"after.txt", false, "af"}};
    lTree["Music/2018"] = {{"old.txt", false, "old"}};
    lTree["Music/2020"] = {{"new.txt", false, "new"}};
    cScriptedDevice::tResponder lServe = ServeTree(lTree);
    const std::string lOverlong = FormatOverlongListing(zHow);
    auto lpSentOnce = std::make_shared<std::atomic<bool>>(false);
    return [lServe, lOverlong, zHow, lpSentOnce](const std::string& zCommand) -> tReply
    {
        if (!IsCommand(zCommand, "dir") || GetCommandFolder(zCommand, "Path") != OVERLONG_FOLDER)
            return lServe(zCommand);
        if (zHow == eOverlong::ENDLESS && lpSentOnce->exchange(true))
            return {FormatListing({})};
        return {lOverlong, 0, zHow == eOverlong::ENDLESS};
    };
}

struct sOverlongCase
{
    const char* mLabel;
    eOverlong mHow;
    int mConnections;
};

const sOverlongCase OVERLONG_CASES[] = {
    {"sent whole", eOverlong::WHOLE, 1},
    {"cut by the device", eOverlong::CUT, 1},
    {"never ended", eOverlong::ENDLESS, 2},
};

// The folder is one refused item, named with its reason; all its siblings arrive.
TEST_F(HostileDeviceTest, FolderListingPastTheReplyLimitIsRefusedAndTheBatchGoesOn)
{
    ASSERT_GT(FormatOverlongListing(eOverlong::WHOLE).size(),
              cClientProtocol::PROTOCOL_REPLY_LIMIT);
    for (const sOverlongCase& lCase : OVERLONG_CASES)
    {
        SCOPED_TRACE(lCase.mLabel);
        NewDestination();
        cScriptedDevice lDevice(ServeOverlongTree(lCase.mHow));
        ASSERT_TRUE(ConnectTo(lDevice));

        const std::string lReport = DownloadAll();

        EXPECT_EQ(lReport, OVERLONG_TEXT);
        EXPECT_EQ(DestTree(),
                  (tNames{"Alpha", "Alpha/a.txt", "Music", "Music/2018", "Music/2018/old.txt",
                          "Music/2020", "Music/2020/new.txt", "Music/after.txt", "z.txt"}));
        EXPECT_EQ(ReadTestFile(mDest + "/Music/2020/new.txt"), "new");
        EXPECT_TRUE(mpController->IsConnected());
        EXPECT_EQ(lDevice.GetConnectionCount(), lCase.mConnections);
        EXPECT_EQ(RowNames().size(), 3);
        mpController->DisconnectDevice();
    }
}

// Opened in the window, a listing that could not be had names the folder, and the shown
// folder stays; one the device cut shows what came and says how much did not.
TEST_F(HostileDeviceTest, FolderListingPastTheReplyLimitIsNamedInTheWindow)
{
    for (const eOverlong lHow : {eOverlong::WHOLE, eOverlong::CUT})
    {
        const bool lWhole = lHow == eOverlong::WHOLE;
        SCOPED_TRACE(lWhole ? "sent whole" : "cut by the device");
        cScriptedDevice lDevice(ServeOverlongTree(lHow));
        ASSERT_TRUE(ConnectTo(lDevice));
        DoubleClickRow("Music");
        ASSERT_EQ(FolderText(), "/Music");
        const QStringList lMusicRows = RowNames();
        cMessageBoxes lBoxes;

        DoubleClickRow("2019");

        if (lWhole)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lBoxes.mSeen.empty(); }, 5000));
            EXPECT_EQ(lBoxes.mSeen[0].first, "Folder cannot be opened");
            EXPECT_EQ(lBoxes.mSeen[0].second, OVERLONG_TEXT);
            EXPECT_EQ(FolderText(), "/Music");
            EXPECT_EQ(RowNames(), lMusicRows);
            // The folder shown is still the one the rows belong to.
            DoubleClickRow("2020");
            EXPECT_EQ(RowNames(), QStringList{"new.txt"});
        }
        else
        {
            EXPECT_EQ(FolderText(), "/Music/2019");
            EXPECT_EQ(RowNames().size(), OVERLONG_KEPT);
            EXPECT_EQ(RowOf("2000 more entries not listed"), -1);
            EXPECT_EQ(StatusText(),
                      "Only part of 'Music/2019' is shown: the device left out 2000 entries");
            EXPECT_TRUE(lBoxes.mSeen.empty());
        }
        EXPECT_TRUE(mpController->IsConnected());
        EXPECT_EQ(lDevice.GetConnectionCount(), 1);
        mpController->DisconnectDevice();
    }
}

// The substitute device cuts a folder of 20,000 entries and says so: the window shows what
// came and how much did not, and a download refuses the folder by name.
TEST_F(HostileDeviceTest, SubstituteDeviceSaysItsListingIsIncomplete)
{
    const int lCount = 20000;
    const std::string lBig = mRoot + "/Big";
    ASSERT_EQ(mkdir(lBig.c_str(), 0755), 0);
    for (int lIndex = 0; lIndex < lCount; ++lIndex)
        WriteTestFile(lBig + "/recording " + std::to_string(lIndex) + ".wav", "x");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    DoubleClickRow("Big");

    ASSERT_EQ(FolderText(), "/Big");
    const int lShown = static_cast<int>(RowNames().size());
    EXPECT_GT(lShown, 1000);
    EXPECT_LT(lShown, lCount);
    EXPECT_EQ(StatusText().toStdString(), "Only part of 'Big' is shown: the device left out " +
                                              std::to_string(lCount - lShown) + " entries");

    mpController->OnBackButton();
    SelectRows({"Big", "a.wav"});
    const std::string lReport =
        mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());
    EXPECT_EQ(lReport, "'Big' lists more entries than a device listing can hold; nothing of it "
                       "was fetched");
    EXPECT_EQ(DestTree(), tNames{"a.wav"});
}
} // namespace
