// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/NameClashController.h"

#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using tRows = std::vector<NameClashController::sClashRow>;

TEST(NameClashTest, ListsEachFileWithTheSharedNameAndTheNameItWouldGet)
{
    const tRows lRows = {
        {"Caf\xC3\xA9 <b>1</b>.txt", "Cafe <b>1</b>.txt", ""},
        {"Cafe <b>1</b>.txt", "Cafe <b>1</b>.txt", "Cafe <b>1</b>~2.txt"},
    };
    NameClashController lDialog;
    lDialog.SetClashes(lRows);
    ASSERT_EQ(lDialog.mpClashes->topLevelItemCount(), 2);
    for (int lRow = 0; lRow < 2; ++lRow)
    {
        const QTreeWidgetItem* lpItem = lDialog.mpClashes->topLevelItem(lRow);
        EXPECT_EQ(lpItem->text(0).toStdString(), lRows[lRow].mLocalName);
        EXPECT_EQ(lpItem->text(1).toStdString(), lRows[lRow].mSharedName);
        EXPECT_EQ(lpItem->text(2).toStdString(), lRows[lRow].mDistinctName);
    }
}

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
} // namespace
