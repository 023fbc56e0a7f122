// SPDX-License-Identifier: GPL-3.0-or-later
// A translator installed as the program installs one reaches the texts of the app, of its
// Designer files and of the core, names and all.
#include "local/Translation.h"
#include "audio/UploadFile.h"
#include "dialogs/CopyFolderController.h"
#include "engine/BatchReport.h"
#include "local/TextFormat.h"
#include "protocol/ClientProtocol.h"
#include "support/TestHome.h"
#include "toolkit/CoreTranslation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
class TranslationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTranslator.load(QStringLiteral(QUILLBOX_TEST_QM)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&mTranslator));
        InstallCoreTranslation();
    }
    void TearDown() override
    {
        SetTextTranslator(nullptr);
        SetSizeFormatter(nullptr);
        QCoreApplication::removeTranslator(&mTranslator);
    }

    QTranslator mTranslator;
};

TEST_F(TranslationTest, AnAppTextIsTranslatedWithTheNameKept)
{
    CopyFolderController lDialog;
    lDialog.setText(false, "50% <b>song</b>.wav");
    EXPECT_EQ(lDialog.findChild<QLabel*>("mpText1")->text(),
              QString::fromUtf8("Eine Datei namens '50% <b>song</b>.wav' gibt es schon."));
    // Without an entry a text stays English.
    EXPECT_EQ(lDialog.windowTitle(), "Copy File");
}

TEST_F(TranslationTest, ADesignerTextIsTranslated)
{
    CopyFolderController lDialog;
    EXPECT_EQ(lDialog.findChild<QPushButton*>("onYes")->toolTip(),
              QString::fromUtf8("Das Vorhandene ersetzen"));
}

TEST_F(TranslationTest, ACoreTextIsTranslatedBeforeTheNameGoesIn)
{
    // A name holding a format of its own shows that the name is put in after translating.
    const std::string lSource = MakeScratchFolder("translated") + "/absent %s '%1'.wav";
    cUploadFile lFile(lSource);
    EXPECT_FALSE(lFile.PrepareForUpload());
    EXPECT_EQ(lFile.mErrorText, "\xC3\x96"
                                "ffnen nicht m\xC3\xB6glich: " +
                                    lSource + ": No such file or directory");
}

TEST_F(TranslationTest, ANameGoesWhereTheTranslationPutsItAndStaysWhole)
{
    const std::string lName("50% %s\0x.bin", 12);
    EXPECT_EQ(cClientProtocol::GetDownloadSizeRefusal(lName, 1073741825),
              "Zu gro\xC3\x9F zum Herunterladen (1.1 GB; downloads can be at most 1.1 GB): " +
                  lName);
}

TEST_F(TranslationTest, ATransferStatusIsTranslatedWithTheFolderKept)
{
    // The folder's own format marks stay as they are: it goes in after translating.
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, "/media/50% %s '%1'");
    lReport.SetPlanned(3);
    lReport.AddDone(1500);
    lReport.AddDone(1500);
    lReport.AddSkipped("song.wav", "kept");
    EXPECT_EQ(lReport.GetStatusText("/home/nobody"), "2 von 3 Dateien heruntergeladen, " +
                                                         FormatFileSize(3000) +
                                                         ", nach /media/50% %s '%1'; 1 \xC3\xBC"
                                                         "bersprungen");
    // Without an entry a text stays English.
    EXPECT_EQ(lReport.GetHeading(), "Download finished");
}
} // namespace
