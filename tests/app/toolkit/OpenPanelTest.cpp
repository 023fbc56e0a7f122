// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OpenPanel.h"
#include "ModalHelper.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace
{
// Drives cOpenPanel as a user would, in a scratch folder that holds two files and a subfolder.
// RunModal returns only when the panel has closed, so each test first gives AnswerModal a function
// that works the panel, then calls RunModal, and then compares its answer and GetFilenames with
// full paths under mFolder. The functions reach the panel's name field and file list by their
// object names, so they depend on the widgets that carry those names.
class OpenPanelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        mFolder = MakeScratchFolder("panel");
        WriteTestFile(mFolder + "/a.txt", "a");
        // The spaces in this name and the folder's show that such paths come back whole.
        WriteTestFile(mFolder + "/b b.txt", "b");
        mkdir((mFolder + "/Sub Folder").c_str(), 0700);
    }

    // Types into the panel's name field and confirms with Return, as a user does.
    static std::function<void(QWidget&)> TypeAndConfirm(const QString& zText)
    {
        // The text is captured by value: the function runs later, inside RunModal, when the string
        // passed in may be gone.
        return [zText](QWidget& zrPanel)
        {
            TypeInto(zrPanel, QStringLiteral("fileNameEdit"), zText);
            // The name completer may have opened its list, which would take the Return.
            if (QWidget* lpPopup = QApplication::activePopupWidget())
                lpPopup->close();
            PressKey(zrPanel, Qt::Key_Return);
        };
    }

    // Clicks a file in the panel's list once the folder has been read.
    static void ClickFile(QWidget& zrPanel, const QString& zName, Qt::KeyboardModifiers zModifiers)
    {
        auto* lpList = zrPanel.findChild<QListView*>(QStringLiteral("listView"));
        // A failed ASSERT leaves only this function, so the caller's next steps on the panel still
        // run.
        ASSERT_NE(lpList, nullptr);
        QModelIndex lIndex;
        // The rows may not be there yet when the panel opens, so the search is repeated for up to
        // 10 seconds until one carries the name.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]()
            {
                // Rows are looked up below the list's root index, which stands for the folder on
                // show, and not from the top of the model.
                const QModelIndex lRoot = lpList->rootIndex();
                for (int lRow = 0; lRow < lpList->model()->rowCount(lRoot); ++lRow)
                {
                    const QModelIndex lCandidate = lpList->model()->index(lRow, 0, lRoot);
                    if (lCandidate.data().toString() == zName)
                        lIndex = lCandidate;
                }
                return lIndex.isValid();
            },
            10000));
        // The click goes to a point inside the viewport, so the row has to be scrolled into view
        // before its rectangle is taken.
        lpList->scrollTo(lIndex);
        QTest::mouseClick(lpList->viewport(), Qt::LeftButton, zModifiers,
                          lpList->visualRect(lIndex).center());
    }

    std::string mFolder;
};
} // namespace

TEST_F(OpenPanelTest, ChoosesSeveralFiles)
{
    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(true);
    lPanel.SetCanChooseDirectories(false);
    lPanel.SetAllowsMultipleSelection(true);
    lPanel.SetTitle("Choose files to upload");
    QString lTitle;
    auto lpAnswer =
        AnswerModal(QStringLiteral("OpenPanel"),
                    [&](QWidget& zrPanel)
                    {
                        lTitle = zrPanel.windowTitle();
                        // The plain click selects this file alone and the Ctrl click adds the next
                        // one. The other way round, the plain click would drop the earlier
                        // selection.
                        ClickFile(zrPanel, QStringLiteral("b b.txt"), Qt::NoModifier);
                        ClickFile(zrPanel, QStringLiteral("a.txt"), Qt::ControlModifier);
                        ClickButtonWithText(zrPanel, QStringLiteral("Open"));
                    });

    EXPECT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_OK);

    EXPECT_EQ(lTitle.toStdString(), "Choose files to upload");
    std::vector<std::string> lChosen = lPanel.GetFilenames();
    // Sorted because the order in which the panel lists the files is not what is tested.
    std::sort(lChosen.begin(), lChosen.end());
    EXPECT_EQ(lChosen, (std::vector<std::string>{mFolder + "/a.txt", mFolder + "/b b.txt"}));
}

// Where files and folders can both be chosen, Open takes the selected folder with the files;
// a double-click or a typed path still goes into a folder.
TEST_F(OpenPanelTest, ChoosesFilesAndFoldersTogether)
{
    // Needed by the second half, which goes into the folder and chooses this file.
    WriteTestFile(mFolder + "/Sub Folder/inner.txt", "inner");
    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(true);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetAllowsMultipleSelection(true);
    auto lpAnswer =
        AnswerModal(QStringLiteral("OpenPanel"),
                    [&](QWidget& zrPanel)
                    {
                        ClickFile(zrPanel, QStringLiteral("Sub Folder"), Qt::NoModifier);
                        ClickFile(zrPanel, QStringLiteral("a.txt"), Qt::ControlModifier);
                        ClickButtonWithText(zrPanel, QStringLiteral("Open"));
                    });
    ASSERT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_OK);
    std::vector<std::string> lChosen = lPanel.GetFilenames();
    // The sort goes by character code, where "S" (83) comes before "a" (97), so "Sub Folder" is
    // expected ahead of "a.txt".
    std::sort(lChosen.begin(), lChosen.end());
    EXPECT_EQ(lChosen, (std::vector<std::string>{mFolder + "/Sub Folder", mFolder + "/a.txt"}));

    // A folder typed as a path is gone into, and what is chosen there is taken.
    QString lInside;
    auto lpTyped = AnswerModal(QStringLiteral("OpenPanel"),
                               [&](QWidget& zrPanel)
                               {
                                   // TypeAndConfirm only builds the function; the second pair of
                                   // parentheses runs it on the panel at once, so the click below
                                   // already works in the new folder.
                                   TypeAndConfirm(QStringLiteral("Sub Folder/"))(zrPanel);
                                   // Read while the panel is still open. The cast is unchecked and
                                   // relies on the widget named OpenPanel being a QFileDialog.
                                   lInside = static_cast<QFileDialog&>(zrPanel).directory().path();
                                   ClickFile(zrPanel, QStringLiteral("inner.txt"), Qt::NoModifier);
                                   ClickButtonWithText(zrPanel, QStringLiteral("Open"));
                               });
    // The same panel runs a second time, so the single path expected below also shows that the two
    // from the first run have been replaced.
    ASSERT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_OK);
    EXPECT_EQ(lInside.toStdString(), mFolder + "/Sub Folder");
    EXPECT_EQ(lPanel.GetFilenames(), std::vector<std::string>{mFolder + "/Sub Folder/inner.txt"});
}

TEST_F(OpenPanelTest, ChoosesAFolderWhenFilesCannotBeChosen)
{
    // Both settings must choose the folder alike; only the offer of a new folder differs. The
    // panel is built anew in each round, so nothing carries over from the one before.
    for (const bool lCanCreate : {true, false})
    {
        SCOPED_TRACE(lCanCreate ? "can create folders" : "cannot create folders");
        cOpenPanel lPanel;
        lPanel.SetCanChooseFiles(false);
        lPanel.SetCanChooseDirectories(true);
        lPanel.SetCanCreateDirectories(lCanCreate);
        bool lNewFolderOffered = false;
        auto lpAnswer = AnswerModal(QStringLiteral("OpenPanel"),
                                    [&](QWidget& zrPanel)
                                    {
                                        auto* lpNewFolder = zrPanel.findChild<QAbstractButton*>(
                                            QStringLiteral("newFolderButton"));
                                        // A button that is missing, hidden or disabled all count
                                        // as not offered, so the test does not depend on how the
                                        // panel withholds it.
                                        lNewFolderOffered = lpNewFolder &&
                                                            lpNewFolder->isVisible() &&
                                                            lpNewFolder->isEnabled();
                                        TypeAndConfirm(QStringLiteral("Sub Folder"))(zrPanel);
                                    });

        EXPECT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_OK);

        EXPECT_EQ(lNewFolderOffered, lCanCreate);
        EXPECT_EQ(lPanel.GetFilenames(), std::vector<std::string>{mFolder + "/Sub Folder"});
    }
}

TEST_F(OpenPanelTest, CancelAnswersZeroAndNoPaths)
{
    cOpenPanel lPanel;
    // The first run leaves a path in the panel, so the empty list at the end shows that a
    // cancelled run clears it, and not merely that nothing was ever chosen.
    auto lpFirst =
        AnswerModal(QStringLiteral("OpenPanel"), TypeAndConfirm(QStringLiteral("a.txt")));
    ASSERT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_OK);
    auto lpAnswer = AnswerModal(QStringLiteral("OpenPanel"),
                                [](QWidget& zrPanel) { PressKey(zrPanel, Qt::Key_Escape); });

    EXPECT_EQ(lPanel.RunModal(mFolder), cOpenPanel::OPEN_PANEL_CANCEL);

    EXPECT_TRUE(lPanel.GetFilenames().empty());
}
