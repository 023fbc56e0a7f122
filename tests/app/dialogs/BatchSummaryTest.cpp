// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/BatchSummary.h"
#include "ModalHelper.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window comes up with the keyboard, as a message would: its lines are read whole without
// scrolling sideways, and Esc puts it away.
TEST(BatchSummaryTest, TakesTheKeyboardWrapsLongLinesAndClosesWithEscape)
{
    QMainWindow lMain;
    lMain.resize(800, 600);
    lMain.show();
    // The main window is made active first, so that the summary has to take the keyboard from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lMain));
    // Eight parts of 17 characters after "Recordings" give 146 characters before the file name,
    // enough to call for wrapping.
    std::string lLong = "Recordings";
    for (int lPart = 0; lPart < 8; ++lPart)
        lLong += "/Session number " + std::to_string(lPart);
    const std::vector<std::string> lLines = {lLong + "/take01.wav - the copy already here was kept",
                                             "notes.txt - sent as notes.txt"};
    BatchSummary lSummary(&lMain);
    lSummary.Show("Download finished", "Downloaded 1 of 3 files", lLines);

    ASSERT_TRUE(QTest::qWaitForWindowActive(&lSummary));
    // Activation and focus can arrive at different moments, so focus inside the summary gets its
    // own wait.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lSummary.isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_EQ(lSummary.GetLines(), lLines);
    auto* lpItems = lSummary.findChild<QPlainTextEdit*>("items");
    ASSERT_NE(lpItems, nullptr);
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(lpItems->horizontalScrollBar()->maximum(), 0);
    // A plain text layout gives its height in lines, not pixels: two entries measure more than 2
    // only if one has wrapped.
    EXPECT_GT(lpItems->document()->documentLayout()->documentSize().height(),
              static_cast<qreal>(lLines.size()));

    ::PressKey(lSummary, Qt::Key_Escape);
    EXPECT_FALSE(lSummary.isVisible());
}
