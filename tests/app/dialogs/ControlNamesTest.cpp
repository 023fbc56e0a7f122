// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the dialogs says what it does: a tooltip for the pointer, a name for a
// screen reader, and a mnemonic of its own for the keyboard.
#include "ModalHelper.h"
#include "dialogs/AboutController.h"
#include "dialogs/BatchSummary.h"
#include "dialogs/CopyFolderController.h"
#include "dialogs/CreateFolderController.h"
#include "dialogs/NameClashController.h"
#include "dialogs/ProgressController.h"
#include "dialogs/SelectController.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace
{
struct sDialogCase
{
    const char* mName;
    std::function<std::unique_ptr<QDialog>()> mMake;
};

// The case's name in the test's name and in its failures.
void PrintTo(const sDialogCase& zrCase, std::ostream* zpStream)
{
    *zpStream << zrCase.mName;
}

class ControlNamesTest : public ::testing::TestWithParam<sDialogCase>
{
};

TEST_P(ControlNamesTest, EveryControlHasATooltipAndAnAccessibleName)
{
    const std::unique_ptr<QDialog> lpDialog = GetParam().mMake();
    int lControls = 0;
    for (QWidget* lpControl : lpDialog->findChildren<QWidget*>())
    {
        if (!lpControl->inherits("QAbstractButton") && !lpControl->inherits("QAbstractItemView") &&
            !lpControl->inherits("QLineEdit"))
            continue;
        // The toolkit's own parts of a view: its headers, its corner button.
        const QWidget* lpParent = lpControl->parentWidget();
        if (lpParent != nullptr && lpParent->inherits("QAbstractItemView"))
            continue;
        SCOPED_TRACE(lpControl->metaObject()->className() +
                     (" " + lpControl->objectName().toStdString()));
        EXPECT_FALSE(lpControl->objectName().isEmpty());
        EXPECT_FALSE(lpControl->toolTip().isEmpty());
        EXPECT_FALSE(lpControl->accessibleName().isEmpty());
        ++lControls;
    }
    EXPECT_GT(lControls, 0);
}

// What a dialog shows in a box of its own, a text to read or a bar, is named and described
// for a screen reader; a tooltip over all of it would only be in the way.
class TextAreaNamesTest : public ::testing::TestWithParam<sDialogCase>
{
};

TEST_P(TextAreaNamesTest, EveryTextAreaAndBarHasAnAccessibleNameAndDescription)
{
    const std::unique_ptr<QDialog> lpDialog = GetParam().mMake();
    QList<QWidget*> lShown;
    for (QWidget* lpArea : lpDialog->findChildren<QPlainTextEdit*>())
        lShown << lpArea;
    for (QWidget* lpBar : lpDialog->findChildren<QProgressBar*>())
        lShown << lpBar;
    for (const QWidget* lpControl : lShown)
    {
        SCOPED_TRACE(lpControl->objectName().toStdString());
        EXPECT_FALSE(lpControl->accessibleName().isEmpty());
        EXPECT_FALSE(lpControl->accessibleDescription().isEmpty());
    }
    EXPECT_FALSE(lShown.isEmpty());
}

const sDialogCase DIALOG_SELECT{"Select", []
                                {
                                    auto lpSelect = std::make_unique<SelectController>();
                                    lpSelect->Init(nullptr);
                                    lpSelect->GetWindow();
                                    return std::unique_ptr<QDialog>(std::move(lpSelect));
                                }};
const sDialogCase DIALOG_COPY_FOLDER{"CopyFolder",
                                     [] { return std::make_unique<CopyFolderController>(); }};
const sDialogCase DIALOG_NAME_CLASH{"NameClash",
                                    [] { return std::make_unique<NameClashController>(); }};
const sDialogCase DIALOG_CREATE_FOLDER{"CreateFolder",
                                       [] { return std::make_unique<CreateFolderController>(); }};
const sDialogCase DIALOG_ABOUT{"About", [] { return std::make_unique<AboutController>(); }};
const sDialogCase DIALOG_PROGRESS{"Progress",
                                  [] { return std::make_unique<ProgressController>(); }};
const sDialogCase DIALOG_SUMMARY{"Summary", [] { return std::make_unique<BatchSummary>(); }};

std::string CaseName(const ::testing::TestParamInfo<sDialogCase>& zrInfo)
{
    return zrInfo.param.mName;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ControlNamesTest,
                         ::testing::Values(DIALOG_SELECT, DIALOG_COPY_FOLDER, DIALOG_NAME_CLASH,
                                           DIALOG_CREATE_FOLDER, DIALOG_ABOUT, DIALOG_PROGRESS,
                                           DIALOG_SUMMARY),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Dialogs, TextAreaNamesTest,
                         ::testing::Values(DIALOG_PROGRESS, DIALOG_SUMMARY), CaseName);

class MnemonicsTest : public ::testing::TestWithParam<sDialogCase>
{
};

// Alt reaches every button and every labelled field, each by a letter no other control has.
TEST_P(MnemonicsTest, EveryButtonAndLabelHasAMnemonicOfItsOwn)
{
    const std::unique_ptr<QDialog> lpDialog = GetParam().mMake();
    int lControls = 0;
    for (const QAbstractButton* lpButton : lpDialog->findChildren<QAbstractButton*>())
        lControls += lpButton->window() == lpDialog.get() && !lpButton->text().isEmpty();
    for (const QLabel* lpLabel : lpDialog->findChildren<QLabel*>())
        lControls += lpLabel->buddy() != nullptr;
    const QStringList lLetters = MnemonicLetters(*lpDialog);
    EXPECT_EQ(lLetters.size(), lControls) << lLetters.join(" ").toStdString();
    EXPECT_EQ(QSet<QString>(lLetters.begin(), lLetters.end()).size(), lLetters.size())
        << lLetters.join(" ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MnemonicsTest,
                         ::testing::Values(DIALOG_SELECT, DIALOG_COPY_FOLDER, DIALOG_NAME_CLASH,
                                           DIALOG_CREATE_FOLDER, DIALOG_ABOUT, DIALOG_PROGRESS,
                                           DIALOG_SUMMARY),
                         CaseName);
} // namespace
