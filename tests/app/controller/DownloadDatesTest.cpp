// SPDX-License-Identifier: GPL-3.0-or-later
// What a download knows of a file besides its bytes: the date the device lists, which the
// local copy keeps and by which Skip Identical tells two takes of one length apart, and the
// length that really arrived.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"
#include "support/TimeZone.h"
#include "toolkit/CoreTranslation.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTimer>

#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tReply = cScriptedDevice::sReply;

// 2026-12-18 10:00:00 UTC, read in this test's zone (an hour east of UTC) as 11:00:00.
const int64_t LISTED_SECONDS = 1797588000;
const char* const LISTED_DATE = "2026-12-18 11:00:00";
// Long before the listed date: an older take that lies on the disk.
const int64_t OLD_TAKE_SECONDS = 1767225600;

// One file of a scripted listing: its date text, the size the listing gives and the body a
// download gets.
struct sScriptedFile
{
    std::string mName;
    std::string mDate;
    std::string mBody;
    // The listing's size; the body's length when negative.
    int64_t mListedSize = -1;
};

cScriptedDevice::tResponder ServeFiles(std::vector<sScriptedFile> zFiles)
{
    return [zFiles](const std::string& zCommand) -> tReply
    {
        if (zCommand.rfind("<cmd dir>", 0) == 0)
        {
            std::string lReply = "<dir>Rights = \"cd-\"";
            for (const sScriptedFile& lFile : zFiles)
            {
                const int64_t lSize = lFile.mListedSize >= 0
                                          ? lFile.mListedSize
                                          : static_cast<int64_t>(lFile.mBody.size());
                lReply += "<Type = \"File\" Date = \"" + lFile.mDate + "\" Size = \"" +
                          std::to_string(lSize) + "\" Rights = \"cd-\" Name = \"" + lFile.mName +
                          "\">";
            }
            return {lReply + "</dir>"};
        }
        if (zCommand.rfind("<cmd download>", 0) == 0)
        {
            const std::string lPath = cScriptedDevice::GetValue(zCommand, "Name");
            for (const sScriptedFile& lFile : zFiles)
                if (lPath == "User/" + lFile.mName)
                    return {
                        cScriptedDevice::FormatLength(static_cast<uint32_t>(lFile.mBody.size())) +
                        lFile.mBody};
            return {cScriptedDevice::FormatLength(0)};
        }
        return {};
    };
}

int64_t ModifiedSeconds(const std::string& zPath)
{
    struct stat lInfo;
    if (stat(zPath.c_str(), &lInfo) != 0)
        return -1;
    return static_cast<int64_t>(lInfo.st_mtim.tv_sec);
}

// A local copy with the given content and modification time.
void WriteCopy(const std::string& zPath, const std::string& zContent, int64_t zSeconds)
{
    WriteTestFile(zPath, zContent);
    struct timespec lTimes[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(zSeconds), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, zPath.c_str(), lTimes, 0), 0) << zPath;
}

// Answers the overwrite prompts in turn with the given buttons, recording the file each named.
class cPromptAnswers
{
  public:
    explicit cPromptAnswers(std::vector<const char*> zButtons) : mButtons(std::move(zButtons))
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start();
    }

    // Each prompt's first line, without and with the files' sizes and dates.
    QStringList mTexts;
    QStringList mWholeTexts;
    QStringList mButtonTitles;
    QList<bool> mSecondLineShown;
    // Each prompt's second line, when it did not offer Skip Identical: the doubt it gave.
    QStringList mDoubts;

  private:
    void Poll()
    {
        QWidget* lpPrompt = QApplication::activeModalWidget();
        if (lpPrompt == nullptr || !lpPrompt->isVisible() || lpPrompt->objectName() != "CopyFolder")
            return;
        mWholeTexts << lpPrompt->findChild<QLabel*>("mpText1")->text();
        mTexts << WithoutFileFacts(mWholeTexts.back());
        mButtonTitles << ButtonTitles(*lpPrompt).join('|');
        mSecondLineShown << lpPrompt->findChild<QLabel*>("mpText2")->isVisible();
        if (!lpPrompt->findChild<QPushButton*>("onSkipIdentical")->isVisible())
            mDoubts << lpPrompt->findChild<QLabel*>("mpText2")->text();
        const size_t lTurn = static_cast<size_t>(mTexts.size()) - 1;
        if (lTurn >= mButtons.size())
            ADD_FAILURE() << "unexpected prompt: " << mTexts.back().toStdString();
        ClickButton(*lpPrompt, lTurn < mButtons.size() ? mButtons[lTurn] : "onCancel");
    }

    std::vector<const char*> mButtons;
    QTimer mTimer;
};

class DownloadDatesTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        mDest = MakeScratchFolder("dest");
    }

    // Connects to the device and downloads every file it lists into zDest, as the Download
    // button does, or as a drop of the rows onto a folder does.
    std::string DownloadAll(const cScriptedDevice& zrDevice, const std::string& zDest,
                            bool zByDrop = false)
    {
        mpController->mIPAddressStr = cScriptedDevice::GetAddress();
        mpController->mPortNumber = zrDevice.GetPort();
        if (!mpController->ConnectDevice())
            return "not connected";
        Table().selectAll();
        if (zByDrop)
        {
            mpController->namesOfPromisedFilesDroppedAtDestination(zDest);
            return "";
        }
        return mpController->DownloadFiles(zDest, mpController->GetSelectedDownloadList());
    }

    std::vector<std::string> SummaryLines() const
    {
        auto* lpSummary = mpController->findChild<BatchSummary*>("BatchSummary");
        return lpSummary == nullptr ? std::vector<std::string>{} : lpSummary->GetLines();
    }

    QString Prompt(const std::string& zName) const
    {
        return QString::fromStdString("Replace '" + zName + "' in ~/" +
                                      mDest.substr(mDest.rfind('/') + 1) +
                                      " with the device's copy?");
    }

    std::string mDest;
    // Dates without an offset are the device's local time: a zone of the test's own shows it.
    cTimeZone mZone{"UTC-1"};
};

struct sDateCase
{
    const char* mDate;
    // The local copy's time; -1 for the time of writing.
    int64_t mSeconds;
};

// As a copy that keeps times would, by the button and by a drop alike; a date that cannot be
// read leaves the time of writing and costs nothing of the file.
TEST_F(DownloadDatesTest, DownloadedFilesCarryTheListedDate)
{
    const sDateCase CASES[] = {
        {LISTED_DATE, LISTED_SECONDS},
        {"2026-12-18T10:00:07Z", LISTED_SECONDS + 7},
        {"2026-12-18T12:30:00+02:30", LISTED_SECONDS},
        {"2026/12/18 11:00", LISTED_SECONDS},
        {"18.12.2026 11:00:00", -1},
        {"", -1},
    };
    std::vector<sScriptedFile> lFiles;
    for (size_t lIndex = 0; lIndex < std::size(CASES); ++lIndex)
        lFiles.push_back({"f" + std::to_string(lIndex) + ".wav", CASES[lIndex].mDate,
                          "take " + std::to_string(lIndex)});
    cScriptedDevice lDevice(ServeFiles(lFiles));

    for (const bool lByDrop : {false, true})
    {
        SCOPED_TRACE(lByDrop ? "dropped" : "button");
        const std::string lDest = MakeScratchFolder("dates");
        const int64_t lBefore = static_cast<int64_t>(std::time(nullptr));
        EXPECT_EQ(DownloadAll(lDevice, lDest, lByDrop), "");
        const int64_t lAfter = static_cast<int64_t>(std::time(nullptr));

        for (size_t lIndex = 0; lIndex < std::size(CASES); ++lIndex)
        {
            SCOPED_TRACE(CASES[lIndex].mDate);
            const std::string lPath = lDest + "/" + lFiles[lIndex].mName;
            EXPECT_EQ(ReadTestFile(lPath), lFiles[lIndex].mBody);
            const int64_t lSeconds = ModifiedSeconds(lPath);
            if (CASES[lIndex].mSeconds >= 0)
                EXPECT_EQ(lSeconds, CASES[lIndex].mSeconds);
            else
            {
                // File times may trail the clock by a tick.
                EXPECT_GE(lSeconds, lBefore - 1);
                EXPECT_LE(lSeconds, lAfter);
            }
        }
        mpController->DisconnectDevice();
    }
}

// The question names both files by size and date, the local one's folder in the user's terms;
// a date the device wrote in a form of its own is shown as it came.
TEST_F(DownloadDatesTest, OverwriteQuestionNamesBothFilesBySizeAndDate)
{
    // 18:34 here, in this test's zone.
    const int64_t lLocalSeconds = LISTED_SECONDS + 7 * 3600 + 34 * 60;
    cScriptedDevice lDevice(ServeFiles({
        {"notes.txt", "last Tuesday", "device notes"},
        {"take01.wav", "2026-12-18 19:02:00", "the device's take"},
    }));
    WriteCopy(mDest + "/notes.txt", "my notes", lLocalSeconds);
    WriteCopy(mDest + "/take01.wav", "my take", lLocalSeconds);

    cPromptAnswers lPrompts({"onNo", "onNo"});
    EXPECT_EQ(DownloadAll(lDevice, mDest), "");

    const std::string lWhere = "~/" + mDest.substr(mDest.rfind('/') + 1);
    EXPECT_EQ(lPrompts.mWholeTexts,
              (QStringList{QString::fromStdString("Replace 'notes.txt' (8 bytes, 2026-12-18 18:34) "
                                                  "in " +
                                                  lWhere +
                                                  " with the device's copy (12 bytes, last "
                                                  "Tuesday)?"),
                           QString::fromStdString("Replace 'take01.wav' (7 bytes, 2026-12-18 "
                                                  "18:34) in " +
                                                  lWhere +
                                                  " with the device's copy (17 bytes, 2026-12-18 "
                                                  "19:02)?")}));
    // The question is the first line; every answer is still offered.
    EXPECT_EQ(lPrompts.mSecondLineShown, (QList<bool>{false, false}));
    EXPECT_EQ(lPrompts.mButtonTitles,
              QStringList(2, "Cancel|Skip Identical|No to All|No|Yes to All|Yes"));
    EXPECT_EQ(ReadTestFile(mDest + "/take01.wav"), "my take");
}

// A device that starts its numbering again lists a new take001.wav of the old one's length:
// only its date tells it apart, and it is fetched.
TEST_F(DownloadDatesTest, SkipIdenticalSkipsOnlyWhatHasTheSameSizeAndDate)
{
    cScriptedDevice lDevice(ServeFiles({
        {"take001.wav", LISTED_DATE, "new take"},
        {"same.wav", LISTED_DATE, "the take"},
        {"grown.wav", LISTED_DATE, "a longer take"},
        {"second.wav", "2026-12-18T10:00:01Z", "the take"},
    }));
    WriteCopy(mDest + "/take001.wav", "old take", OLD_TAKE_SECONDS);
    // Other bytes under the same size and date: kept, so the rule is seen to have decided.
    WriteCopy(mDest + "/same.wav", "THE TAKE", LISTED_SECONDS);
    WriteCopy(mDest + "/grown.wav", "a take", LISTED_SECONDS);
    // Written in the second before the listed date.
    WriteCopy(mDest + "/second.wav", "THE TAKE", LISTED_SECONDS);

    // The rows come in name order: grown.wav is asked about first.
    cPromptAnswers lPrompts({"onSkipIdentical"});
    EXPECT_EQ(DownloadAll(lDevice, mDest), "");

    EXPECT_EQ(lPrompts.mTexts, QStringList{Prompt("grown.wav")});
    EXPECT_EQ(ReadTestFile(mDest + "/take001.wav"), "new take");
    EXPECT_EQ(ModifiedSeconds(mDest + "/take001.wav"), LISTED_SECONDS);
    EXPECT_EQ(ReadTestFile(mDest + "/same.wav"), "THE TAKE");
    EXPECT_EQ(ReadTestFile(mDest + "/grown.wav"), "a longer take");
    EXPECT_EQ(ReadTestFile(mDest + "/second.wav"), "the take");
    EXPECT_TRUE(StatusText().startsWith("Downloaded 3 of 4 files, ")) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 1 skipped")) << StatusText().toStdString();
    EXPECT_EQ(SummaryLines(), std::vector<std::string>{mDest + "/same.wav - already here with the "
                                                               "same size and date"});
}

// A date that cannot be read, or reads without its seconds, cannot show a file to be the
// same: such a file is asked about even once Skip Identical stands, and an answer "to All"
// given then holds for the later ones; the file that is the same is still skipped.
TEST_F(DownloadDatesTest, SkipIdenticalAsksAboutFilesItsDateCannotTell)
{
    cScriptedDevice lDevice(ServeFiles({
        {"1_first.wav", LISTED_DATE, "take 1"},
        {"2_nodate.wav", "yesterday", "take 2"},
        {"3_minute.wav", "2026/12/18 11:00", "take 3"},
        {"4_blank.wav", "", "take 4"},
        {"5_other.wav", "18.12.2026", "take 5"},
        {"6_later.wav", LISTED_DATE, "take 6"},
    }));
    for (const char* lpName : {"1_first.wav", "2_nodate.wav", "3_minute.wav", "4_blank.wav",
                               "5_other.wav", "6_later.wav"})
        WriteCopy(mDest + "/" + lpName, "mine 0", LISTED_SECONDS);

    // Skip Identical at the first; the files it cannot tell are asked about again, saying why,
    // and a Yes to All given then holds for the later ones.
    cPromptAnswers lPrompts({"onSkipIdentical", "onNo", "onYesToAll"});
    EXPECT_EQ(DownloadAll(lDevice, mDest), "");

    EXPECT_EQ(lPrompts.mTexts,
              (QStringList{Prompt("1_first.wav"), Prompt("2_nodate.wav"), Prompt("3_minute.wav")}));
    ASSERT_EQ(lPrompts.mDoubts.size(), 2);
    for (const QString& lDoubt : lPrompts.mDoubts)
        EXPECT_TRUE(lDoubt.startsWith("The device lists no date to the second for it, so it "
                                      "cannot be shown to be the same."))
            << lDoubt.toStdString();
    for (const char* lpKept : {"1_first.wav", "2_nodate.wav", "6_later.wav"})
        EXPECT_EQ(ReadTestFile(mDest + "/" + lpKept), "mine 0") << lpKept;
    EXPECT_EQ(ReadTestFile(mDest + "/3_minute.wav"), "take 3");
    EXPECT_EQ(ReadTestFile(mDest + "/4_blank.wav"), "take 4");
    EXPECT_EQ(ReadTestFile(mDest + "/5_other.wav"), "take 5");
    EXPECT_EQ(SummaryLines(),
              (std::vector<std::string>{
                  mDest + "/2_nodate.wav - the copy already here was kept",
                  mDest + "/1_first.wav - already here with the same size and date",
                  mDest + "/6_later.wav - already here with the same size and date"}));
}

// The report counts what came, and names a file whose length was not the listed one; the
// file is kept as it came, for the device may have changed it since it listed it.
TEST_F(DownloadDatesTest, ReportCountsTheBytesThatArrived)
{
    cScriptedDevice lDevice(ServeFiles({
        {"take1.wav", LISTED_DATE, std::string(10, 't'), 1000},
        {"ok.txt", LISTED_DATE, "fine!"},
        {"grew.txt", LISTED_DATE, "eight by", 5},
    }));

    EXPECT_EQ(DownloadAll(lDevice, mDest), "");

    EXPECT_EQ(ReadTestFile(mDest + "/take1.wav"), std::string(10, 't'));
    EXPECT_EQ(ReadTestFile(mDest + "/grew.txt"), "eight by");
    EXPECT_TRUE(StatusText().startsWith("Downloaded 3 files, 23 bytes, to "))
        << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 2 not as listed")) << StatusText().toStdString();
    EXPECT_EQ(SummaryLines(), (std::vector<std::string>{
                                  "grew.txt - the device sent 8 bytes where it listed 5",
                                  "take1.wav - the device sent 10 bytes where it listed 1000"}));
}
// The table writes dates and sizes as the user's locale does, the same for every form a
// device may send, and a date text it cannot read as it came; sorting by date goes by the
// moment, with the rows of no date first and those of an unread date last.
TEST_F(DownloadDatesTest, TheTableShowsDatesInTheUsersFormAndSortsThemByTheMoment)
{
    const QLocale lOldLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallCoreTranslation();
    cScriptedDevice lDevice(ServeFiles({
        {"late.wav", "2026-12-18T10:00:07Z", "late", 20000000},
        {"odd.wav", "last Tuesday", "odd"},
        {"early.wav", "2026/12/18 09:30", "early"},
        {"blank.wav", "", "blank"},
        {"offset.wav", "2026-12-18T09:00:00+02:00", "offset"},
    }));
    mpController->mIPAddressStr = cScriptedDevice::GetAddress();
    mpController->mPortNumber = lDevice.GetPort();
    EXPECT_TRUE(mpController->ConnectDevice());

    const auto lCell = [this](const char* zpName, int zColumn)
    { return Table().model()->index(RowOf(zpName), zColumn).data().toString(); };
    EXPECT_EQ(lCell("late.wav", COLUMN_DATE_MODIFIED), "18.12.26 11:00");
    EXPECT_EQ(lCell("early.wav", COLUMN_DATE_MODIFIED), "18.12.26 09:30");
    EXPECT_EQ(lCell("offset.wav", COLUMN_DATE_MODIFIED), "18.12.26 08:00");
    EXPECT_EQ(lCell("odd.wav", COLUMN_DATE_MODIFIED), "last Tuesday");
    EXPECT_EQ(lCell("blank.wav", COLUMN_DATE_MODIFIED), "");
    EXPECT_EQ(lCell("late.wav", COLUMN_SIZE), "20,0 MB");
    EXPECT_EQ(lCell("odd.wav", COLUMN_SIZE), "3 Bytes");

    Table().sortByColumn(COLUMN_DATE_MODIFIED, Qt::AscendingOrder);
    EXPECT_EQ(RowNames(),
              (QStringList{"blank.wav", "offset.wav", "early.wav", "late.wav", "odd.wav"}));
    Table().sortByColumn(COLUMN_DATE_MODIFIED, Qt::DescendingOrder);
    EXPECT_EQ(RowNames(),
              (QStringList{"odd.wav", "late.wav", "early.wav", "offset.wav", "blank.wav"}));

    mpController->DisconnectDevice();
    SetTextTranslator(nullptr);
    SetSizeFormatter(nullptr);
    QLocale::setDefault(lOldLocale);
}
} // namespace
