// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MessageBox.h"
#include "ModalHelper.h"

#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Calls the blocking message box function and checks its buttons, its answer and the texts it
// displays. MessageBox returns only once the box is answered, so each test first gives AnswerModal
// a callback that inspects the open box and then presses a button. What the callback sees goes
// into locals captured by reference, which are compared after MessageBox has returned.
TEST(MessageBoxTest, ButtonSetsAndTheirAnswers)
{
    struct sCase
    {
        int mSet;
        QStringList mTitles;
        std::function<void(QWidget&)> mPress;
        int mAnswer;
    };
    const QStringList lOk{QStringLiteral("OK")};
    // Titles are listed in sorted order because the test sorts what it read from the box; "Yes"
    // before "No" here would fail.
    const QStringList lYesNo{QStringLiteral("No"), QStringLiteral("Yes")};
    const QStringList lOkCancel{QStringLiteral("Cancel"), QStringLiteral("OK")};
    // Escape answers like the negative button where there is one, giving 0, but gives 1 in a box
    // with OK alone. The last row passes the set number 7 and expects the same single OK button
    // and answer as MESSAGE_OK.
    const sCase lCases[] = {
        {MESSAGE_OK, lOk, ClickingButtonWithText("OK"), 1},
        {MESSAGE_OK, lOk, PressingKey(Qt::Key_Escape), 1},
        {MESSAGE_YES_NO, lYesNo, ClickingButtonWithText("Yes"), 1},
        {MESSAGE_YES_NO, lYesNo, ClickingButtonWithText("No"), 0},
        {MESSAGE_YES_NO, lYesNo, PressingKey(Qt::Key_Escape), 0},
        {MESSAGE_OK_CANCEL, lOkCancel, ClickingButtonWithText("OK"), 1},
        {MESSAGE_OK_CANCEL, lOkCancel, ClickingButtonWithText("Cancel"), 0},
        {MESSAGE_OK_CANCEL, lOkCancel, PressingKey(Qt::Key_Return), 1},
        {MESSAGE_OK_CANCEL, lOkCancel, PressingKey(Qt::Key_Escape), 0},
        {7, lOk, ClickingButtonWithText("OK"), 1},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(testing::Message() << "set " << lrCase.mSet << ", answer " << lrCase.mAnswer);
        QStringList lTitles;
        auto lpAnswer = AnswerModal(QStringLiteral("MessageBox"),
                                    [&](QWidget& zrBox)
                                    {
                                        // Read while the box is still open: the press on the next
                                        // line ends it.
                                        lTitles = ButtonTitles(zrBox);
                                        lrCase.mPress(zrBox);
                                    });

        EXPECT_EQ(MessageBox("Delete files", "Are you sure?", lrCase.mSet), lrCase.mAnswer);

        EXPECT_TRUE(lpAnswer->WasAnswered());
        // The order of buttons in a box depends on the platform's style, so only the set of titles
        // is compared.
        std::sort(lTitles.begin(), lTitles.end());
        EXPECT_EQ(lTitles, lrCase.mTitles);
    }
}

// Line breaks of the text stay; what a name holds that would hide or reorder is escaped.
TEST(MessageBoxTest, HiddenCharactersOfNamesAreShownEscaped)
{
    QStringList lShown;
    auto lpAnswer = AnswerModal(QStringLiteral("MessageBox"),
                                [&](QWidget& zrBox)
                                {
                                    // The comparison below covers the whole list, so labels that
                                    // are hidden or hold no text must be left out, or they would
                                    // add entries.
                                    for (QLabel* lpLabel : zrBox.findChildren<QLabel*>())
                                        if (lpLabel->isVisible() && !lpLabel->text().isEmpty())
                                            lShown << lpLabel->text();
                                    ClickButtonWithText(zrBox, QStringLiteral("OK"));
                                });
    // \xFF cannot occur in valid UTF-8, so it is expected as its byte value, while the two valid
    // characters are expected as U+ code points.
    MessageBox("Delete 'a\u200Bb'?", "'report\u202Efdp.desktop'\n\nbad \xFF byte", MESSAGE_OK);
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(lShown, (QStringList{QString::fromUtf8("Delete 'a\u27e8U+200B\u27e9b'?"),
                                   QString::fromUtf8("'report\u27e8U+202E\u27e9fdp.desktop'\n\nbad "
                                                     "\u27e80xFF\u27e9 byte")}));
}

TEST(MessageBoxTest, TextsAreShownLiterally)
{
    const QString lMessage = QStringLiteral("Download failed <i>now</i>");
    const QString lInformative = QStringLiteral("Song %s 100%d <b>bold</b> &amp;\nsecond line");
    bool lMessageShown = false;
    bool lInformativeShown = false;
    auto lpAnswer = AnswerModal(
        QStringLiteral("MessageBox"),
        [&](QWidget& zrBox)
        {
            for (QLabel* lpLabel : zrBox.findChildren<QLabel*>())
            {
                // The text alone proves too little: a label in another format could hold the same
                // string and still render <i> as markup.
                const bool lPlain = lpLabel->textFormat() == Qt::PlainText && lpLabel->isVisible();
                // The flags are only ever raised, so a later label with another text does not undo
                // a match found earlier.
                lMessageShown = lMessageShown || (lPlain && lpLabel->text() == lMessage);
                lInformativeShown =
                    lInformativeShown || (lPlain && lpLabel->text() == lInformative);
            }
            ClickButtonWithText(zrBox, QStringLiteral("OK"));
        });

    EXPECT_EQ(MessageBox(lMessage.toStdString(), lInformative.toStdString(), MESSAGE_OK), 1);

    EXPECT_TRUE(lMessageShown);
    EXPECT_TRUE(lInformativeShown);
}
