// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "dialogs/ProgressController.h"
#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <string>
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
    EXPECT_EQ(lPrompt.toStdString(), "A file with the name '" + mDest +
                                         "/report\u27e8U+202E\u27e9fdp.desktop' already exists.");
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
} // namespace
