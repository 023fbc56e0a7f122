// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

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
    EXPECT_EQ(lpModel->index(lSong, COLUMN_SIZE).data().toString(), "1.5 KB");
    EXPECT_EQ(lpModel->index(RowOf("Music"), COLUMN_SIZE).data().toString(), "");
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_TYPE);
}

TEST_F(ControllerTest, DoubleClickOpensFoldersAndBackReturns)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(Button("mpBackButton").isEnabled());

    DoubleClickRow("a.wav"); // a file: nothing happens
    EXPECT_EQ(FolderText(), "/");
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
} // namespace
