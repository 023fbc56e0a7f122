// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/CopyFolderController.h"
#include "local/TextFormat.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Checks the question asked before a copy replaces something: its wording, the parts it shows, and
// the result of each answer. The first two tests fill a dialog with setText() and read its labels
// without running it. The last one runs exec() with an answer prepared beforehand, then compares
// the results. Each table row gets a fresh dialog, so no text or result carries over from the row
// before.
TEST(CopyFolderTest, FolderAndFileFormsShowTheirTextsWithTheNameLiterally)
{
    struct sCase
    {
        bool mFolder;
        std::string mName;
        std::string mTitle;
        std::string mText1;
        std::string mText2;
    };
    // The comparison is exact, so the two spaces after "replaced." count.
    const std::string lFolderQuestion = "Any files in the destination folder with the same name as "
                                        "those in the source folder will be "
                                        "replaced.  Do you still want to copy the folder?";
    // The third name holds percent signs and tags, which would come out changed if it were used as
    // a format string or shown as rich text. The empty name still gets its pair of quotes.
    const sCase lCases[] = {
        {true, "Music", "Copy Folder", "A folder with the name 'Music' already exists.",
         lFolderQuestion},
        {false, "Song.wav", "Copy File", "A file with the name 'Song.wav' already exists.",
         "Do you want to replace it?"},
        {false, "100%s %d%% <b>x</b>", "Copy File",
         "A file with the name '100%s %d%% <b>x</b>' already exists.",
         "Do you want to replace it?"},
        {true, "", "Copy Folder", "A folder with the name '' already exists.", lFolderQuestion},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mName);
        CopyFolderController lDialog;
        lDialog.setText(lrCase.mFolder, lrCase.mName);
        EXPECT_EQ(lDialog.windowTitle().toStdString(), lrCase.mTitle);
        EXPECT_EQ(lDialog.mpText1->text().toStdString(), lrCase.mText1);
        EXPECT_EQ(lDialog.mpText2->text().toStdString(), lrCase.mText2);
        EXPECT_EQ(lDialog.mpText1->textFormat(), Qt::PlainText);
        // Nobody has answered yet, and the result is already COPY_CANCEL: an unanswered question
        // never reads as consent to replace.
        EXPECT_EQ(lDialog.GetResult(), COPY_CANCEL);
    }
}

// A file's question names both files by their facts, in the words of its direction; names
// and device texts are shown literally, and what is not known is left out.
TEST(CopyFolderTest, FileQuestionNamesBothFilesAndWhereTheyAre)
{
    using sPrompt = sOverwritePrompt;
    // The first value is a size in bytes, shown as "14 bytes", and the last is a date shown as
    // given.
    const sFileFacts lHere{14, -1, "2026-12-18 18:34"};
    const sFileFacts lThere{2048, -1, "2026-12-18 19:02"};
    struct sCase
    {
        sPrompt mPrompt;
        std::string mText1;
        std::string mText2;
    };
    sPrompt lDownload;
    lDownload.mName = "take01.wav";
    lDownload.mWhere = "~/Recordings/Session 1";
    lDownload.mExisting = lHere;
    lDownload.mIncoming = lThere;
    // An upload swaps the facts as well as the direction: mExisting describes the file at the
    // destination, here the 2048-byte one on the device.
    sPrompt lUpload = lDownload;
    lUpload.mToDevice = true;
    lUpload.mWhere = "Test Device:/Music";
    lUpload.mExisting = lThere;
    lUpload.mIncoming = lHere;
    // With a conversion the names differ, so the first text states which file replaces which and
    // the question moves to the second.
    sPrompt lConverted = lUpload;
    lConverted.mName = "take1.aif";
    lConverted.mReplacedName = "take1.wav";
    lConverted.mConverted = true;
    // Place markers such as %1 in a name or %4 in a date would be filled in by a later
    // QString::arg() call if the text were built in steps. The size of -1 is dropped along with
    // its comma, leaving "(%4 soon)".
    sPrompt lHostile = lDownload;
    lHostile.mName = "%1 %2 <b>x</b>.wav";
    lHostile.mIncoming = {-1, -1, "%4 soon"};
    lHostile.mDoubt = "The date cannot tell.";
    const std::string lSize = FormatFileSize(2048);
    const sCase lCases[] = {
        {lDownload,
         "Replace 'take01.wav' (14 bytes, 2026-12-18 18:34) in ~/Recordings/Session 1 with the "
         "device's copy (" +
             lSize + ", 2026-12-18 19:02)?",
         ""},
        {lUpload,
         "Replace 'take01.wav' (" + lSize +
             ", 2026-12-18 19:02) in Test Device:/Music with the copy from this computer (14 "
             "bytes, 2026-12-18 18:34)?",
         ""},
        {lConverted,
         "'take1.wav' (" + lSize +
             ", 2026-12-18 19:02) in Test Device:/Music will be replaced by 'take1.aif' (14 "
             "bytes, 2026-12-18 18:34), converted.",
         "Do you want to replace it?"},
        {lHostile,
         "Replace '%1 %2 <b>x</b>.wav' (14 bytes, 2026-12-18 18:34) in ~/Recordings/Session 1 "
         "with the device's copy (%4 soon)?",
         "The date cannot tell."},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mText1);
        CopyFolderController lDialog;
        lDialog.setText(lrCase.mPrompt);
        EXPECT_EQ(lDialog.windowTitle().toStdString(), "Copy File");
        EXPECT_EQ(lDialog.mpText1->text().toStdString(), lrCase.mText1);
        EXPECT_EQ(lDialog.mpText2->text().toStdString(), lrCase.mText2);
        // The dialog is never shown here, so isVisible() would be false for every row;
        // isVisibleTo() tells whether the label would appear along with the dialog.
        EXPECT_EQ(lDialog.mpText2->isVisibleTo(&lDialog), !lrCase.mText2.empty());
        // Skip Identical is offered only while mDoubt is empty, so the last row is the one that
        // hides it.
        EXPECT_EQ(lDialog.findChild<QPushButton*>("onSkipIdentical")->isVisibleTo(&lDialog),
                  lrCase.mPrompt.mDoubt.empty());
    }
}

namespace
{
// The count is captured by value because the returned function runs after this one has ended.
std::function<void(QWidget&)> TabbingAndPressingSpace(int zTabs)
{
    return [zTabs](QWidget& zrDialog)
    {
        for (int lTab = 0; lTab < zTabs; ++lTab)
            PressKey(zrDialog, Qt::Key_Tab);
        // Space presses the button that has the focus, so the result shows where the tabs led.
        PressKey(zrDialog, Qt::Key_Space);
    };
}
} // namespace

TEST(CopyFolderTest, EachWayOfAnsweringGivesItsResult)
{
    struct sCase
    {
        const char* mpName;
        std::function<void(QWidget&)> mAnswer;
        int32_t mResult;
    };
    // Return must act as Yes, while Escape and the close box must both act as Cancel. The two "to
    // All" buttons use A and O, since Y and N belong to Yes and No.
    const sCase lCases[] = {
        {"Yes", ClickingButton("onYes"), COPY_YES},
        {"Yes to All", ClickingButton("onYesToAll"), COPY_YES_TO_ALL},
        {"No", ClickingButton("onNo"), COPY_NO},
        {"No to All", ClickingButton("onNoToAll"), COPY_NO_TO_ALL},
        {"Skip Identical", ClickingButton("onSkipIdentical"), COPY_SKIP_IDENTICAL},
        {"Cancel", ClickingButton("onCancel"), COPY_CANCEL},
        {"Return", PressingKey(Qt::Key_Return), COPY_YES},
        {"Escape", PressingKey(Qt::Key_Escape), COPY_CANCEL},
        {"close box", ClosingWindow(), COPY_CANCEL},
        // Each button has a letter of its own.
        {"Alt+Y", PressingMnemonic(Qt::Key_Y), COPY_YES},
        {"Alt+A", PressingMnemonic(Qt::Key_A), COPY_YES_TO_ALL},
        {"Alt+N", PressingMnemonic(Qt::Key_N), COPY_NO},
        {"Alt+O", PressingMnemonic(Qt::Key_O), COPY_NO_TO_ALL},
        {"Alt+S", PressingMnemonic(Qt::Key_S), COPY_SKIP_IDENTICAL},
        {"Alt+C", PressingMnemonic(Qt::Key_C), COPY_CANCEL},
        // The keyboard starts on Yes; Tab goes on from Cancel, left to right.
        {"Tab to No to All, Space", TabbingAndPressingSpace(3), COPY_NO_TO_ALL},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        CopyFolderController lDialog;
        lDialog.setText(false, "Song.wav");
        // This has to come before exec(), which blocks until the dialog is closed. The string is
        // not the window title, which is "Copy File" for a file.
        auto lpAnswer = AnswerModal(QStringLiteral("CopyFolder"), lrCase.mAnswer);

        const int lExec = lDialog.exec();

        // COPY_CANCEL is also the result before any answer, so without this check the Cancel rows
        // could pass with nothing pressed.
        EXPECT_TRUE(lpAnswer->WasAnswered());
        EXPECT_EQ(lDialog.GetResult(), lrCase.mResult);
        // exec() and GetResult() must agree, so a caller can rely on either.
        EXPECT_EQ(lExec, lrCase.mResult);
        EXPECT_FALSE(lDialog.isVisible());
    }
}
