#include "controller/Controller.h"

#include "dialogs/ProgressController.h"
#include "discovery/Discover.h"
#include "settings/Settings.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>

namespace
{
const int TABLE_ROW_HEIGHT = 20;
const int QUIT_RETRY_MS = 100;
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
}

Controller::~Controller() = default;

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
    cSettings::Get().Save();
    if (mpSocket != nullptr)
        DisconnectDevice();
    mpSocket.reset();
    mDragStaging.RemoveAll();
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
    // A dialog or a waiting operation holds the window: take it away first, then try again.
    if (QWidget* lpModal = QApplication::activeModalWidget())
    {
        lpModal->close();
        QTimer::singleShot(QUIT_RETRY_MS, this, [this] { RequestQuit(); });
        return;
    }
    close();
}
