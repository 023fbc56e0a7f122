// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/TextFormat.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Answers every overwrite prompt and message box that comes up, as a user would: prompts
// with the next of the planned buttons (Cancel once they run out), boxes with OK. Records
// what each asked.
class cDialogRecorder
{
  public:
    // An upload blocks its caller while a dialog is open, so the answers come from a timer that
    // fires inside the dialog's own event loop. The recorder has to exist before the upload starts
    // and stay in scope until it returns.
    explicit cDialogRecorder(QStringList zPromptButtons = {})
        : mPromptButtons(std::move(zPromptButtons))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(10);
    }

    // Each prompt's title and first line, without and with the files' sizes and dates.
    QStringList mPrompts;
    QStringList mWholePrompts;
    // The second line of each prompt, and whether it offered Skip Identical.
    QStringList mQuestions;
    // One entry for each prompt, in step with mPrompts and mQuestions, so the same index in each
    // list speaks of the same dialog.
    QList<bool> mOffersSkipIdentical;
    // Text and informative text of each message box, joined by a colon. Most tests expect this to
    // stay empty, since failures belong in the batch's one report.
    QStringList mBoxes;

  private:
    // Handles at most one dialog per tick. A modal window that is neither an overwrite prompt nor
    // a message box, such as the progress view, is left for the test to answer.
    void Poll()
    {
        QWidget* lpModal = QApplication::activeModalWidget();
        // Between a dialog's closing and the next one's opening there may be no modal window, or
        // one not yet shown; the next tick looks again.
        if (lpModal == nullptr || !lpModal->isVisible())
            return;
        if (lpModal->objectName() == "CopyFolder")
        {
            // All texts are read before the click below, which may end the dialog.
            mWholePrompts << lpModal->windowTitle() + ": " +
                                 lpModal->findChild<QLabel*>("mpText1")->text();
            mPrompts << WithoutFileFacts(mWholePrompts.back());
            mQuestions << lpModal->findChild<QLabel*>("mpText2")->text();
            mOffersSkipIdentical << ButtonTitles(*lpModal).contains("Skip Identical");
            // Taken after the prompt was added, so the first prompt gets button 0. With two
            // buttons planned, a third prompt has index 2 and is cancelled, which also leaves an
            // extra entry in mPrompts for the test to catch.
            const qsizetype lIndex = mPrompts.size() - 1;
            ClickButton(*lpModal,
                        lIndex < mPromptButtons.size() ? mPromptButtons[lIndex] : "onCancel");
        }
        else if (auto* lpBox = qobject_cast<QMessageBox*>(lpModal))
        {
            mBoxes << lpBox->text() + ": " + lpBox->informativeText();
            ClickButtonWithText(*lpBox, "OK");
        }
    }

    QStringList mPromptButtons;
    QTimer mTimer;
};

// The panel's list entry of that name, once the panel has read its folder.
QModelIndex FindInPanel(QListView& zrList, const QString& zName)
{
    // Stays invalid when the name does not turn up within ten seconds. The failure is recorded
    // without ending the test, and the invalid index goes back to the caller.
    QModelIndex lIndex;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Read anew on each try, because the root changes when the panel enters another folder
            // and its rows arrive some time later.
            const QModelIndex lRoot = zrList.rootIndex();
            for (int lRow = 0; lRow < zrList.model()->rowCount(lRoot); ++lRow)
                if (zrList.model()->index(lRow, 0, lRoot).data().toString() == zName)
                    lIndex = zrList.model()->index(lRow, 0, lRoot);
            return lIndex.isValid();
        },
        10000))
        << zName.toStdString();
    // Brings the entry into the viewport; otherwise the centre of its rectangle could lie outside
    // the visible part and the caller's click would miss it.
    zrList.scrollTo(lIndex);
    return lIndex;
}

// As a user does: opens a folder of the panel's list with a double click, picks files in it
// (Control held from the second on) and presses Open.
void ChooseInPanel(QWidget& zrPanel, const QString& zFolder, const QStringList& zNames)
{
    // Finds the list by its object name inside Qt's own file dialog, which works only while the
    // panel is Qt's widget dialog and not one of the platform's.
    auto* lpList = zrPanel.findChild<QListView*>("listView");
    ASSERT_NE(lpList, nullptr);
    const QModelIndex lFolder = FindInPanel(*lpList, zFolder);
    // As the window system delivers it: a click, then the second press as a double click.
    QTest::mouseClick(lpList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lpList->visualRect(lFolder).center());
    QTest::mouseDClick(lpList->viewport(), Qt::LeftButton, Qt::NoModifier,
                       lpList->visualRect(lFolder).center());
    for (const QString& lName : zNames)
    {
        const QModelIndex lIndex = FindInPanel(*lpList, lName);
        // Told apart by value, not by position: a name equal to the first would be clicked without
        // Control and drop the selection made so far, so the names have to be distinct.
        QTest::mouseClick(lpList->viewport(), Qt::LeftButton,
                          lName == zNames.front() ? Qt::NoModifier : Qt::ControlModifier,
                          lpList->visualRect(lIndex).center());
    }
    ClickButtonWithText(zrPanel, "Open");
}

// Makes an absolute path with all its parents. For "/a/b/c" the loop makes "/a" and "/a/b", and
// the last call makes "/a/b/c". Results are ignored, because a folder that exists already is the
// usual case; a real failure shows when a file is written there.
void MakeFolders(const std::string& zPath)
{
    // The search starts at 1 to pass over the leading slash, which would give an empty path.
    for (size_t lSlash = zPath.find('/', 1); lSlash != std::string::npos;
         lSlash = zPath.find('/', lSlash + 1))
        mkdir(zPath.substr(0, lSlash).c_str(), 0755);
    mkdir(zPath.c_str(), 0755);
}

// Appends the lowest zCount bytes of the value, lowest first: 96000 is 0x17700 and goes out in
// four bytes as 00 77 01 00. Higher bytes are dropped, so 0xC00000 fits in three.
void PutLittleEndian(std::string& zrBytes, uint32_t zValue, int zCount)
{
    for (int lByte = 0; lByte < zCount; ++lByte)
        zrBytes += static_cast<char>((zValue >> (8 * lByte)) & 0xFF);
}

// The counterpart of PutLittleEndian: starts at the highest byte and shifts each lower one in. An
// offset past the end makes at() throw, so a file cut short fails the test instead of giving a
// made-up number.
uint32_t GetLittleEndian(const std::string& zBytes, size_t zOffset, int zCount)
{
    uint32_t lValue = 0;
    // The cast to an unsigned byte below keeps a char of 0x80 or more from being sign-extended
    // over the bytes gathered already.
    for (int lByte = zCount - 1; lByte >= 0; --lByte)
        lValue =
            (lValue << 8) | static_cast<uint8_t>(zBytes.at(zOffset + static_cast<size_t>(lByte)));
    return lValue;
}

// A stereo 24-bit PCM WAV at 96000 Hz: every left sample +0.5, every right one -0.5.
std::string MakeWav96k24(uint32_t zFrames)
{
    std::string lData;
    for (uint32_t lFrame = 0; lFrame < zFrames; ++lFrame)
    {
        // 0x400000 is half of the 24-bit full scale of 0x800000, and 0xC00000 is its negative in
        // two's complement. Opposite signs show whether the two channels were swapped or mixed.
        PutLittleEndian(lData, 0x400000, 3);
        PutLittleEndian(lData, 0xC00000, 3);
    }
    std::string lBytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. With 300 frames of 6 bytes it is 1836, and the whole
    // file has 1844 bytes.
    PutLittleEndian(lBytes, static_cast<uint32_t>(36 + lData.size()), 4);
    lBytes += "WAVEfmt ";
    PutLittleEndian(lBytes, 16, 4);
    PutLittleEndian(lBytes, 1, 2);         // PCM
    PutLittleEndian(lBytes, 2, 2);         // channels
    PutLittleEndian(lBytes, 96000, 4);     // rate
    PutLittleEndian(lBytes, 96000 * 6, 4); // bytes per second
    PutLittleEndian(lBytes, 6, 2);         // block align
    PutLittleEndian(lBytes, 24, 2);        // bits
    lBytes += "data";
    PutLittleEndian(lBytes, static_cast<uint32_t>(lData.size()), 4);
    return lBytes + lData;
}

// All fields start at zero, so bytes that are no WAV file, or that lack a chunk, fail the
// comparisons that follow instead of passing by chance.
struct sWavHeader
{
    uint32_t mFormat = 0, mChannels = 0, mRate = 0, mBits = 0, mDataBytes = 0;
    int16_t mMiddleLeft = 0, mMiddleRight = 0; // the frame halfway through, past the filter's onset
};

// Walks the RIFF chunks of a WAV file's bytes.
sWavHeader ReadWavHeader(const std::string& zBytes)
{
    sWavHeader lHeader;
    if (zBytes.size() < 12 || zBytes.compare(0, 4, "RIFF") != 0 ||
        zBytes.compare(8, 4, "WAVE") != 0)
        return lHeader;
    // Goes on only while a whole 8-byte chunk header is left, so stray bytes at the end are not
    // read as a chunk.
    for (size_t lAt = 12; lAt + 8 <= zBytes.size();)
    {
        const std::string lId = zBytes.substr(lAt, 4);
        const uint32_t lSize = GetLittleEndian(zBytes, lAt + 4, 4);
        if (lId == "fmt ")
        {
            // The chunk's body starts 8 bytes after its id. The format is at body offset 0, the
            // channels at 2, the rate at 4 and the bits per sample at 14, hence 22 for the last.
            lHeader.mFormat = GetLittleEndian(zBytes, lAt + 8, 2);
            lHeader.mChannels = GetLittleEndian(zBytes, lAt + 10, 2);
            lHeader.mRate = GetLittleEndian(zBytes, lAt + 12, 4);
            lHeader.mBits = GetLittleEndian(zBytes, lAt + 22, 2);
        }
        else if (lId == "data")
        {
            lHeader.mDataBytes = lSize;
            // Half the data, rounded down to a whole frame of 4 bytes, as 16-bit stereo has: 6000
            // bytes give 750 * 4 = 3000, the start of frame 750 of 1500. Any other sample layout
            // would be read at the wrong place.
            const size_t lMiddle = lAt + 8 + lSize / 8 * 4;
            lHeader.mMiddleLeft = static_cast<int16_t>(GetLittleEndian(zBytes, lMiddle, 2));
            lHeader.mMiddleRight = static_cast<int16_t>(GetLittleEndian(zBytes, lMiddle + 2, 2));
        }
        // RIFF chunks begin at even offsets, so a chunk of odd size is followed by one padding
        // byte that its size does not count.
        lAt += 8 + lSize + (lSize & 1);
    }
    return lHeader;
}

// Sets two folders against each other: mLocal holds what is uploaded, and mRoot is the folder the
// substitute device serves. Results are read straight from mRoot, so they do not rest on what the
// program believes it sent.
class UploadTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        mLocal = MakeScratchFolder("local");
        // The settings outlive a single case. A folder remembered by an earlier upload would
        // change where the panel opens, and the button test expects the home folder the first
        // time.
        cSettings::Get().mRecentUploadPath.clear();
    }

    // Some cases move a hundred megabytes: they go with the case, not at the end of the run.
    void TearDown() override
    {
        ControllerTest::TearDown();
        // The overloads that take an error code do not throw, so a folder that is gone already
        // cannot fail the case while it is being cleared.
        std::error_code lIgnored;
        std::filesystem::remove_all(mLocal, lIgnored);
        std::filesystem::remove_all(mRoot, lIgnored);
    }

    // A local file below the scratch folder, its folders made; answers its path.
    std::string Local(const std::string& zRelative, const std::string& zContent)
    {
        const std::string lPath = mLocal + "/" + zRelative;
        MakeFolders(lPath.substr(0, lPath.rfind('/')));
        WriteTestFile(lPath, zContent);
        return lPath;
    }

    // Reads past the protocol, from the disk behind the device, and so sees a file even when the
    // program's own listing is stale.
    std::string OnDevice(const std::string& zRelative) const
    {
        return ReadTestFile(mRoot + "/" + zRelative);
    }

    bool DeviceHas(const std::string& zRelative) const
    {
        return PathExists(mRoot + "/" + zRelative);
    }

    // Uploads into the folder the window shows. The answer is empty when nothing failed, which
    // includes files the user declined; otherwise it holds one line for each failed file, or a
    // single sentence when the folder takes no upload.
    std::string Upload(const std::vector<std::string>& zItems)
    {
        return mpController->UploadFiles(zItems, mpController->mCurrentDirList.mDir);
    }

    std::string mLocal;
};

// Files and folders are chosen together in the one dialog, as they are dropped together.
TEST_F(UploadTest, ButtonUploadsTheChosenFilesAndFoldersAndRemembersTheirFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    DoubleClickRow("Music");
    const std::string lBig(300000, 'x');
    Local("one.txt", "first file");
    Local("two.bin", lBig);
    Local("Takes/Day 2/take.txt", "a take");

    QString lTitle;
    QString lStart;
    // Has to be in place before the button is clicked: the click returns only after the panel has
    // closed and the upload is over.
    auto lpPanel = AnswerModal(
        "OpenPanel",
        [&](QWidget& zrPanel)
        {
            lTitle = zrPanel.windowTitle();
            lStart = static_cast<QFileDialog&>(zrPanel).directory().absolutePath();
            // The panel opens on the home folder, where the scratch folder is an entry of its own,
            // so the last part of its path is enough to find it.
            ChooseInPanel(zrPanel, QString::fromStdString(mLocal.substr(mLocal.rfind('/') + 1)),
                          {"one.txt", "Takes", "two.bin"});
        });
    cDialogRecorder lDialogs;
    QTest::mouseClick(&Button("mpUploadButton"), Qt::LeftButton);

    EXPECT_TRUE(lpPanel->WasAnswered());
    EXPECT_EQ(lTitle, "Upload files or folders to 'Test Device:/Music'");
    EXPECT_EQ(OnDevice("Music/Takes/Day 2/take.txt"), "a take");
    // Both sides are made canonical, because a home reached through a symbolic link would
    // otherwise compare as another folder.
    EXPECT_EQ(QDir(lStart).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
    EXPECT_EQ(OnDevice("Music/one.txt"), "first file");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300000 characters twice.
    EXPECT_TRUE(OnDevice("Music/two.bin") == lBig);
    EXPECT_TRUE(lDialogs.mBoxes.isEmpty()) << lDialogs.mBoxes.join("\n").toStdString();
    EXPECT_EQ(cSettings::Get().mRecentUploadPath, mLocal);
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_TRUE(RowNames().contains("one.txt") && RowNames().contains("two.bin"))
        << RowNames().join(",").toStdString();

    // The next panel starts in that folder; closing it sends nothing.
    auto lpAgain =
        AnswerModal("OpenPanel",
                    [&](QWidget& zrPanel)
                    {
                        lStart = static_cast<QFileDialog&>(zrPanel).directory().absolutePath();
                        ClickButtonWithText(zrPanel, "Cancel");
                    });
    QTest::mouseClick(&Button("mpUploadButton"), Qt::LeftButton);
    EXPECT_TRUE(lpAgain->WasAnswered());
    EXPECT_EQ(lStart.toStdString(), mLocal);
}

TEST_F(UploadTest, FolderTreesArriveUnderTheirAsciiNames)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lNotes = Local("notes.txt", "notes");
    Local("Takes/Day 2/take.txt", "take");
    Local("Takes/Caf\xC3\xA9/x.txt", "accented folder");
    Local("Takes/d", "no extension");
    // An empty folder holds no file to send, and the listing at the end expects nothing of it on
    // the device.
    MakeFolders(mLocal + "/Takes/Empty");
    // The last "e" is written as \x65 because a plain one after \xA9 would be taken as a further
    // digit of that escape.
    const std::string lAccented =
        Local("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65.txt", "accented file");
    const std::string lLong = Local(std::string(30, 'L') + ".txt", "long name");

    cDialogRecorder lDialogs;
    EXPECT_EQ(Upload({lNotes, mLocal + "/Takes", lAccented, lLong}), "");

    EXPECT_TRUE(lDialogs.mPrompts.isEmpty() && lDialogs.mBoxes.isEmpty());
    EXPECT_EQ(OnDevice("notes.txt"), "notes");
    EXPECT_EQ(OnDevice("Takes/Day 2/take.txt"), "take");
    EXPECT_EQ(OnDevice("Takes/Cafe/x.txt"), "accented folder");
    // A name without an extension gets a trailing dot on the device.
    EXPECT_EQ(OnDevice("Takes/d."), "no extension");
    EXPECT_EQ(OnDevice("Creme brulee.txt"), "accented file");
    // The stem is cut to 24 characters and the extension is kept whole and not counted: 30 letters
    // become 24, followed by ".txt".
    EXPECT_EQ(OnDevice(std::string(24, 'L') + ".txt"), "long name");
    EXPECT_EQ(ListFolder(mRoot + "/Takes"), (std::vector<std::string>{"Cafe", "Day 2", "d."}));
}

TEST_F(UploadTest, AudioArrivesAs16BitWavAndAFailedConversionIsReported)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const uint32_t lFrames = 3000;
    const std::string lWav = Local("hi.wav", MakeWav96k24(lFrames));
    const std::string lBroken = Local("broken.wav", "this is no sound");
    const std::string lAfter = Local("after.txt", "after");

    cDialogRecorder lDialogs;
    // The file that is no sound fails alone: the one before it and the one after it both arrive.
    EXPECT_EQ(Upload({lWav, lBroken, lAfter}),
              "broken.wav - '" + lBroken + "' - couldn't open as an audio file.");

    const sWavHeader lHeader = ReadWavHeader(OnDevice("hi.wav"));
    EXPECT_EQ(lHeader.mFormat, 1u);
    EXPECT_EQ(lHeader.mChannels, 2u);
    EXPECT_EQ(lHeader.mRate, 48000u);
    EXPECT_EQ(lHeader.mBits, 16u);
    // Halving the rate from 96000 to 48000 leaves 1500 of the 3000 frames, at 2 channels of 2
    // bytes each: 6000 bytes.
    EXPECT_EQ(lHeader.mDataBytes, lFrames / 2 * 2 * 2); // resampled: as long as the source
    // Half of the 16-bit maximum 32767 is 16383.5, expected here with the fraction dropped towards
    // zero on both channels.
    EXPECT_EQ(lHeader.mMiddleLeft, 16383);
    EXPECT_EQ(lHeader.mMiddleRight, -16383);
    EXPECT_FALSE(PathExists(GetAppTempFolder() + "/hi.wav")); // the converted copy is gone
    // In the batch's one report, not a box of its own.
    EXPECT_TRUE(lDialogs.mBoxes.isEmpty()) << lDialogs.mBoxes.join("\n").toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 1 converted, 1 failed")) << StatusText().toStdString();
    EXPECT_FALSE(DeviceHas("broken.wav"));
    EXPECT_EQ(OnDevice("after.txt"), "after");
}

// Conversions alone are what the user asked for: told in the status line, with no window.
// A converted file that got another name besides is one renamed item of the summary.
TEST_F(UploadTest, ConversionsAreToldInTheStatusLineAndNewNamesInTheSummary)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lSong = Local("song.aif", MakeWav96k24(300));
    const std::string lHi = Local("hi.WAV", MakeWav96k24(300));
    const std::string lNotes = Local("notes.txt", "notes");

    cDialogRecorder lDialogs;
    EXPECT_EQ(Upload({lSong, lHi, lNotes}), "");
    EXPECT_TRUE(StatusText().startsWith("Uploaded 3 files, ")) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith(" to Test Device:/; 2 converted"))
        << StatusText().toStdString();
    // The summary may not have been created at all at this point, so no window and a hidden window
    // both count as none shown.
    const auto* lpSummary = mpController->findChild<BatchSummary*>("BatchSummary");
    EXPECT_TRUE(lpSummary == nullptr || !lpSummary->isVisible());

    // take.aif meets take.wav on the device and is named apart; Caf\xC3\xA9.aif is made ASCII.
    const std::string lTake = Local("take.wav", MakeWav96k24(300));
    const std::string lTakeAif = Local("take.aif", MakeWav96k24(300));
    const std::string lCafe = Local("Caf\xC3\xA9.aif", MakeWav96k24(300));
    mpController->SetCurrentDirectory("");
    auto lpClash = AnswerModal("NameClash", ClickingButton("onDistinctNames"));
    EXPECT_EQ(Upload({lTake, lTakeAif, lCafe}), "");
    EXPECT_TRUE(lpClash->WasAnswered());
    // Each file is counted once. All three were converted, but take.aif and the accented one also
    // changed their names and count as renamed, which leaves only take.wav under converted.
    EXPECT_TRUE(StatusText().endsWith("; 2 renamed, 1 converted")) << StatusText().toStdString();
    lpSummary = mpController->findChild<BatchSummary*>("BatchSummary");
    ASSERT_NE(lpSummary, nullptr);
    EXPECT_TRUE(lpSummary->isVisible());
    // Once the summary is shown it lists all items that were changed, take.wav included, although
    // its name stayed as it was.
    EXPECT_EQ(
        lpSummary->GetLines(),
        (std::vector<std::string>{"take.wav - converted to 16-bit WAV, sent as take.wav",
                                  "take.aif - converted to 16-bit WAV, sent as take~2.wav",
                                  "Caf\xC3\xA9.aif - converted to 16-bit WAV, sent as Cafe.wav"}));
}

TEST_F(UploadTest, OverwritePromptsDecideWhatIsSent)
{
    WriteTestFile(mRoot + "/notes.txt", "old notes");
    MakeFolders(mRoot + "/Takes");
    WriteTestFile(mRoot + "/take1.wav", "old take");
    // The name the longer local file below gets after the cut: its first 24 characters end in
    // "24Ch". The prompt must therefore speak of this file and not of the local name.
    WriteTestFile(mRoot + "/ThisNameIsLongerThan24Ch.txt", "old long");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lNotes = Local("notes.txt", "new notes");
    const std::string lFresh = Local("fresh.txt", "fresh");
    Local("Takes/new.txt", "new take");
    Local("Voice/new.txt", "new voice");
    // Not audio at all. Its case answers No, so an attempt to convert it would show as a failure
    // in the result that is expected to be empty.
    const std::string lTake = Local("take1.aif", "never converted");
    const std::string lLongName = Local("ThisNameIsLongerThan24Chars.txt", "new long");
    // Differs from the device's Music folder only in case, and the two still count as the same
    // name.
    const std::string lMusicFile = Local("music", "a file named like a device folder");

    struct sCase
    {
        const char* mpName;
        std::vector<std::string> mItems;
        QStringList mButtons;
        QStringList mExpectedPrompts;
        std::vector<std::pair<std::string, std::string>> mExpectedDevice; // "" = absent
    };
    const QString lFilePrompt =
        "Copy File: Replace '%1' in Test Device:/ with the copy from this computer?";
    const QString lFolderPrompt = "Copy Folder: A folder with the name '%1' already exists.";
    // The cases share one device and one connection, so each relies on the reset at the top of the
    // loop. In the third, Yes to All covers the Voice folder without a second folder prompt, yet
    // the file is still asked about.
    const std::vector<sCase> lCases = {
        {"No keeps the device file, the rest goes",
         {lNotes, lFresh},
         {"onNo"},
         {lFilePrompt.arg("notes.txt")},
         {{"notes.txt", "old notes"}, {"fresh.txt", "fresh"}}},
        {"Cancel at a folder prompt sends nothing",
         {mLocal + "/Takes", lFresh},
         {"onCancel"},
         {lFolderPrompt.arg("Takes")},
         {{"Takes/new.txt", ""}, {"fresh.txt", ""}}},
        {"Yes to All for folders still asks about files",
         {mLocal + "/Takes", mLocal + "/Voice", lNotes},
         {"onYesToAll", "onYes"},
         {lFolderPrompt.arg("Takes"), lFilePrompt.arg("notes.txt")},
         {{"Takes/new.txt", "new take"},
          {"Voice/new.txt", "new voice"},
          {"notes.txt", "new notes"}}},
        {"Names the device would give are asked about",
         {lTake, lLongName},
         {"onNo", "onNo"},
         {"Copy File: 'take1.wav' in Test Device:/ will be replaced by 'take1.aif', converted.",
          "Copy File: 'ThisNameIsLongerThan24Ch.txt' in Test Device:/ will be replaced by "
          "'ThisNameIsLongerThan24Chars.txt'."},
         {{"take1.wav", "old take"}, {"ThisNameIsLongerThan24Ch.txt", "old long"}}},
        {"A file meeting a device folder is passed over",
         {lMusicFile},
         {},
         {},
         {{"music.", ""}, {"Music/song.wav", "song"}}},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpName);
        // Puts back what an earlier case may have replaced or added, so the order of the cases
        // does not matter.
        WriteTestFile(mRoot + "/notes.txt", "old notes");
        for (const char* lpSent : {"fresh.txt", "Takes/new.txt", "Voice/new.txt"})
            std::remove((mRoot + "/" + lpSent).c_str());
        // The files were changed on the disk behind the program's back, so it is sent to the top
        // folder again before it compares names.
        mpController->SetCurrentDirectory("");

        cDialogRecorder lDialogs(lCase.mButtons);
        // Declining, cancelling and passing over are the user's choice or a rule, not failures, so
        // none of the cases reports anything.
        EXPECT_EQ(Upload(lCase.mItems), "");
        EXPECT_EQ(lDialogs.mPrompts, lCase.mExpectedPrompts);
        for (const auto& [lPath, lContent] : lCase.mExpectedDevice)
        {
            if (lContent.empty())
                EXPECT_FALSE(DeviceHas(lPath)) << lPath;
            else
                EXPECT_EQ(OnDevice(lPath), lContent) << lPath;
        }
    }
}

TEST_F(UploadTest, NoToAllKeepsEveryExistingFileAndSendsTheNewOnes)
{
    WriteTestFile(mRoot + "/notes.txt", "old notes");
    WriteTestFile(mRoot + "/other.txt", "old other");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lNotes = Local("notes.txt", "new notes");
    const std::string lFresh = Local("fresh.txt", "fresh");
    const std::string lOther = Local("other.txt", "new other");

    // One answer is planned for two files that exist. A second prompt would be cancelled and would
    // lengthen the list of prompts.
    cDialogRecorder lDialogs({"onNoToAll"});
    EXPECT_EQ(Upload({lNotes, lFresh, lOther}), "");

    EXPECT_EQ(lDialogs.mPrompts,
              QStringList{"Copy File: Replace 'notes.txt' in Test Device:/ with the copy from this "
                          "computer?"});
    EXPECT_EQ(OnDevice("notes.txt"), "old notes");
    EXPECT_EQ(OnDevice("other.txt"), "old other");
    EXPECT_EQ(OnDevice("fresh.txt"), "fresh");
}

TEST_F(UploadTest, SkipIdenticalSendsOnlyWhatIsMissingOrChanged)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lNotes = Local("notes.txt", "notes");
    Local("Takes/same.txt", "same");
    Local("Takes/changed.txt", "changed");
    Local("Takes/Day 2/deep.txt", "deep");
    Local("Takes/hi.wav", MakeWav96k24(3000));
    const std::vector<std::string> lItems = {mLocal + "/Takes", lNotes};
    // The first run gives the device its copies, converted audio included, for the second run to
    // compare with.
    ASSERT_EQ(Upload(lItems), "");
    // Device copies of the same size with other bytes show whether a file was sent again.
    WriteTestFile(mRoot + "/notes.txt", "NOTES");
    WriteTestFile(mRoot + "/Takes/same.txt", "SAME");
    WriteTestFile(mRoot + "/Takes/Day 2/deep.txt", "DEEP");
    // Holds the converted file's bytes; only their number is used, to overwrite the device's copy
    // with as many others. The local hi.wav is 18044 bytes long and its converted copy far
    // shorter, so comparing with the local size would send it again.
    const std::string lConvertedSize = OnDevice("Takes/hi.wav");
    WriteTestFile(mRoot + "/Takes/hi.wav", std::string(lConvertedSize.size(), 'w'));
    // Longer than the copy on the device, so the size alone shows the change.
    Local("Takes/changed.txt", "changed, and longer");
    Local("Takes/Day 2/new.txt", "new");
    mpController->SetCurrentDirectory("");

    cDialogRecorder lDialogs({"onSkipIdentical"});
    EXPECT_EQ(Upload(lItems), "");

    // The answer at the folder holds for the file after it as well.
    EXPECT_EQ(lDialogs.mPrompts,
              QStringList{"Copy Folder: A folder with the name 'Takes' already exists."});
    EXPECT_EQ(OnDevice("notes.txt"), "NOTES");
    EXPECT_EQ(OnDevice("Takes/same.txt"), "SAME");
    EXPECT_EQ(OnDevice("Takes/Day 2/deep.txt"), "DEEP");
    EXPECT_EQ(OnDevice("Takes/hi.wav"), std::string(lConvertedSize.size(), 'w'));
    EXPECT_EQ(OnDevice("Takes/changed.txt"), "changed, and longer");
    EXPECT_EQ(OnDevice("Takes/Day 2/new.txt"), "new");
    // Six files are five below Takes and notes.txt. Sent were changed.txt with 19 bytes and
    // new.txt with 3, 22 together; same.txt, deep.txt, hi.wav and notes.txt were skipped.
    EXPECT_EQ(StatusText(), "Uploaded 2 of 6 files, 22 bytes, to Test Device:/; 4 skipped");
}

// The question names both files by size and date and the device folder as the window does;
// a device date in a form of its own is shown as it came.
TEST_F(UploadTest, OverwriteQuestionNamesBothFilesBySizeAndDate)
{
    const std::string lNotes = Local("notes.txt", "my notes");
    const std::string lTake = Local("take1.aif", MakeWav96k24(300));
    // Built as local time, the same way the question shows it, so the expected 18:34 holds in
    // whatever time zone the test runs.
    const int64_t lLocalSeconds = QDateTime(QDate(2026, 12, 18), QTime(18, 34)).toSecsSinceEpoch();
    for (const std::string& lPath : {lNotes, lTake})
    {
        // The first entry is the access time, left as it is; the second sets the modification
        // time, the one the question quotes.
        const struct timespec lTimes[2] = {{0, UTIME_OMIT},
                                           {static_cast<time_t>(lLocalSeconds), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, lPath.c_str(), lTimes, 0), 0);
    }
    const std::string lListing =
        "<dir>Rights = \"cd-\"<Type = \"File\" Date = \"2026-12-18 19:02:00\" Size = \"12\" "
        "Rights = \"cd-\" Name = \"notes.txt\"><Type = \"File\" Date = \"last Tuesday\" "
        "Size = \"3000\" Rights = \"cd-\" Name = \"take1.wav\"></dir>";
    // Stands in for the substitute device because the listing has to carry a date no real file
    // could have. All commands but the listing get the default reply, and both files are declined,
    // so no upload is needed.
    cScriptedDevice lDevice(
        [&lListing](const std::string& zCommand) -> cScriptedDevice::sReply
        {
            if (zCommand.rfind("<cmd dir>", 0) == 0)
                return {lListing};
            return {};
        });
    mpController->mIPAddressStr = cScriptedDevice::GetAddress();
    mpController->mPortNumber = lDevice.GetPort();
    ASSERT_TRUE(mpController->ConnectDevice());

    cDialogRecorder lDialogs({"onNo", "onNo"});
    EXPECT_EQ(Upload({lNotes, lTake}), "");

    // Worked out by the program's own formatter, so the test checks that the right size is quoted
    // and leaves its wording to other tests.
    const QString lTakeSize = QString::fromStdString(FormatFileSize(GetLocalFileSize(lTake)));
    EXPECT_EQ(
        lDialogs.mWholePrompts,
        (QStringList{"Copy File: Replace 'notes.txt' (12 bytes, 2026-12-18 19:02) in "
                     "Scripted Device:/ with the copy from this computer (8 bytes, "
                     "2026-12-18 18:34)?",
                     "Copy File: 'take1.wav' (" + QString::fromStdString(FormatFileSize(3000)) +
                         ", last Tuesday) in Scripted Device:/ "
                         "will be replaced by 'take1.aif' (" +
                         lTakeSize + ", 2026-12-18 18:34), converted."}));
    // Replacing a file by one of the same name asks in the first line already. When the names
    // differ, the first line only states what will happen and the second asks.
    EXPECT_EQ(lDialogs.mQuestions, (QStringList{"", "Do you want to replace it?"}));
    // Disconnects while the scripted device still exists; it goes out of scope when the test ends.
    mpController->DisconnectDevice();
}

TEST_F(UploadTest, SkipIdenticalAsksWhenTheDatesCannotCallAFileIdentical)
{
    // Five bytes, written just now: a device date in 2001 is older than it and one in 2999 newer.
    // A listed size of 5 matches it and 6 does not.
    const std::string lNotes = Local("notes.txt", "notes");
    const QString lPrompt =
        "Copy File: Replace 'notes.txt' in Scripted Device:/ with the copy from this computer?";
    struct sCase
    {
        const char* mpDate;
        size_t mListedSize;
        QStringList mButtons;
        // One entry per prompt expected: the second line of the first question is empty, and a
        // further question gives its reason there.
        QStringList mExpectedQuestions;
        bool mSent;
    };
    const std::vector<sCase> lCases = {
        // The device's copy is older: asked, and Yes sends it.
        {"2001-01-01 00:00:00",
         5,
         {"onSkipIdentical", "onYes"},
         {"", "The device's copy is older than yours."},
         true},
        // A date that cannot be read: asked, and No keeps the device's copy.
        {"last Tuesday",
         5,
         {"onSkipIdentical", "onNo"},
         {"", "The date of the device's copy cannot be compared with yours."},
         false},
        // Equal size, the device's copy newer: skipped.
        {"2999-01-01 00:00:00", 5, {"onSkipIdentical"}, {""}, false},
        // Older but of another size: plainly different, replaced without a question.
        {"2001-01-01 00:00:00", 6, {"onSkipIdentical"}, {""}, true},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpDate);
        const std::string lListing =
            std::string("<dir>Rights = \"cd-\"<Type = \"File\" Date = \"") + lCase.mpDate +
            "\" Size = \"" + std::to_string(lCase.mListedSize) +
            "\" Rights = \"cd-\" Name = \"notes.txt\"></dir>";
        cScriptedDevice lDevice(
            [&lListing](const std::string& zCommand) -> cScriptedDevice::sReply
            {
                if (zCommand.rfind("<cmd dir>", 0) == 0)
                    return {lListing};
                return {};
            });
        mpController->mIPAddressStr = cScriptedDevice::GetAddress();
        mpController->mPortNumber = lDevice.GetPort();
        ASSERT_TRUE(mpController->ConnectDevice());

        cDialogRecorder lDialogs(lCase.mButtons);
        const std::string lResult = Upload({lNotes});

        // Builds a list holding the same prompt as often as questions are expected: the follow-up
        // repeats the first line and differs only in the second.
        EXPECT_EQ(lDialogs.mPrompts, QStringList(lCase.mExpectedQuestions.size(), lPrompt));
        EXPECT_EQ(lDialogs.mQuestions, lCase.mExpectedQuestions);
        // A question the dates could not settle does not offer Skip Identical again.
        EXPECT_EQ(lDialogs.mOffersSkipIdentical.count(false), lCase.mExpectedQuestions.size() - 1);
        const std::vector<std::string> lCommands = lDevice.GetCommands();
        // Looks at what the device was really asked for, so a file sent after a No is caught even
        // if the program claims otherwise.
        const bool lSent = std::any_of(lCommands.begin(), lCommands.end(),
                                       [](const std::string& zCommand)
                                       { return zCommand.rfind("<cmd upload>", 0) == 0; });
        EXPECT_EQ(lSent, lCase.mSent);
        // Holds for the newer copy alone: a single answer and nothing sent means the file was
        // skipped, and then it is counted as such.
        if (lCase.mButtons.size() == 1 && !lCase.mSent)
        {
            EXPECT_EQ(StatusText(), "Uploaded 0 of 1 file, 0 bytes, to Scripted Device:/; 1 "
                                    "skipped");
        }
        mpController->DisconnectDevice();
    }
}

TEST_F(UploadTest, FilesThatWouldShareADeviceNameAreShownBeforeAnythingIsSent)
{
    // Names the device has already are not given out again.
    WriteTestFile(mRoot + "/Rehearsal recording ta~2.txt", "on the device");
    MakeFolders(mRoot + "/Day");
    WriteTestFile(mRoot + "/Day/x~2.txt", "on the device too");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // Cut to 24 characters, made ASCII, or both, and inside folders that meet on the device.
    const std::vector<std::string> lItems = {
        Local("Rehearsal recording take one.txt", "take one"),
        Local("Rehearsal recording take two.txt", "take two"),
        Local("Caf\xC3\xA9.txt", "accented"),
        Local("Cafe.txt", "plain"),
        Local("Day/x.txt", "day"),
        Local("D\xC3\xA1y/x.txt", "accented day"),
    };
    // Each row is the local path, the name the device would give and the new name, joined by bars.
    // The first file to claim a name keeps it and has an empty third part. "~2" is taken on the
    // device, so "~3" follows, and the stem is cut to 22 characters to leave room for it within
    // 24.
    const std::vector<std::string> lShown = {
        "Rehearsal recording take one.txt|Rehearsal recording take.txt|",
        "Rehearsal recording take two.txt|Rehearsal recording take.txt|"
        "Rehearsal recording ta~3.txt",
        "Caf\xC3\xA9.txt|Cafe.txt|",
        "Cafe.txt|Cafe.txt|Cafe~2.txt",
        "Day/x.txt|Day/x.txt|",
        "D\xC3\xA1y/x.txt|Day/x.txt|Day/x~3.txt",
    };
    // The two folders go up as folders, so the files inside them meet only because both folder
    // names become "Day".
    const std::vector<std::string> lFolders = {mLocal + "/Day", mLocal + "/D\xC3\xA1y"};
    const std::vector<std::string> lUpload = {lItems[0], lItems[1],   lItems[2],
                                              lItems[3], lFolders[0], lFolders[1]};
    const std::vector<std::string> lDeviceBefore = ListFolder(mRoot);

    // Cancel comes first because it has to leave the device as it was, which gives the second
    // round the same start.
    for (const char* lpButton : {"onCancel", "onDistinctNames"})
    {
        SCOPED_TRACE(lpButton);
        std::vector<std::string> lRows;
        bool lNothingSentYet = false;
        auto lpClash = AnswerModal(
            "NameClash",
            [&](QWidget& zrDialog)
            {
                // Looked at while the dialog is still open: the question must come before the
                // first file or folder reaches the device.
                lNothingSentYet = ListFolder(mRoot) == lDeviceBefore &&
                                  ListFolder(mRoot + "/Day") == std::vector<std::string>{"x~2.txt"};
                auto* lpTree = zrDialog.findChild<QTreeWidget*>("mpClashes");
                for (int lRow = 0; lpTree != nullptr && lRow < lpTree->topLevelItemCount(); ++lRow)
                {
                    const QTreeWidgetItem* lpItem = lpTree->topLevelItem(lRow);
                    lRows.push_back(
                        (lpItem->text(0) + "|" + lpItem->text(1) + "|" + lpItem->text(2))
                            .toStdString());
                }
                ClickButton(zrDialog, lpButton);
            });
        // Both local folders meet the device's Day.
        cDialogRecorder lPrompts({"onYesToAll"});
        EXPECT_EQ(Upload(lUpload), "");
        EXPECT_TRUE(lpClash->WasAnswered());
        EXPECT_TRUE(lNothingSentYet);
        EXPECT_EQ(lRows, lShown);
        // Two local folders meet the one on the device, but Yes to All at the first covers the
        // second.
        EXPECT_EQ(lPrompts.mPrompts.size(), 1);
        if (std::string(lpButton) == "onCancel")
        {
            EXPECT_EQ(ListFolder(mRoot), lDeviceBefore);
            EXPECT_EQ(ListFolder(mRoot + "/Day"), std::vector<std::string>{"x~2.txt"});
            continue;
        }
        EXPECT_EQ(OnDevice("Rehearsal recording take.txt"), "take one");
        EXPECT_EQ(OnDevice("Rehearsal recording ta~3.txt"), "take two");
        EXPECT_EQ(OnDevice("Rehearsal recording ta~2.txt"), "on the device");
        EXPECT_EQ(OnDevice("Cafe.txt"), "accented");
        EXPECT_EQ(OnDevice("Cafe~2.txt"), "plain");
        EXPECT_EQ(OnDevice("Day/x.txt"), "day");
        EXPECT_EQ(OnDevice("Day/x~2.txt"), "on the device too");
        EXPECT_EQ(OnDevice("Day/x~3.txt"), "accented day");
    }
}

TEST_F(UploadTest, FoldersThatTakeNoUploadAreReported)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lTop = Local("top.txt", "top");
    Local("Sub/inner.txt", "inner");

    DoubleClickRow("Locked");
    EXPECT_FALSE(Button("mpUploadButton").isEnabled());
    // Calls the upload directly, past the disabled button, to show that the refusal does not rest
    // on the button alone.
    EXPECT_EQ(Upload({lTop}), "This folder is read only.");
    EXPECT_TRUE(ListFolder(mRoot + "/Locked").empty());

    // The device makes no folder in Fixed and says nothing: the listing afterwards tells.
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    DoubleClickRow("Fixed");
    EXPECT_EQ(Upload({lTop, mLocal + "/Sub"}),
              "Sub/inner.txt - not found on the device after the upload");
    // The file beside the failed folder still arrives, so the connection and the rest of the batch
    // are unharmed.
    EXPECT_EQ(OnDevice("Fixed/top.txt"), "top");
    EXPECT_FALSE(DeviceHas("Fixed/Sub"));
    EXPECT_TRUE(mpController->IsConnected());
}

TEST_F(UploadTest, RefusedFilesAreNamedOnceAndTheRestIsSent)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lEmpty = Local("empty.txt", "");
    // Gone by the time it is read: the reason and the path are told.
    const std::string lGone = mLocal + "/one.bin";
    // A link to a file that does not exist: the folder holds the name, but opening it fails with
    // the system's "No such file or directory".
    ASSERT_EQ(symlink((mLocal + "/nothing.bin").c_str(), lGone.c_str()), 0);
    const std::string lQuoted = Local("say \"hi\".txt", "quoted");
    const std::string lGood = Local("good.txt", "good");

    // One line for each refused file in the order given, each with its own reason, and good.txt at
    // the end is still sent.
    EXPECT_EQ(Upload({lEmpty, lGone, lQuoted, lGood}),
              "empty.txt - File zero size\n"
              "one.bin - " +
                  lGone +
                  ": No such file or directory\n"
                  "say \"hi\".txt - name holds '\"', which cannot be sent to the device");
    EXPECT_EQ(OnDevice("good.txt"), "good");
    EXPECT_FALSE(DeviceHas("empty.txt"));
    EXPECT_FALSE(DeviceHas("say \"hi\".txt"));
    EXPECT_TRUE(mpController->IsConnected());

    // Nothing but empty files: nothing to do, nothing to say.
    cDialogRecorder lDialogs;
    // The same file is named when it travels with others, as above, but alone it gives neither an
    // error nor a box.
    EXPECT_EQ(Upload({lEmpty}), "");
    EXPECT_TRUE(lDialogs.mBoxes.isEmpty());
}

TEST_F(UploadTest, DeviceClosingMidUploadIsReported)
{
    ASSERT_TRUE(StartDevice({"--close-after-bytes", "100000"}));
    ASSERT_TRUE(Connect());
    const std::string lSmall = Local("small.txt", "small");
    // 4 MiB, far beyond the 100000 bytes after which the device closes, while small.txt fits well
    // below that.
    const std::string lBig = Local("big.bin", std::string(4 << 20, 'b'));
    const std::string lLater = Local("later.txt", "later");

    const std::string lResult = Upload({lSmall, lBig, lLater});

    // The connection is made again to find out what arrived. Whether the cut is seen while
    // big.bin is on its way or only at later.txt, big.bin is named and nothing after it sent.
    EXPECT_NE(lResult.find("big.bin - "), std::string::npos) << lResult;
    EXPECT_NE(lResult.find("later.txt - "), std::string::npos) << lResult;
    // Only small.txt counts, with its 5 bytes, although part of big.bin went out as well.
    EXPECT_TRUE(StatusText().startsWith("Uploaded 1 of 3 files, 5 bytes, to Test Device:/; "))
        << StatusText().toStdString();
    // Connected again, because the check of what arrived needed a new connection.
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(OnDevice("small.txt"), "small");
    EXPECT_FALSE(DeviceHas("big.bin"));
    EXPECT_FALSE(DeviceHas("later.txt"));
}

TEST_F(UploadTest, AFileTheDeviceCutOffIsNamedAndNeverCounted)
{
    // Cut inside the first body: every byte of it may have left this side before the device
    // closed, so only the listing afterwards tells.
    ASSERT_TRUE(StartDevice({"--close-after-bytes", "100000"}));
    ASSERT_TRUE(Connect());
    const std::string lBig = Local("big.bin", std::string(200000, 'b'));
    const std::string lSmall = Local("small.txt", "small!");
    // Which side notices the cut first is a matter of timing, so the case is repeated. Each round
    // also needs the connection that the round before made again.
    for (int lRound = 0; lRound < 5; ++lRound)
    {
        SCOPED_TRACE(lRound);
        ASSERT_TRUE(mpController->IsConnected());
        const std::string lResult = Upload({lBig, lSmall});
        EXPECT_NE(lResult.find("big.bin - not found on the device after the upload"),
                  std::string::npos)
            << lResult;
        EXPECT_TRUE(StatusText().startsWith("Uploaded 0 of 2 files, 0 bytes, to Test Device:/; "))
            << StatusText().toStdString();
        // Neither the cut file nor the one behind it may be left on the device, not even in part.
        EXPECT_FALSE(DeviceHas("big.bin"));
        EXPECT_FALSE(DeviceHas("small.txt"));
    }
}

TEST_F(UploadTest, ADeviceKilledMidUploadFailsTheBatchAndConfirmsNothing)
{
    ASSERT_TRUE(StartDevice({"--slow-read", "2000000"}));
    ASSERT_TRUE(Connect());
    const std::string lFirst = Local("first.txt", "first");
    // More than the socket buffers hold, so it is still on its way when the device goes.
    const uint32_t lBigSize = 24u << 20;
    const std::string lBig = Local("big.bin", std::string(lBigSize, 'b'));
    const std::string lAfter = Local("after.txt", "after");

    // Killed once the big file is on its way, the small one before it sent.
    bool lKilled = false;
    // Fires within the event loop the upload runs while it waits, so the device can be stopped in
    // the middle of the call.
    QTimer lKill;
    QObject::connect(&lKill, &QTimer::timeout,
                     [&]
                     {
                         const cClientProtocol& lrClient = *mpController->mpSocket;
                         // The size of the file being sent tells that first.txt is through and
                         // big.bin has begun. The flag keeps later ticks from stopping the device
                         // again.
                         if (lKilled || lrClient.mSendFileSize != lBigSize)
                             return;
                         lKilled = true;
                         mDevice.Stop();
                     });
    lKill.start(5);
    cDialogRecorder lDialogs;
    const std::string lResult = Upload({lFirst, lBig, lAfter});

    EXPECT_TRUE(lKilled);
    EXPECT_TRUE(lDialogs.mBoxes.isEmpty()) << lDialogs.mBoxes.join("\n").toStdString();
    // The one reconnect to check found nobody: what went first is not claimed either.
    EXPECT_EQ(lResult.rfind("big.bin - ", 0), 0u) << lResult;
    EXPECT_NE(lResult.find("\nfirst.txt - not confirmed: the device could not be listed"),
              std::string::npos)
        << lResult;
    // The three files fall into three groups: big.bin failed, first.txt was sent but could not be
    // checked, and after.txt was not begun.
    EXPECT_EQ(StatusText(), "Uploaded 0 of 3 files, 0 bytes, to Test Device:/; 1 failed, 1 not "
                            "confirmed, 1 not reached");
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_FALSE(Button("mpUploadButton").isEnabled());
}

TEST_F(UploadTest, ACheckListingThatFailsFailsTheBatch)
{
    // The device takes the uploads, then drops every connection at the listing that checks them.
    std::atomic<int> lListings{0};
    cScriptedDevice lDevice(
        [&lListings](const std::string& zCommand) -> cScriptedDevice::sReply
        {
            if (zCommand.rfind("<cmd dir>", 0) != 0)
                return {};
            // The first listing belongs to the connecting and has to succeed: an empty folder that
            // allows uploads. Each later one is a check and gets no answer.
            if (lListings++ == 0)
                return {"<dir>Rights = \"cd-\"</dir>"};
            return {"", 0, false, true};
        });
    mpController->mIPAddressStr = cScriptedDevice::GetAddress();
    mpController->mPortNumber = lDevice.GetPort();
    ASSERT_TRUE(mpController->ConnectDevice());
    const std::string lOne = Local("one.txt", "one");
    const std::string lTwo = Local("two.txt", "two");

    const std::string lResult = Upload({lOne, lTwo});

    const std::string lClosed = "The device closed the connection";
    // Both files went out without an error, so neither is called failed. Each is named with the
    // reason the check gave, since silence would read as success.
    EXPECT_EQ(lResult, "one.txt - not confirmed: the device could not be listed to check it (" +
                           lClosed +
                           ")\ntwo.txt - not confirmed: the device could not be "
                           "listed to check it (" +
                           lClosed + ")");
    EXPECT_TRUE(StatusText().endsWith("; 2 not confirmed")) << StatusText().toStdString();
    EXPECT_FALSE(mpController->IsConnected());
}

TEST_F(UploadTest, AudioThatCannotBeConvertedIsOneReportWithTheOriginalNames)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::vector<std::string> lItems = {
        Local("take1.aif", MakeWav96k24(3000)), Local("notes.txt", "notes"),
        Local("take2.wav", MakeWav96k24(3000)), Local("take3.WAV", MakeWav96k24(3000)),
        Local("readme.txt", "readme")};
    const std::string lTemp = GetAppTempFolder();

    cDialogRecorder lDialogs;
    std::string lResult;
    {
        // The temporary folder takes no converted copy: its writes fail as on a full disk.
        cFileSizeLimit lLimit(4096);
        // Without the limit in force the conversions would succeed and the case would test
        // nothing. A converted copy has 6000 bytes of sound, more than the 4096 allowed, while the
        // two text files need no copy.
        ASSERT_TRUE(lLimit.IsInForce());
        lResult = Upload(lItems);
    }

    EXPECT_TRUE(lDialogs.mBoxes.isEmpty()) << lDialogs.mBoxes.join("\n").toStdString();
    EXPECT_EQ(lResult, "take1.aif - Couldn't write the converted copy " + lTemp +
                           "/take1.wav: File too large\n"
                           "take2.wav - Couldn't write the converted copy " +
                           lTemp +
                           "/take2.wav: File too large\n"
                           "take3.WAV - Couldn't write the converted copy " +
                           lTemp + "/take3.wav: File too large");
    // The two text files make 5 + 6 = 11 bytes; the three sounds that could not be converted are
    // the failures.
    EXPECT_EQ(StatusText(), "Uploaded 2 of 5 files, 11 bytes, to Test Device:/; 3 failed");
    EXPECT_EQ(OnDevice("notes.txt"), "notes");
    EXPECT_EQ(OnDevice("readme.txt"), "readme");
    // The copies broken off at the limit must be removed as well, not only the finished ones.
    EXPECT_TRUE(ListFolder(lTemp).empty());
}

TEST_F(UploadTest, CancelReconnectsToTheFolderAndCountsWhatWent)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    DoubleClickRow("Voice");
    // Twelve files of 8 MiB make 96 MiB, enough for the cancel to come while files are still on
    // their way.
    const size_t lSize = 8 << 20;
    std::vector<std::string> lItems;
    for (int lIndex = 0; lIndex < 12; ++lIndex)
        lItems.push_back(Local("part" + std::to_string(lIndex) + ".bin", std::string(lSize, 'p')));

    auto lpCancel = AnswerModal("ProgressView",
                                [this](QWidget& zrDialog)
                                {
                                    // Waits inside the progress window until part of a file has
                                    // gone out, so the cancel cuts a transfer in progress and does
                                    // not merely stop one that has not begun.
                                    EXPECT_TRUE(QTest::qWaitFor(
                                        [this]
                                        {
                                            return mpController->mpSocket->mState ==
                                                       cClientProtocol::FTS_UPLOADING &&
                                                   mpController->mpSocket->mBytesSent > 0;
                                        },
                                        10000));
                                    // Clicked even when the wait ran out, because otherwise the
                                    // window would stay open until the whole upload is done.
                                    ClickButton(zrDialog, "cancel");
                                });
    cDialogRecorder lDialogs;
    // A cancel is the user's choice and so gives no error text. The folder is named here, and the
    // window must still show it after the connection is made again.
    EXPECT_EQ(mpController->UploadFiles(lItems, "Voice"), "");

    EXPECT_TRUE(lpCancel->WasAnswered());
    EXPECT_TRUE(lDialogs.mBoxes.isEmpty());
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(FolderText(), "/Voice");
    // Whole files only, and not all of them.
    const std::vector<std::string> lArrived = ListFolder(mRoot + "/Voice");
    // The folder held memo.wav before, so fewer than 13 entries means at most 11 of the 12 files
    // arrived.
    EXPECT_LT(lArrived.size(), lItems.size() + 1);
    for (const std::string& lName : lArrived)
    {
        if (lName != "memo.wav")
        {
            // A file cut by the cancel would be shorter, so the full size shows that the device
            // kept no part of it.
            EXPECT_EQ(OnDevice("Voice/" + lName).size(), lSize) << lName;
        }
    }
    // The status line counts what went before the cancel, as the device holds it.
    const size_t lSent = lArrived.size() - 1;
    // The count leaves out memo.wav. When the cancel came within the first file, nothing arrived
    // whole and the line has a wording of its own.
    EXPECT_EQ(StatusText(), lSent == 0 ? QString("Upload cancelled; no file was sent")
                                       : QString("Upload cancelled; sent %1 of 12 files, not "
                                                 "checked on the device")
                                             .arg(lSent));
}
} // namespace
