// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/CreateFolderController.h"

#include <gtest/gtest.h>

#include <functional>

// Runs the folder dialog once for each way of ending it and checks the name it hands back. A new
// dialog must answer "" before it runs. AnswerModal is set up before exec, because exec blocks
// until the dialog ends; the callback types the text, then performs the row's ending action. The
// name is read after exec has returned.
TEST(CreateFolderTest, AnswersTheTypedTextExactlyOrNothingWhenCancelled)
{
    struct sCase
    {
        const char* mpName;
        QString mTyped;
        std::function<void(QWidget&)> mEnd;
        std::string mFolderName;
    };
    const sCase lCases[] = {
        {"spaces kept", QStringLiteral("  My Folder  "), ClickingButton("okDlg"), "  My Folder  "},
        {"Return confirms", QStringLiteral("Caf\u00e9 100%s"), PressingKey(Qt::Key_Return),
         "Caf\xc3\xa9 100%s"},
        {"nothing typed", QString(), ClickingButton("okDlg"), ""},
        {"Cancel", QStringLiteral("Temp"), ClickingButton("cancelDlg"), ""},
        {"Escape", QStringLiteral("Temp"), PressingKey(Qt::Key_Escape), ""},
        {"close box", QStringLiteral("Temp"), ClosingWindow(), ""},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        CreateFolderController lDialog;
        EXPECT_EQ(lDialog.GetFolderName(), "");
        auto lpAnswer = AnswerModal(QStringLiteral("CreateFolder"),
                                    [&](QWidget& zrDialog)
                                    {
                                        TypeInto(zrDialog, QStringLiteral("label"), lrCase.mTyped);
                                        lrCase.mEnd(zrDialog);
                                    });

        lDialog.exec();

        // The name starts out as "", so rows expecting "" would also pass if the callback had not
        // run; this check tells the two apart.
        EXPECT_TRUE(lpAnswer->WasAnswered());
        EXPECT_EQ(lDialog.GetFolderName(), lrCase.mFolderName);
        EXPECT_FALSE(lDialog.isVisible());
    }
}
