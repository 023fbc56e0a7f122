// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "toolkit/ModalSession.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The dialog as its owner uses it: a modal session begun, then Init.
class ProgressTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        mpSession = std::make_unique<cModalSession>(mDialog);
        mDialog.Init("Searching for '192.168.1.5'");
    }
    void TearDown() override
    {
        mpSession->End();
        mDialog.close();
    }

    QString RateText() const
    {
        return mDialog.findChild<QLabel*>(QStringLiteral("rateLabel"))->text();
    }

    // Polls the session as a waiting loop does until it stops; false when it never does.
    bool RunUntilStopped(int zBoundMs)
    {
        return QTest::qWaitFor([&]() { return mpSession->Run() != MODAL_CONTINUES; }, zBoundMs);
    }

    ProgressController mDialog;
    std::unique_ptr<cModalSession> mpSession;
};
} // namespace

TEST_F(ProgressTest, CancelIsRecordedAndInitStartsAgain)
{
    EXPECT_EQ(mDialog.windowTitle().toStdString(), "Searching for '192.168.1.5'");
    EXPECT_FALSE(mDialog.GetCancelled());
    auto lpAnswer = AnswerModal(QStringLiteral("ProgressView"), [](QWidget& zrDialog)
                                { ClickButton(zrDialog, QStringLiteral("cancel")); });

    EXPECT_TRUE(RunUntilStopped(10000));
    EXPECT_TRUE(mDialog.GetCancelled());
    EXPECT_FALSE(mDialog.cancel->isEnabled());
    // The dialog stays up: only its owner takes it away.
    EXPECT_TRUE(mDialog.isVisible());

    mDialog.SetProgress("File 3 of 7", 0.5f);
    mDialog.Init("Downloading");
    EXPECT_FALSE(mDialog.GetCancelled());
    EXPECT_TRUE(mDialog.cancel->isEnabled());
    EXPECT_EQ(mDialog.windowTitle().toStdString(), "Downloading");
    EXPECT_EQ(mDialog.label->text().toStdString(), "");
    EXPECT_EQ(mDialog.progress->value(), mDialog.progress->minimum());
}

TEST_F(ProgressTest, SetProgressShowsTheTextLiterallyAndTheBarPosition)
{
    struct sCase
    {
        float mPosition;
        double mShown; // fraction of the bar
    };
    const sCase lCases[] = {
        {0.0f, 0.0}, {0.25f, 0.25}, {1.0f, 1.0},
        {1.5f, 1.0}, {-0.5f, 0.0},  {std::numeric_limits<float>::quiet_NaN(), 0.0},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mPosition);
        mDialog.SetProgress("<b>100%s</b> %d.wav", lrCase.mPosition);
        const QProgressBar& lrBar = *mDialog.progress;
        const double lFraction =
            double(lrBar.value() - lrBar.minimum()) / (lrBar.maximum() - lrBar.minimum());
        EXPECT_NEAR(lFraction, lrCase.mShown, 1e-6);
    }
    EXPECT_EQ(mDialog.label->text().toStdString(), "<b>100%s</b> %d.wav");
    EXPECT_EQ(mDialog.label->textFormat(), Qt::PlainText);
}

TEST_F(ProgressTest, HiddenCharactersOfNamesAreShownEscaped)
{
    mDialog.Init("Downloading 'a\u2066b'");
    mDialog.SetProgress("take\xFF\u200B.wav", 0.5f);
    EXPECT_EQ(mDialog.windowTitle(), QString::fromUtf8("Downloading 'a\u27e8U+2066\u27e9b'"));
    const QString lShown = QString::fromUtf8("take\u27e80xFF\u27e9\u27e8U+200B\u27e9.wav");
    EXPECT_TRUE(QTest::qWaitFor([&] { return mDialog.label->text() == lShown; }, 5000))
        << mDialog.label->text().toStdString();
}

TEST_F(ProgressTest, EscapeCancelsButReturnAndTheOwnersCloseDoNot)
{
    PressKey(mDialog, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_FALSE(mDialog.GetCancelled());
    EXPECT_EQ(mpSession->Run(), MODAL_CONTINUES);

    PressKey(mDialog, Qt::Key_Escape);
    EXPECT_TRUE(mDialog.GetCancelled());
    EXPECT_EQ(mpSession->Run(), MODAL_STOPPED);

    // The owner may close the dialog while it is still up; that is no Cancel.
    mDialog.Init("Uploading");
    mDialog.close();
    EXPECT_FALSE(mDialog.isVisible());
    EXPECT_FALSE(mDialog.GetCancelled());
}

TEST_F(ProgressTest, TransferLineShowsRateAndTimeLeftUntilTheNextInit)
{
    EXPECT_EQ(RateText().toStdString(), "");
    mDialog.SetTransferProgress(0, 10000000);
    EXPECT_EQ(RateText().toStdString(), "");

    QTest::qWait(600);
    mDialog.SetTransferProgress(1000000, 10000000);

    const QRegularExpression lForm(
        QStringLiteral("^[0-9.]+ (bytes|kB|MB|GB)/s, ([0-9]+:)?[0-9]+:[0-9]{2} left$"));
    EXPECT_TRUE(lForm.match(RateText()).hasMatch()) << RateText().toStdString();
    EXPECT_EQ(mDialog.label->text().toStdString(), "");
    mDialog.Init("Next");
    EXPECT_EQ(RateText().toStdString(), "");
}

// Texts given in quick succession are not each laid out, but the last one always shows: soon
// while the dialog is up, at once when its owner closes it.
TEST_F(ProgressTest, TheLastTextsGivenAreShown)
{
    mDialog.SetProgress("a.wav", 0.1f);
    mDialog.SetTransferProgress(0, 100);
    mDialog.SetProgress("b.wav", 0.5f);
    mDialog.SetProgress("c.wav", 0.75f);
    EXPECT_EQ(mDialog.progress->value(), 750);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mDialog.label->text() == "c.wav"; }, 5000));

    mDialog.Init("Uploading");
    for (const char* lpName : {"d.wav", "e.wav", "f.wav"})
        mDialog.SetProgress(lpName, 1.0f);
    mDialog.close();
    EXPECT_EQ(mDialog.label->text().toStdString(), "f.wav");
    EXPECT_EQ(mDialog.progress->value(), mDialog.progress->maximum());
}

// Silence takes the rate's line while it lasts; the rate comes back with the bytes, and a
// new operation starts with neither.
TEST_F(ProgressTest, SilenceTakesTheRateLineWhileItLasts)
{
    mDialog.SetTransferProgress(0, 10000000);
    QTest::qWait(600);
    mDialog.SetTransferProgress(1000000, 10000000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RateText().isEmpty(); }, 5000));
    const QString lRate = RateText();

    mDialog.SetSilentSeconds(12);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return RateText() == "The device has not answered for 12 s"; }, 5000))
        << RateText().toStdString();
    mDialog.SetSilentSeconds(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return RateText() == lRate; }, 5000))
        << RateText().toStdString();

    mDialog.SetSilentSeconds(5);
    mDialog.Init("Reading Folder Contents");
    EXPECT_EQ(RateText().toStdString(), "");
    // Silence that ends in an operation without a transfer brings back no earlier rate.
    mDialog.SetSilentSeconds(4);
    mDialog.SetSilentSeconds(0);
    mDialog.close();
    EXPECT_EQ(RateText().toStdString(), "");
}
