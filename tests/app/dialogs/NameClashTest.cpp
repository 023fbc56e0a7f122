// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/NameClashController.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using tRows = std::vector<sClashRow>;

// Columns 0, 1 and 2 must hold the local, shared and distinct names in the order the rows were
// given, with markup characters and UTF-8 intact.
TEST(NameClashTest, ListsEachFileWithTheSharedNameAndTheNameItWouldGet)
{
    // Both files share "Cafe <b>1</b>.txt". The first row has no distinct name, so its third cell
    // must be empty; the second would become "Cafe <b>1</b>~2.txt".
    const tRows lRows = {
        {"Caf\xC3\xA9 <b>1</b>.txt", "Cafe <b>1</b>.txt", ""},
        {"Cafe <b>1</b>.txt", "Cafe <b>1</b>.txt", "Cafe <b>1</b>~2.txt"},
    };
    NameClashController lDialog;
    lDialog.SetClashes(lRows);
    // Fatal on purpose: topLevelItem gives null for a row that does not exist, and the loop
    // dereferences it.
    ASSERT_EQ(lDialog.mpClashes->topLevelItemCount(), 2);
    for (int lRow = 0; lRow < 2; ++lRow)
    {
        const QTreeWidgetItem* lpItem = lDialog.mpClashes->topLevelItem(lRow);
        EXPECT_EQ(lpItem->text(0).toStdString(), lRows[lRow].mLocalName);
        EXPECT_EQ(lpItem->text(1).toStdString(), lRows[lRow].mSharedName);
        EXPECT_EQ(lpItem->text(2).toStdString(), lRows[lRow].mDistinctName);
    }
}

// Ask blocks until the dialog is answered, so the answer is arranged first. Only agreeing to
// distinct names gives true; closing the window counts as a refusal.
TEST(NameClashTest, EachWayOfAnsweringGivesItsChoice)
{
    struct sCase
    {
        const char* mpName;
        std::function<void(QWidget&)> mAnswer;
        bool mDistinct;
    };
    const sCase lCases[] = {
        {"Give Distinct Names", ClickingButton("onDistinctNames"), true},
        {"Cancel", ClickingButton("onCancel"), false},
        {"Return", PressingKey(Qt::Key_Return), true},
        {"Alt+D", PressingMnemonic(Qt::Key_D), true},
        {"Alt+C", PressingMnemonic(Qt::Key_C), false},
        {"Escape", PressingKey(Qt::Key_Escape), false},
        {"close box", ClosingWindow(), false},
    };
    const tRows lRows = {{"a one.txt", "a.txt", ""}, {"a two.txt", "a.txt", "a~2.txt"}};
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        QWidget lMain;
        lMain.resize(800, 600);
        lMain.show();
        auto lpAnswer = AnswerModal(QStringLiteral("NameClash"), lrCase.mAnswer);
        EXPECT_EQ(NameClashController::Ask(lMain, lRows), lrCase.mDistinct);
        EXPECT_TRUE(lpAnswer->WasAnswered());
    }
}
// Every column stays in sight whatever the names before it: usual names are shown whole, and
// a name too long for its share of the width is cut in the middle and read whole as a tooltip.
TEST(NameClashTest, ShowsEveryColumnAndEachNameWhole)
{
    // With 150 letters plus an ending, such as 158 characters for the first local name, these
    // names cannot fit a third of the dialog.
    const std::string lLong(150, 'L');
    const std::vector<tRows> lCases = {
        {{"Rehearsal take one.txt", "Rehearsal take.txt", ""},
         {"Rehearsal take two.txt", "Rehearsal take.txt", "Rehearsal take~2.txt"}},
        {{lLong + " one.txt", lLong + ".txt", ""},
         {lLong + " two.txt", lLong + ".txt", lLong + "~2.txt"}},
    };
    for (size_t lCase = 0; lCase < lCases.size(); ++lCase)
    {
        SCOPED_TRACE(lCase);
        NameClashController lDialog;
        lDialog.SetClashes(lCases[lCase]);
        lDialog.show();
        // Column and viewport widths are measured below, and they are settled only once the window
        // has been shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lDialog));
        const QHeaderView* lpHeader = lDialog.mpClashes->header();
        const int lViewport = lDialog.mpClashes->viewport()->width();
        // A maximum of 0 means there is nothing to scroll to sideways.
        EXPECT_EQ(lDialog.mpClashes->horizontalScrollBar()->maximum(), 0);
        for (int lColumn = 0; lColumn < 3; ++lColumn)
        {
            SCOPED_TRACE(lColumn);
            // No column may be squeezed out by long neighbours: in a viewport 600 wide, each of
            // the three needs at least 150.
            EXPECT_GE(lpHeader->sectionSize(lColumn), lViewport / 4);
            EXPECT_LE(lpHeader->sectionViewportPosition(lColumn) + lpHeader->sectionSize(lColumn),
                      lViewport);
            for (int lRow = 0; lRow < 2; ++lRow)
            {
                const QTreeWidgetItem* lpItem = lDialog.mpClashes->topLevelItem(lRow);
                EXPECT_EQ(lpItem->toolTip(lColumn), lpItem->text(lColumn));
                // Only the usual names must fit uncut; the long ones are covered by the tooltip
                // check.
                if (lCase == 0)
                {
                    EXPECT_GE(
                        lpHeader->sectionSize(lColumn),
                        lDialog.mpClashes->fontMetrics().horizontalAdvance(lpItem->text(lColumn)));
                }
            }
        }
    }
}
} // namespace
