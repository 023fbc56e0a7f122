// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/AboutController.h"
#include "dialogs/ProgressController.h"
#include "discovery/Discover.h"
#include "settings/Settings.h"
#include "toolkit/Quitting.h"
#include "toolkit/StopSignals.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>

namespace
{
const int TABLE_ROW_HEIGHT = 20;

// Dialogs run with exec end as cancelled; the progress dialog only leaves the screen.
void CloseModalWindowsBesides(const QWidget& zrMain)
{
    for (QWidget* lpWindow : QApplication::topLevelWidgets())
        if (lpWindow != &zrMain && lpWindow->isVisible() && lpWindow->isModal())
            lpWindow->close();
}
} // namespace

Controller::Controller(QWidget* zpParent) : QMainWindow(zpParent), mpUi(new Ui::MainWindow)
{
    mpUi->setupUi(this);
    mpTableModel = new cFileTableModel(mTableEntries, this);
    mpUi->tableView->setModel(mpTableModel);
    QHeaderView* lpHeader = mpUi->tableView->horizontalHeader();
    lpHeader->setSectionResizeMode(COLUMN_NAME, QHeaderView::Stretch);
    lpHeader->resizeSection(COLUMN_TYPE, 110);
    lpHeader->resizeSection(COLUMN_DATE_MODIFIED, 170);
    lpHeader->resizeSection(COLUMN_SIZE, 90);
    ConnectControls();
    AddKeyboardShortcuts();
    AddAboutAction();
}

Controller::~Controller()
{
    EndQuitting();
}

void Controller::ConnectControls()
{
    connect(mpUi->mpConnectButton, &QPushButton::clicked, this, [this] { OnConnectButton(); });
    connect(mpUi->mpBackButton, &QPushButton::clicked, this, [this] { OnBackButton(); });
    connect(mpUi->mpDownloadButton, &QPushButton::clicked, this, [this] { OnDownloadButton(); });
    connect(mpUi->mpUploadButton, &QPushButton::clicked, this, [this] { OnUploadButton(); });
    connect(mpUi->mpDeleteButton, &QPushButton::clicked, this, [this] { OnDeleteButton(); });
    connect(mpUi->mpCreateFolderButton, &QPushButton::clicked, this,
            [this] { OnCreateFolderButton(); });
    connect(mpUi->tableView, &QTableView::doubleClicked, this,
            [this](const QModelIndex& zrIndex) { OnTableViewDoubleClick(zrIndex.row()); });
    connect(mpUi->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateControls(); });
    connect(mpTableModel, &cFileTableModel::sortDescriptorsDidChange, this,
            [this] { sortDescriptorsDidChange(); });
    connect(mpUi->transparency, &QSlider::valueChanged, this,
            [this](int zValue) { changeTransparency(static_cast<float>(zValue) / 100.0f); });
}

void Controller::AddKeyboardShortcuts()
{
    auto lAddShortcut = [this](const QKeySequence& zrKeys, QWidget* zpScope, auto zAction) {
        auto* lpShortcut = new QShortcut(zrKeys, zpScope);
        lpShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(lpShortcut, &QShortcut::activated, this, zAction);
    };
    lAddShortcut(QKeySequence(Qt::Key_Return), mpUi->tableView, [this] { OpenSelectedFolder(); });
    lAddShortcut(QKeySequence(Qt::Key_Enter), mpUi->tableView, [this] { OpenSelectedFolder(); });
    lAddShortcut(QKeySequence(Qt::Key_Backspace), this, [this] { OnBackButton(); });
    lAddShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this, [this] { OnBackButton(); });
}

// Until the window has a menu bar, About is on the window's context menu.
void Controller::AddAboutAction()
{
    auto* lpAbout = new QAction(QStringLiteral("About Quillbox"), this);
    lpAbout->setObjectName(QStringLiteral("mpAboutAction"));
    connect(lpAbout, &QAction::triggered, this, [this] {
        AboutController lAbout(this);
        lAbout.exec();
    });
    addAction(lpAbout);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Controller::applicationDidFinishLaunching()
{
    cSettings::Get().Load();
    mTableEntries.clear();
    mClientSockets.clear();
    progressDlg = new ProgressController(this);
    mpSocket = std::make_unique<cSocketClientProtocol>(*this);
    RegisterForDraggedTypes();
    mpUi->tableView->verticalHeader()->setDefaultSectionSize(TABLE_ROW_HEIGHT);
    mPortNumber = DEVICE_PORT;
    discover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, DESKTOP_DISCOVERY_PORT);
    if (discover != nullptr)
        discover->connectSocket();
    UpdateControls();
}

int Controller::applicationShouldTerminate()
{
    if (mTerminated)
        return 1;
    mTerminated = true;
    BeginQuitting();
    cSettings::Get().Save();
    // The client stays until the window goes: a wait further down the stack may still read
    // it. Ending its session closes the files and drops a partial download.
    if (mpSocket != nullptr)
        DisconnectDevice();
    return 1;
}

void Controller::closeEvent(QCloseEvent* zpEvent)
{
    applicationShouldTerminate();
    zpEvent->accept();
}

void Controller::changeTransparency(float zOpacity)
{
    setWindowOpacity(zOpacity);
}

void Controller::RequestQuit()
{
    if (IsQuitting())
        return;
    // From here on the waits on the stack end as failed and nothing new starts, so the
    // window can close at once, wherever this runs; the disconnect is over before the
    // application is told to quit.
    BeginQuitting();
    CloseModalWindowsBesides(*this);
    close();
}

bool Controller::QuitOnStopSignals()
{
    mpStopSignals = std::make_unique<cStopSignals>([this] { RequestQuit(); });
    return mpStopSignals->Install();
}
