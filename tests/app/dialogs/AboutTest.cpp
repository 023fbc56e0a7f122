// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "controller/Controller.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

// The window's context menu reaches About, which names this build's version and the licence.
TEST(AboutTest, TheWindowsContextMenuOpensAboutWithVersionAndLicence)
{
    Controller lWindow;
    QAction* lpAbout = lWindow.findChild<QAction*>(QStringLiteral("mpAboutAction"));
    ASSERT_NE(lpAbout, nullptr);
    EXPECT_TRUE(lWindow.actions().contains(lpAbout));
    EXPECT_EQ(lWindow.contextMenuPolicy(), Qt::ActionsContextMenu);

    QString lName;
    QString lLicence;
    auto lpAnswer = AnswerModal(QStringLiteral("About"),
                                [&](QWidget& zrDialog)
                                {
                                    lName = zrDialog.findChild<QLabel*>("mpNameText")->text();
                                    lLicence = zrDialog.findChild<QLabel*>("mpLicenceText")->text();
                                    ClickButtonWithText(zrDialog, QStringLiteral("Close"));
                                });
    lpAbout->trigger();

    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(lName, QStringLiteral("Quillbox " QUILLBOX_VERSION));
    EXPECT_TRUE(lLicence.contains(QStringLiteral("GPL-3.0-or-later"))) << lLicence.toStdString();
}
