// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "support/FileHelpers.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

namespace
{
const QStringList ROOT_BY_TYPE = {"README", "b.aif", "Fixed", "Locked", "Music", "Voice", "a.wav"};

TEST_F(ControllerTest, ConnectListsTheRootSortedByType)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
    EXPECT_EQ(mpController->mDeviceName, "Test Device");
    EXPECT_TRUE(mpController->windowTitle().startsWith("Test Device"));
    EXPECT_EQ(FolderText(), "/");
    // Folders sort among the file types: " file" first, then aif, Folder, wav.
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
    const QAbstractItemModel* lpModel = Table().model();
    const int lSong = RowOf("a.wav");
    EXPECT_EQ(lpModel->index(lSong, COLUMN_TYPE).data().toString(), "wav file");
    EXPECT_EQ(lpModel->index(RowOf("README"), COLUMN_TYPE).data().toString(), " file");
    EXPECT_EQ(lpModel->index(RowOf("Music"), COLUMN_DATE_MODIFIED).data().toString(), "");
    EXPECT_FALSE(lpModel->index(lSong, COLUMN_DATE_MODIFIED).data().toString().isEmpty());
    EXPECT_EQ(lpModel->index(lSong, COLUMN_SIZE).data().toString(), "1.5 kB");
    EXPECT_EQ(lpModel->index(RowOf("Music"), COLUMN_SIZE).data().toString(), "");
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_TYPE);
}

TEST_F(ControllerTest, DoubleClickOpensFoldersAndBackReturns)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(Button("mpBackButton").isEnabled());

    DoubleClickRow("Music");
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_EQ(RowNames(), (QStringList{"Live", "song.wav"}));
    DoubleClickRow("Live");
    EXPECT_EQ(FolderText(), "/Music/Live");
    EXPECT_EQ(mpController->mCurrentDirList.mDir, "Music/Live");
    EXPECT_TRUE(RowNames().isEmpty());

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(FolderText(), "/Music");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(FolderText(), "/");
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
    EXPECT_FALSE(Button("mpBackButton").isEnabled());
}

TEST_F(ControllerTest, KeyboardOpensTheSelectedFolderAndGoesBack)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"Voice"});
    PressKey(Qt::Key_Return);
    EXPECT_EQ(FolderText(), "/Voice");
    EXPECT_EQ(RowNames(), QStringList{"memo.wav"});
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(FolderText(), "/");
    SelectRows({"Music"});
    PressKey(Qt::Key_Enter);
    EXPECT_EQ(FolderText(), "/Music");
    PressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(FolderText(), "/");
}

TEST_F(ControllerTest, ButtonsFollowRightsAndSelection)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    EXPECT_EQ(Button("mpConnectButton").text(), "Dis&connect");
    EXPECT_TRUE(Button("mpConnectButton").isChecked());
    EXPECT_TRUE(Button("mpCreateFolderButton").isEnabled());
    EXPECT_TRUE(Button("mpUploadButton").isEnabled());
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());
    EXPECT_FALSE(Button("mpDownloadButton").isEnabled());

    SelectRows({"a.wav", "Music"});
    EXPECT_TRUE(Button("mpDeleteButton").isEnabled());
    EXPECT_TRUE(Button("mpDownloadButton").isEnabled());

    DoubleClickRow("Fixed");
    EXPECT_FALSE(Button("mpCreateFolderButton").isEnabled());
    EXPECT_TRUE(Button("mpUploadButton").isEnabled());
    SelectRows({"keep.txt"});
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());
    EXPECT_TRUE(Button("mpDownloadButton").isEnabled());

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    DoubleClickRow("Locked");
    EXPECT_FALSE(Button("mpUploadButton").isEnabled());
    EXPECT_TRUE(Button("mpCreateFolderButton").isEnabled());
}

// A greyed button says in its tooltip why it cannot be pressed; usable, what it does.
TEST_F(ControllerTest, GreyedButtonsSayWhyInTheirTooltips)
{
    const auto lTips = [this]
    {
        return QStringList{Button("mpUploadButton").toolTip(),
                           Button("mpCreateFolderButton").toolTip(),
                           Button("mpDeleteButton").toolTip()};
    };
    const QString lUpload = "Send files or folders from this computer to this folder";
    const QString lCreate = "Make a new folder here (Ctrl+Shift+N)";
    const QString lDelete = "Delete the selected files and folders from the device (Del)";
    const QString lConnectFirst = "Connect to a device first";
    EXPECT_EQ(lTips(), QStringList(3, lConnectFirst));

    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    EXPECT_EQ(lTips(), (QStringList{lUpload, lCreate, lDelete}));

    DoubleClickRow("Fixed");
    SelectRows({"keep.txt", "other.txt"});
    EXPECT_EQ(lTips(), (QStringList{lUpload, "The device allows no new folder in this folder",
                                    "The device does not allow 'keep.txt' to be deleted"}));

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    DoubleClickRow("Locked");
    EXPECT_EQ(lTips(), (QStringList{"This folder is read only on the device", lCreate, lDelete}));
    EXPECT_EQ(mpController->findChild<QAction*>("mpUploadAction")->toolTip(),
              "This folder is read only on the device");

    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    EXPECT_EQ(lTips(), QStringList(3, lConnectFirst));
}

TEST_F(ControllerTest, HeaderSortReordersAndClearsTheSelection)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"a.wav"});
    ASSERT_TRUE(Button("mpDownloadButton").isEnabled());

    Table().sortByColumn(COLUMN_NAME, Qt::AscendingOrder);
    EXPECT_EQ(RowNames(),
              (QStringList{"a.wav", "b.aif", "Fixed", "Locked", "Music", "README", "Voice"}));
    EXPECT_TRUE(Table().selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(Button("mpDownloadButton").isEnabled());

    Table().sortByColumn(COLUMN_SIZE, Qt::DescendingOrder);
    EXPECT_EQ(RowNames().front(), "a.wav"); // 1500 bytes, then 7, then 2; folders last
    EXPECT_EQ(RowNames().at(1), "README");
    EXPECT_EQ(RowNames().at(2), "b.aif");
}

TEST_F(ControllerTest, DisconnectEmptiesTheTableAndDisablesTheButtons)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    DoubleClickRow("Music");
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);

    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_EQ(FolderText(), "/");
    EXPECT_EQ(StatusText(), "Press the 'Connect' button to begin");
    EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
    EXPECT_FALSE(Button("mpConnectButton").isChecked());
    for (const char* lpName : {"mpBackButton", "mpCreateFolderButton", "mpDeleteButton",
                               "mpUploadButton", "mpDownloadButton"})
        EXPECT_FALSE(Button(lpName).isEnabled()) << lpName;
    EXPECT_FALSE(Table().isEnabled());
    EXPECT_EQ(mpController->windowTitle(), "Quillbox");

    ASSERT_TRUE(Connect());
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
}
class BrowserTest : public ControllerTest
{
  protected:
    // Files (with their bytes) and folders (names ending in "/") in a new device folder.
    void MakeDeviceFolder(const std::string& zFolder, const std::vector<std::string>& zrNames)
    {
        ASSERT_EQ(mkdir((mRoot + "/" + zFolder).c_str(), 0755), 0);
        for (const std::string& lName : zrNames)
        {
            const std::string lPath = mRoot + "/" + zFolder + "/" + lName;
            if (lName.back() == '/')
                ASSERT_EQ(mkdir(lPath.c_str(), 0755), 0);
            else
                WriteTestFile(lPath, lName);
        }
    }

    // A click on the column's header, as the user sorts; a second one when the first sorted
    // the other way.
    void SortByHeader(int zColumn, Qt::SortOrder zOrder)
    {
        QHeaderView* lpHeader = Table().horizontalHeader();
        const QPoint lAt(lpHeader->sectionViewportPosition(zColumn) +
                             lpHeader->sectionSize(zColumn) / 2,
                         lpHeader->height() / 2);
        QTest::mouseClick(lpHeader->viewport(), Qt::LeftButton, Qt::NoModifier, lAt);
        if (lpHeader->sortIndicatorOrder() != zOrder)
            QTest::mouseClick(lpHeader->viewport(), Qt::LeftButton, Qt::NoModifier, lAt);
        ASSERT_EQ(lpHeader->sortIndicatorSection(), zColumn);
        ASSERT_EQ(lpHeader->sortIndicatorOrder(), zOrder);
    }

    QIcon RowIcon(const QString& zName) const
    {
        const QModelIndex lIndex = Table().model()->index(RowOf(zName), COLUMN_NAME);
        return lIndex.data(Qt::DecorationRole).value<QIcon>();
    }

    // The selected rows' names, top to bottom.
    QStringList SelectedNames() const
    {
        const QStringList lRows = RowNames();
        QStringList lNames;
        for (int lRow = 0; lRow < lRows.size(); ++lRow)
            if (Table().selectionModel()->isRowSelected(lRow, QModelIndex()))
                lNames << lRows.at(lRow);
        return lNames;
    }

    // The row is current and lies wholly inside the visible part of the table.
    bool IsCurrentAndInSight(const QString& zName) const
    {
        const QModelIndex lIndex = Table().model()->index(RowOf(zName), COLUMN_NAME);
        return Table().currentIndex().row() == lIndex.row() &&
               Table().viewport()->rect().contains(Table().visualRect(lIndex));
    }
};

TEST_F(BrowserTest, RowsShowAnIconOfTheirKindMadeOncePerType)
{
    MakeDeviceFolder("Kinds", {"song.wav", "take.wav", "notes.txt", "data.bin", "Sub/"});
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    DoubleClickRow("Kinds");
    ASSERT_EQ(FolderText(), "/Kinds");

    const QStringList lKinds = {"Sub", "song.wav", "notes.txt", "data.bin"};
    for (const QString& lName : lKinds)
        ASSERT_FALSE(RowIcon(lName).pixmap(16, 16).isNull()) << lName.toStdString();
    // Folder, audio, text and anything else each look their own way.
    for (int lFirst = 0; lFirst < lKinds.size(); ++lFirst)
        for (int lSecond = lFirst + 1; lSecond < lKinds.size(); ++lSecond)
            EXPECT_NE(RowIcon(lKinds[lFirst]).pixmap(16, 16).toImage(),
                      RowIcon(lKinds[lSecond]).pixmap(16, 16).toImage())
                << lKinds[lFirst].toStdString() << " and " << lKinds[lSecond].toStdString();
    // Two files of one type share the one icon.
    EXPECT_EQ(RowIcon("song.wav").cacheKey(), RowIcon("take.wav").cacheKey());
    EXPECT_TRUE(Table().model()->index(0, COLUMN_TYPE).data(Qt::DecorationRole).isNull());
}

TEST_F(BrowserTest, ThePickedSortStaysInEveryFolderAndBack)
{
    MakeDeviceFolder("Notes", {"note10.txt", "note2.txt", "Note1.txt", "Sub/"});
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    ASSERT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_TYPE);
    SortByHeader(COLUMN_NAME, Qt::AscendingOrder);
    const QStringList lRootByName = {"a.wav", "b.aif", "Fixed",  "Locked",
                                     "Music", "Notes", "README", "Voice"};
    ASSERT_EQ(RowNames(), lRootByName);

    DoubleClickRow("Notes");
    EXPECT_EQ(FolderText(), "/Notes");
    EXPECT_EQ(RowNames(), (QStringList{"Note1.txt", "note2.txt", "note10.txt", "Sub"}));
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_NAME);
    DoubleClickRow("Sub");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(RowNames(), (QStringList{"Note1.txt", "note2.txt", "note10.txt", "Sub"}));

    SortByHeader(COLUMN_NAME, Qt::DescendingOrder);
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    QStringList lRootDescending = lRootByName;
    std::reverse(lRootDescending.begin(), lRootDescending.end());
    EXPECT_EQ(RowNames(), lRootDescending);
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(BrowserTest, BackSelectsTheFolderComeFromAndShowsIt)
{
    std::vector<std::string> lLong;
    for (int lIndex = 1; lIndex <= 120; ++lIndex)
        lLong.push_back("take" + std::to_string(lIndex) + ".aif");
    lLong.push_back("Zeta/"); // "Folder" sorts after "aif file": the last row
    MakeDeviceFolder("Long", lLong);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    DoubleClickRow("Music");
    DoubleClickRow("Live");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_EQ(SelectedNames(), QStringList{"Live"});
    EXPECT_TRUE(IsCurrentAndInSight("Live"));
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(SelectedNames(), QStringList{"Music"});
    // The controls follow the selection as after a click.
    EXPECT_TRUE(Button("mpDownloadButton").isEnabled());

    DoubleClickRow("Long");
    ASSERT_EQ(RowNames().back(), "Zeta");
    Table().scrollToBottom();
    DoubleClickRow("Zeta");
    ASSERT_EQ(FolderText(), "/Long/Zeta");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(SelectedNames(), QStringList{"Zeta"});
    EXPECT_TRUE(IsCurrentAndInSight("Zeta"));
    // Keys go on from there.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(FolderText(), "/Long/Zeta");
}
} // namespace
