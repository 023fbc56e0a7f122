// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "local/LocalPaths.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace
{
using tNames = std::vector<std::string>;

// Folders first, then the files by type: " file", aif, wav.
const QStringList ROOT_BY_TYPE = {"Fixed", "Locked", "Music", "Voice", "README", "b.aif", "a.wav"};

// A file's type text is its extension and " file", so README, which has none, gets " file" with a
// leading space. The space sorts before any letter, which puts README ahead of b.aif and a.wav in
// the expected rows.
TEST_F(ControllerTest, ConnectListsTheRootSortedByType)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
    EXPECT_EQ(mpController->mDeviceName, "Test Device");
    EXPECT_TRUE(mpController->windowTitle().startsWith("Test Device"));
    EXPECT_EQ(FolderText(), "/");
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
    const QAbstractItemModel* lpModel = Table().model();
    const int lSong = RowOf("a.wav");
    EXPECT_EQ(lpModel->index(lSong, COLUMN_TYPE).data().toString(), "wav file");
    EXPECT_EQ(lpModel->index(RowOf("README"), COLUMN_TYPE).data().toString(), " file");
    // Folders leave the date and size cells empty instead of showing a zero; the checks on a.wav
    // beside them show that the columns are filled for files.
    EXPECT_EQ(lpModel->index(RowOf("Music"), COLUMN_DATE_MODIFIED).data().toString(), "");
    EXPECT_FALSE(lpModel->index(lSong, COLUMN_DATE_MODIFIED).data().toString().isEmpty());
    // Sizes are in decimal units: 1500 bytes / 1000 = 1.5 kB.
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
    // The client's own path has no leading slash, while the folder label shows one: "Music/Live"
    // against "/Music/Live".
    EXPECT_EQ(mpController->mCurrentDirList.mDir, "Music/Live");
    EXPECT_TRUE(RowNames().isEmpty());

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(FolderText(), "/Music");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(FolderText(), "/");
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
    // Back is usable just below the root: after two steps up from /Music/Live there is no parent
    // left, and the button greys again.
    EXPECT_FALSE(Button("mpBackButton").isEnabled());
}

// Return and Enter are two key codes in Qt, the main key and the one on the number pad, so each
// opens a folder once here. Backspace and Alt+Up are likewise two ways to the same step up.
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

// Two things decide whether a button can be pressed: what the device allows in the shown folder,
// and whether rows are selected. The test changes one at a time, first the selection in the root,
// then the folder.
TEST_F(ControllerTest, ButtonsFollowRightsAndSelection)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // The ampersand marks the letter used with Alt. It stands before the c here and before the C
    // in "&Connect", so the shortcut stays the same when the text changes.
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
    // With nothing selected Delete would be greyed anyway. The selected file makes the folder's
    // rights the reason, and the usable Download button next to it shows that the selection did
    // arrive.
    SelectRows({"keep.txt"});
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());
    EXPECT_TRUE(Button("mpDownloadButton").isEnabled());

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    // Locked is the reverse of Fixed: no upload, but new folders. The two rights are therefore
    // read separately, and one must not be derived from the other.
    DoubleClickRow("Locked");
    EXPECT_FALSE(Button("mpUploadButton").isEnabled());
    EXPECT_TRUE(Button("mpCreateFolderButton").isEnabled());
}

// A greyed button says in its tooltip why it cannot be pressed; usable, what it does.
TEST_F(ControllerTest, GreyedButtonsSayWhyInTheirTooltips)
{
    // Reads the three tips anew at each call, in the order upload, create, delete, since they
    // change with the connection, the folder and the selection.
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
    // Nothing is selected at this point, yet Delete has its ordinary tip: a missing selection gets
    // no reason of its own, unlike a missing connection or a missing right.
    EXPECT_EQ(lTips(), (QStringList{lUpload, lCreate, lDelete}));

    DoubleClickRow("Fixed");
    SelectRows({"keep.txt", "other.txt"});
    // Two files are selected, but the tip names just one of them, keep.txt. Upload keeps its
    // ordinary tip, because Fixed refuses new folders and deletions but not files.
    EXPECT_EQ(lTips(), (QStringList{lUpload, "The device allows no new folder in this folder",
                                    "The device does not allow 'keep.txt' to be deleted"}));

    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    DoubleClickRow("Locked");
    EXPECT_EQ(lTips(), (QStringList{"This folder is read only on the device", lCreate, lDelete}));
    // The action for the same command carries the same reason as the button, so both have to be
    // updated together.
    EXPECT_EQ(mpController->findChild<QAction*>("mpUploadAction")->toolTip(),
              "This folder is read only on the device");

    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    EXPECT_EQ(lTips(), QStringList(3, lConnectFirst));
}

TEST_F(ControllerTest, HeaderSortReordersAndClearsTheSelection)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // Something must be selected, and Download usable, before the sort; otherwise the checks for
    // an empty selection and a greyed button would pass without the sort having done anything.
    SelectRows({"a.wav"});
    ASSERT_TRUE(Button("mpDownloadButton").isEnabled());

    Table().sortByColumn(COLUMN_NAME, Qt::AscendingOrder);
    // Names are compared without regard to case: a.wav, b.aif, README. By plain character codes
    // the capital R would come first.
    EXPECT_EQ(RowNames(),
              (QStringList{"Fixed", "Locked", "Music", "Voice", "a.wav", "b.aif", "README"}));
    EXPECT_TRUE(Table().selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(Button("mpDownloadButton").isEnabled());

    // The folders stay first; then 1500 bytes, 7, 2.
    Table().sortByColumn(COLUMN_SIZE, Qt::DescendingOrder);
    // mid(4) leaves out the four folders, so this check says nothing about their order among
    // themselves under a size sort.
    EXPECT_EQ(RowNames().mid(4), (QStringList{"a.wav", "README", "b.aif"}));
}

TEST_F(ControllerTest, DisconnectEmptiesTheTableAndDisablesTheButtons)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // Disconnecting from inside a folder is what gives the later checks their meaning: the label
    // has to return to "/", and the next connect has to list the root and not Music.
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
// Adds to the controller fixture what a user does by hand in the table: clicks, drags,
// right-clicks and header clicks sent to real positions, with rows, icons and selection read back
// from the view. Cells are looked up by name, so a row must be listed before a helper is used on
// it.
class BrowserTest : public ControllerTest
{
  protected:
    // Files (with their bytes) and folders (names ending in "/") in a new device folder.
    void MakeDeviceFolder(const std::string& zFolder, const std::vector<std::string>& zrNames)
    {
        // The parent must exist and the folder must not, or mkdir fails. An ASSERT in a helper
        // leaves the helper alone, and the calling test runs on after recording the failure. The
        // tests call this before the device starts, so the first listing already has the folder.
        ASSERT_EQ(mkdir((mRoot + "/" + zFolder).c_str(), 0755), 0);
        for (const std::string& lName : zrNames)
        {
            const std::string lPath = mRoot + "/" + zFolder + "/" + lName;
            // The last character decides the kind, so a name must not be empty. A file gets its
            // own name as content: "song.wav" holds 8 bytes.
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
        // Aims at the middle of the section, in the header viewport's coordinates. Near the edge
        // between two sections a press would start resizing the column and not sort.
        const QPoint lAt(lpHeader->sectionViewportPosition(zColumn) +
                             lpHeader->sectionSize(zColumn) / 2,
                         lpHeader->height() / 2);
        QTest::mouseClick(lpHeader->viewport(), Qt::LeftButton, Qt::NoModifier, lAt);
        // A click on another column sorts it in its first order, and a click on the sorted column
        // turns the order round, so two clicks always suffice. From Type to Name descending: the
        // first gives ascending, the second descending. With Name already ascending, one click is
        // enough.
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
        // Walking the rows gives the names in table order, whatever order they were selected in;
        // the selection model's own lists are not sorted. A row counts when all its cells are
        // selected.
        for (int lRow = 0; lRow < lRows.size(); ++lRow)
            if (Table().selectionModel()->isRowSelected(lRow, QModelIndex()))
                lNames << lRows.at(lRow);
        return lNames;
    }

    // The row is current and lies wholly inside the visible part of the table.
    bool IsCurrentAndInSight(const QString& zName) const
    {
        const QModelIndex lIndex = Table().model()->index(RowOf(zName), COLUMN_NAME);
        // visualRect and the viewport's rect share one coordinate system, so they can be compared
        // directly. Just the name cell is tested; the row's other columns may reach out of sight
        // to the right.
        return Table().currentIndex().row() == lIndex.row() &&
               Table().viewport()->rect().contains(Table().visualRect(lIndex));
    }

    QAction& Action(const char* zpName) const
    {
        auto* lpAction = mpController->findChild<QAction*>(zpName);
        EXPECT_NE(lpAction, nullptr) << zpName;
        return *lpAction;
    }

    QPoint CellCentre(const QString& zName) const
    {
        // The point is in viewport coordinates. Mouse events using it must go to the viewport, not
        // to the table widget, whose headers shift the origin.
        return Table().visualRect(Table().model()->index(RowOf(zName), COLUMN_NAME)).center();
    }

    void ClickRow(const QString& zName)
    {
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(zName));
    }

    // A right-click on the row, as the window system sends it; the rows' menu, once it shows.
    QMenu* OpenRowsMenu(const QString& zName)
    {
        const QPoint lAt = CellCentre(zName);
        QTest::mousePress(Table().viewport(), Qt::RightButton, Qt::NoModifier, lAt);
        QTest::mouseRelease(Table().viewport(), Qt::RightButton, Qt::NoModifier, lAt);
        // Simulated presses do not produce the context menu request that a window system would
        // add, so it is sent by hand with the same point, both local and global.
        QContextMenuEvent lRequest(QContextMenuEvent::Mouse, lAt,
                                   Table().viewport()->mapToGlobal(lAt));
        QApplication::sendEvent(Table().viewport(), &lRequest);
        auto* lpMenu = mpController->findChild<QMenu*>("mpRowsMenu");
        // Gives the menu up to 5 seconds to appear. A missing menu and one that never shows both
        // end in null, which callers must check before using the result.
        if (lpMenu == nullptr || !QTest::qWaitFor([lpMenu] { return lpMenu->isVisible(); }, 5000))
            return nullptr;
        return lpMenu;
    }

    // A drag by hand from the row: pressed, moved past the drag distance, and let go where
    // no program takes it, as after Escape. The size of the image the drag showed; empty when
    // no drag began.
    QSize DragRowNowhere(const QString& zName)
    {
        QWidget* lpViewport = Table().viewport();
        const QPoint lFrom = CellCentre(zName);
        const QPoint lTo = lFrom + QPoint(60, 40);
        QTest::mousePress(lpViewport, Qt::LeftButton, Qt::NoModifier, lFrom);
        // Two moves are needed, because Qt's item views get ready for a drag on one move and start
        // it on a later one. The first goes 2 + 2 = 4 pixels, the second 60 + 40 = 100 from the
        // press, far beyond the usual start distance.
        QTest::mouseMove(lpViewport, lFrom + QPoint(2, 2));
        QTest::mouseMove(lpViewport, lTo);
        // The drag is over, and goes once events are handled again.
        const auto* lpDrag = Table().findChild<QDrag*>();
        // Read before events are handled again, while the drag object still exists. The size is in
        // device-independent pixels, so it can be compared with column widths and row heights on a
        // scaled screen too.
        const QSize lSize =
            lpDrag != nullptr ? lpDrag->pixmap().deviceIndependentSize().toSize() : QSize();
        QTest::mouseRelease(lpViewport, Qt::LeftButton, Qt::NoModifier, lTo);
        return lSize;
    }

    // Whether anything is drawn in the rows' part of the table: not all of it one colour.
    bool ShowsSomethingInTheRows() const
    {
        // Compares every pixel with the top left one and stops at the first that differs. Rows
        // would count as something drawn as well, so the answer tells of a message only when the
        // table has no rows.
        const QImage lImage = Table().viewport()->grab().toImage();
        for (int lY = 0; lY < lImage.height(); ++lY)
            for (int lX = 0; lX < lImage.width(); ++lX)
                if (lImage.pixel(lX, lY) != lImage.pixel(0, 0))
                    return true;
        return false;
    }
};

TEST_F(BrowserTest, RowsShowAnIconOfTheirKindMadeOncePerType)
{
    // Two wav files are there to share an icon; the others give one name per kind. Kinds are
    // compared by image, sharing by cacheKey: copies of one QIcon keep its key, while two icons
    // made separately differ in it even if they look alike.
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
    // The icon belongs to the name column; the type cell of the same row must have none.
    EXPECT_TRUE(Table().model()->index(0, COLUMN_TYPE).data(Qt::DecorationRole).isNull());
}

TEST_F(BrowserTest, ThePickedSortStaysInEveryFolderAndBack)
{
    // The names tell number order from text order: note2.txt comes before note10.txt because 2 <
    // 10, though as text "1" sorts before "2". The capital in Note1.txt must not matter either.
    MakeDeviceFolder("Notes", {"note10.txt", "note2.txt", "Note1.txt", "Sub/"});
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    ASSERT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_TYPE);
    SortByHeader(COLUMN_NAME, Qt::AscendingOrder);
    const QStringList lRootByName = {"Fixed", "Locked", "Music", "Notes",
                                     "Voice", "a.wav",  "b.aif", "README"};
    ASSERT_EQ(RowNames(), lRootByName);

    DoubleClickRow("Notes");
    EXPECT_EQ(FolderText(), "/Notes");
    EXPECT_EQ(RowNames(), (QStringList{"Sub", "Note1.txt", "note2.txt", "note10.txt"}));
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorSection(), COLUMN_NAME);
    // Goes one level deeper and back, so the order is checked on a folder listed for the second
    // time, not just on its first listing.
    DoubleClickRow("Sub");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(RowNames(), (QStringList{"Sub", "Note1.txt", "note2.txt", "note10.txt"}));

    // The order is turned round in Notes but checked in the root, which was last shown ascending:
    // the sort belongs to the table, not to each folder. Folders stay on top and are reversed
    // among themselves.
    SortByHeader(COLUMN_NAME, Qt::DescendingOrder);
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    EXPECT_EQ(RowNames(), (QStringList{"Voice", "Notes", "Music", "Locked", "Fixed", "README",
                                       "b.aif", "a.wav"}));
    EXPECT_EQ(Table().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(BrowserTest, BackSelectsTheFolderComeFromAndShowsIt)
{
    std::vector<std::string> lLong;
    // Makes 121 folders with Zeta, enough to need scrolling. Zeta is last because case is ignored;
    // by character codes "Z" would come before "t".
    for (int lIndex = 1; lIndex <= 120; ++lIndex)
        lLong.push_back("take" + std::to_string(lIndex) + "/");
    lLong.push_back("Zeta/"); // after the takes: the last row
    MakeDeviceFolder("Long", lLong);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    DoubleClickRow("Music");
    DoubleClickRow("Live");
    // Coming back from two levels down, each step must select the folder just left: Live in
    // /Music, then Music in the root.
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
    // Zeta itself is empty, so the scroll position is lost while it is shown. On the way back the
    // table has to scroll down again by itself, or the last row would be selected out of sight.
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

TEST_F(BrowserTest, FoldersComeFirstUnderEverySortUntilTurnedOff)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    QAction& lrFoldersFirst = Action("mpFoldersFirstAction");
    ASSERT_TRUE(lrFoldersFirst.isCheckable());
    ASSERT_TRUE(lrFoldersFirst.isChecked());
    EXPECT_TRUE(mpController->findChild<QMenu*>("mpViewMenu")->actions().contains(&lrFoldersFirst));
    EXPECT_EQ(RowNames(), ROOT_BY_TYPE);
    SortByHeader(COLUMN_NAME, Qt::DescendingOrder);
    EXPECT_EQ(RowNames(),
              (QStringList{"Voice", "Music", "Locked", "Fixed", "README", "b.aif", "a.wav"}));

    // Off: the column alone orders the rows, at once, and the selection stays.
    SelectRows({"Music", "README"});
    // trigger() flips the check mark and runs the action as a click in the menu would. Music and
    // README were selected beforehand to show that this reorder keeps the selection, whereas a
    // sort by the header clears it.
    lrFoldersFirst.trigger();
    EXPECT_EQ(RowNames(),
              (QStringList{"Voice", "README", "Music", "Locked", "Fixed", "b.aif", "a.wav"}));
    EXPECT_EQ(SelectedNames(), (QStringList{"README", "Music"}));
    // Folders among the file types, as the type texts sort.
    SortByHeader(COLUMN_TYPE, Qt::AscendingOrder);
    EXPECT_EQ(RowNames(),
              (QStringList{"README", "b.aif", "Fixed", "Locked", "Music", "Voice", "a.wav"}));

    // Kept for the next run.
    mpController->applicationShouldTerminate();
    EXPECT_NE(ReadTestFile(cSettings::Get().mFilePath).find("<View FoldersFirst=\"false\" />"),
              std::string::npos);
    // A second settings object reads the file from disk, so the value cannot come from the memory
    // of the running one. Together with the text search before it, this covers both writing and
    // reading.
    cSettings lNextRun(cSettings::Get().mFilePath);
    ASSERT_TRUE(lNextRun.Load());
    EXPECT_FALSE(lNextRun.mFoldersFirst);
    lrFoldersFirst.trigger();
    // Turning the option back on reaches the shared settings at once, with no save in between.
    EXPECT_TRUE(cSettings::Get().mFoldersFirst);
}

// Every listing of the shown folder selects what was selected, by name: a refresh, the one
// after a download, and the reconnect after a drag's download was cancelled.
TEST_F(BrowserTest, TheSelectionStaysAcrossARefreshADownloadAndACancelledDrag)
{
    // At 2 MiB on a slowed device, the file takes long enough for a 5 ms timer to find it still
    // coming in.
    WriteTestFile(mRoot + "/big.bin", std::string(2 * 1024 * 1024, 'b'));
    ASSERT_TRUE(StartDevice({"--slow", "1000000"}));
    ASSERT_TRUE(Connect());
    const std::string lDest = MakeScratchFolder("dest");
    // The download below is given no folder; it goes to the most recent one, so that is set here
    // first.
    cSettings::Get().mRecentDownloadPath = lDest;
    const QStringList lSelected = {"Voice", "README"};

    SelectRows(lSelected);
    PressKey(Qt::Key_F5);
    ASSERT_EQ(SelectedNames(), lSelected);

    mpController->DownloadSelectedRows(false);
    EXPECT_EQ(ListFolder(lDest), (tNames{"README", "Voice"}));
    EXPECT_EQ(SelectedNames(), lSelected);

    SelectRows({"big.bin", "README"});
    // Asks the model for the data as a drag would. The model hands over a new object, so the test
    // owns it and keeps it until the end.
    std::unique_ptr<QMimeData> lpDrag(
        Table().model()->mimeData(Table().selectionModel()->selectedIndexes()));
    ASSERT_NE(lpDrag, nullptr);
    const std::string lDropFolder = MakeScratchFolder("drop");
    const std::string lAnswer =
        QUrl::fromLocalFile(QString::fromStdString(lDropFolder + "/big.bin"))
            .toEncoded()
            .toStdString();
    // Cancel while big.bin comes in. The check runs from the download's own waiting, never
    // holding it up: a wait inside the dialog's answer would stop the batch between files.
    bool lCancelled = false;
    QTimer lCanceller;
    lCanceller.setInterval(5);
    QObject::connect(&lCanceller, &QTimer::timeout,
                     [&]
                     {
                         const cClientProtocol& lrClient = *mpController->mpSocket;
                         // Each tick does nothing until all of this holds: not cancelled yet, the
                         // dialog visible, a download running, and big.bin the file being written.
                         // README is in the batch too, and cancelling during it would leave the
                         // big file untested.
                         if (lCancelled || !mpController->progressDlg->isVisible() ||
                             lrClient.mState != cClientProtocol::FTS_DOWNLOADING ||
                             GetLastPathComponent(lrClient.mLocalFilePath) != "big.bin")
                             return;
                         // Set before the click, because the click may handle events and bring
                         // this timer round again; the flag keeps it to one cancel.
                         lCancelled = true;
                         ClickButton(*mpController->progressDlg, "cancel");
                     });
    lCanceller.start();
    EXPECT_EQ(mpController->AcceptDirectSave(lAnswer, "big.bin"), 'S');
    // The order of the two waits matters. Without the first, a dialog that has not appeared yet
    // would pass for one that has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lCancelled; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mpController->progressDlg->isVisible(); }, 10000));
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_FALSE(PathExists(lDropFolder + "/big.bin"));
    // big.bin was selected first but is listed second, as the names come in row order.
    EXPECT_EQ(SelectedNames(), (QStringList{"README", "big.bin"}));
}

// Home, End, Down and Enter as in a file manager; the keys are the table's from the connect on.
TEST_F(BrowserTest, KeysMoveAndOpenAsInAFileManager)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    EXPECT_EQ(mpController->focusWidget(), &Table());
    // Nothing selected yet, the keyboard back in the table (as by Tab): Down starts on the first
    // row, where the keys stand.
    Button("mpConnectButton").setFocus();
    PressKey(Qt::Key_Down);
    EXPECT_EQ(SelectedNames(), QStringList{"Fixed"});

    ClickRow("Music");
    // Left to itself, a table view moves along the row on Home and End. Here they must go to the
    // first and last row, so the start is Music, which is neither.
    PressKey(Qt::Key_End);
    EXPECT_EQ(SelectedNames(), QStringList{"a.wav"});
    PressKey(Qt::Key_Home);
    EXPECT_EQ(SelectedNames(), QStringList{"Fixed"});

    // Enter on a file fetches it, as a double-click does, into the last download folder.
    const std::string lDest = MakeScratchFolder("dest");
    cSettings::Get().mRecentDownloadPath = lDest;
    ClickRow("README");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ListFolder(lDest), tNames{"README"});
    // Enter on a file downloads it and must not change the shown folder.
    EXPECT_EQ(FolderText(), "/");

    // A folder of one entry: Down selects it, though there is nowhere to go.
    ClickRow("Voice");
    PressKey(Qt::Key_Enter);
    ASSERT_EQ(FolderText(), "/Voice");
    ASSERT_EQ(RowNames(), QStringList{"memo.wav"});
    PressKey(Qt::Key_Down);
    EXPECT_EQ(SelectedNames(), QStringList{"memo.wav"});
}

TEST_F(BrowserTest, TheRowsMenuOpensAFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    QAction& lrOpen = Action("mpOpenAction");
    QMenu* lpMenu = OpenRowsMenu("README");
    ASSERT_NE(lpMenu, nullptr);
    EXPECT_TRUE(lpMenu->actions().contains(&lrOpen));
    // The Open entry is in the menu for files too, but hidden. One action serves every row, so its
    // visibility has to be set anew each time the menu opens.
    EXPECT_FALSE(lrOpen.isVisible());
    lpMenu->close();

    lpMenu = OpenRowsMenu("Music");
    ASSERT_NE(lpMenu, nullptr);
    EXPECT_TRUE(lrOpen.isVisible());
    EXPECT_TRUE(lrOpen.isEnabled());
    lpMenu->close();
    // Triggered after the menu has closed, the action must still know the row that was
    // right-clicked.
    lrOpen.trigger();
    EXPECT_EQ(FolderText(), "/Music");
}

// The Name column takes the width the user gives it; a drag shows the names it carries and
// leaves the selection as it was when it is given up.
TEST_F(BrowserTest, TheNameColumnIsSizedByHandAndADragShowsTheNames)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    QHeaderView* lpHeader = Table().horizontalHeader();
    const int lWidth = lpHeader->sectionSize(COLUMN_NAME);
    // The last pixel inside the section, where a press takes hold of the column's edge. With a
    // column 200 wide at 0, the press is at 199 and the move ends at 159, which leaves 160.
    const QPoint lEdge(lpHeader->sectionViewportPosition(COLUMN_NAME) + lWidth - 1,
                       lpHeader->height() / 2);
    QTest::mousePress(lpHeader->viewport(), Qt::LeftButton, Qt::NoModifier, lEdge);
    QTest::mouseMove(lpHeader->viewport(), lEdge - QPoint(40, 0));
    QTest::mouseRelease(lpHeader->viewport(), Qt::LeftButton, Qt::NoModifier,
                        lEdge - QPoint(40, 0));
    EXPECT_EQ(lpHeader->sectionSize(COLUMN_NAME), lWidth - 40);

    SelectRows({"README", "a.wav"});
    const QSize lImageSize = DragRowNowhere("README");
    EXPECT_GT(lImageSize.width(), 0);
    EXPECT_LE(lImageSize.width(), lpHeader->sectionSize(COLUMN_NAME));
    // One line of table row height for each dragged name, so two for the two selected files.
    EXPECT_EQ(lImageSize.height(), 2 * Table().verticalHeader()->defaultSectionSize());
    // The press was on README alone. A plain click there would have reduced the selection to that
    // row; a drag that is given up must keep both.
    EXPECT_EQ(SelectedNames(), (QStringList{"README", "a.wav"}));
}

TEST_F(BrowserTest, AnEmptyFolderSaysSo)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    DoubleClickRow("Music");
    DoubleClickRow("Live");
    ASSERT_EQ(FolderText(), "/Music/Live");
    // Said in the table, not by a row.
    EXPECT_EQ(Table().model()->rowCount(), 0);
    EXPECT_TRUE(ShowsSomethingInTheRows());

    // The table has no rows after the disconnect either, yet now it must stay blank: the message
    // depends on a folder being shown, not merely on the row count.
    mpController->DisconnectDevice();
    EXPECT_FALSE(ShowsSomethingInTheRows());
}

// A folder's tree size, once a download has told it, stays on its row while the shown folder
// lists that folder as before; a folder listed otherwise, or another folder shown, loses it.
TEST_F(BrowserTest, FolderSizesStayUntilTheFolderChanges)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // Looks the row up again at each call, since a refresh lists the folder anew and an index kept
    // from before could be out of date.
    const auto lSizeOf = [this](const QString& zName)
    { return Table().model()->index(RowOf(zName), COLUMN_SIZE).data().toString(); };
    SelectRows({"Music", "Voice"});
    // Folder sizes are empty after a listing; the download measures the trees and fills them in.
    // Without this step there would be nothing for the refreshes to keep or drop.
    ASSERT_EQ(mpController->DownloadFiles(MakeScratchFolder("dest"),
                                          mpController->GetSelectedDownloadList()),
              "");
    ASSERT_EQ(lSizeOf("Voice"), "4 bytes");

    PressKey(Qt::Key_F5);
    EXPECT_EQ(lSizeOf("Music"), "4 bytes");
    EXPECT_EQ(lSizeOf("Voice"), "4 bytes");

    // Voice is listed with another date now.
    const struct timespec lTimes[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    // UTIME_OMIT leaves the access time alone, and the modification time gets a fixed value long
    // past, sure to differ from that of a folder made for this test. The files inside are
    // untouched, so the date alone makes the size go.
    ASSERT_EQ(utimensat(AT_FDCWD, (mRoot + "/Voice").c_str(), lTimes, 0), 0);
    PressKey(Qt::Key_F5);
    // Sizes are kept or dropped folder by folder: the change to Voice must not cost Music its
    // size.
    EXPECT_EQ(lSizeOf("Music"), "4 bytes");
    EXPECT_EQ(lSizeOf("Voice"), "");

    DoubleClickRow("Music");
    QTest::mouseClick(&Button("mpBackButton"), Qt::LeftButton);
    // Music itself has not changed. Showing another folder is enough to drop the sizes, even on an
    // immediate return.
    EXPECT_EQ(lSizeOf("Music"), "");
}
} // namespace
