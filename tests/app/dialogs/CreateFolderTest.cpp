#include "ModalHelper.h"
#include "dialogs/CreateFolderController.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CreateFolderTest, AnswersTheTypedTextExactlyOrNothingWhenCancelled)
{
    struct sCase
    {
        const char* mpName;
        QString mTyped;
        std::function<void(QWidget&)> mEnd;
        std::string mFolderName;
    };
    const auto lClick = [](const char* zpButton) {
        return [zpButton](QWidget& zrDialog)
        { ClickButton(zrDialog, QString::fromLatin1(zpButton)); };
    };
    const auto lKey = [](Qt::Key zKey)
    { return [zKey](QWidget& zrDialog) { PressKey(zrDialog, zKey); }; };
    const sCase lCases[] = {
        {"spaces kept", QStringLiteral("  My Folder  "), lClick("okDlg"), "  My Folder  "},
        {"Return confirms", QStringLiteral("Caf\u00e9 100%s"), lKey(Qt::Key_Return),
         "Caf\xc3\xa9 100%s"},
        {"nothing typed", QString(), lClick("okDlg"), ""},
        {"Cancel", QStringLiteral("Temp"), lClick("cancelDlg"), ""},
        {"Escape", QStringLiteral("Temp"), lKey(Qt::Key_Escape), ""},
        {"close box", QStringLiteral("Temp"), [](QWidget& zrDialog) { zrDialog.close(); }, ""},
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

        EXPECT_TRUE(lpAnswer->WasAnswered());
        EXPECT_EQ(lDialog.GetFolderName(), lrCase.mFolderName);
        EXPECT_FALSE(lDialog.isVisible());
    }
}
