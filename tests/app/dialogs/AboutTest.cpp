// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "controller/Controller.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

// The Help menu reaches About, which names this build's version and the licence.
TEST(AboutTest, TheHelpMenuOpensAboutWithVersionAndLicence)
{
    Controller lWindow;
    // The later checks dereference both pointers, so a missing object ends the test here.
    QAction* lpAbout = lWindow.findChild<QAction*>(QStringLiteral("mpAboutAction"));
    ASSERT_NE(lpAbout, nullptr);
    const QMenu* lpHelpMenu = lWindow.findChild<QMenu*>(QStringLiteral("mpHelpMenu"));
    ASSERT_NE(lpHelpMenu, nullptr);
    // Triggering the action would work even if no menu held it, so its place in the Help menu is
    // checked separately.
    EXPECT_TRUE(lpHelpMenu->actions().contains(lpAbout));

    QString lName;
    QString lLicence;
    // The answer is set up before trigger(), which does not return while a modal dialog runs.
    // Label texts are copied into the outer strings while the dialog is still open.
    auto lpAnswer = AnswerModal(QStringLiteral("About"),
                                [&](QWidget& zrDialog)
                                {
                                    lName = zrDialog.findChild<QLabel*>("mpNameText")->text();
                                    lLicence = zrDialog.findChild<QLabel*>("mpLicenceText")->text();
                                    ClickButtonWithText(zrDialog, QStringLiteral("Close"));
                                });
    lpAbout->trigger();

    EXPECT_TRUE(lpAnswer->WasAnswered());
    // Adjacent literals are joined at compile time, so QUILLBOX_VERSION has to be a string literal
    // itself.
    EXPECT_EQ(lName, QStringLiteral("Quillbox " QUILLBOX_VERSION));
    EXPECT_TRUE(lLicence.contains(QStringLiteral("GPL-3.0-or-later"))) << lLicence.toStdString();
}
