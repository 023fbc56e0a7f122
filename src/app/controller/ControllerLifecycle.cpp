// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/AboutController.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "discovery/Discover.h"
#include "local/Translation.h"
#include "net/Log.h"
#include "net/Quitting.h"
#include "net/StopSignals.h"
#include "records/ImportRecords.h"
#include "settings/Settings.h"
#include "toolkit/CloseRequests.h"
#include "toolkit/WindowOpacity.h"
#include "toolkit/WindowState.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

#include <functional>
#include <iterator>

namespace
{
const int TABLE_ROW_HEIGHT = 20;
const int TABLE_NAME_WIDTH = 320;
const int BUNDLED_ICON_SIZES[] = {24, 48};

// The desktop theme's icon of that name; ours from the resources where the theme has none.
QIcon GetCommandIcon(const char* zpThemeName, const char* zpBundledName)
{
    QIcon lBundled;
    for (int lSize : BUNDLED_ICON_SIZES)
        lBundled.addFile(QStringLiteral(":/actions/%1-%2.png").arg(zpBundledName).arg(lSize),
                         QSize(lSize, lSize));
    return QIcon::fromTheme(QString::fromLatin1(zpThemeName), lBundled);
}

// The button stands for the action: pressing it triggers the action, and it may be pressed
// exactly when the action may be used.
void BindButton(QPushButton& zrButton, QAction& zrAction)
{
    zrButton.setIcon(zrAction.icon());
    QObject::connect(&zrButton, &QPushButton::clicked, &zrAction,
                     [&zrAction] { zrAction.trigger(); });
    QObject::connect(&zrAction, &QAction::changed, &zrButton,
                     [&zrButton, &zrAction] { zrButton.setEnabled(zrAction.isEnabled()); });
}

// The question a quit asks while the operation runs, an English text.
const char* GetQuitQuestion(eOperation zOperation)
{
    switch (zOperation)
    {
    case OPERATION_CONNECT:
        return QT_TRANSLATE_NOOP("Controller", "A connection is being made. Stop it and quit?");
    case OPERATION_LISTING:
        return QT_TRANSLATE_NOOP("Controller", "A folder is being listed. Stop it and quit?");
    case OPERATION_DOWNLOAD:
        return QT_TRANSLATE_NOOP("Controller", "A download is running. Stop it and quit?");
    case OPERATION_UPLOAD:
        return QT_TRANSLATE_NOOP("Controller", "An upload is running. Stop it and quit?");
    case OPERATION_DELETE:
        return QT_TRANSLATE_NOOP("Controller", "A delete is running. Stop it and quit?");
    case OPERATION_CREATE_FOLDER:
        return QT_TRANSLATE_NOOP("Controller", "A folder is being created. Stop it and quit?");
    case OPERATION_RENAME:
        return QT_TRANSLATE_NOOP("Controller", "A rename is running. Stop it and quit?");
    case OPERATION_IMPORT:
        return QT_TRANSLATE_NOOP("Controller", "An import is running. Stop it and quit?");
    case OPERATION_NONE:
        break;
    }
    return "";
}

// Dialogs run with exec end as cancelled; the progress dialog only leaves the screen.
void CloseModalWindowsBesides(const QWidget& zrMain)
{
    for (QWidget* lpWindow : QApplication::topLevelWidgets())
        if (lpWindow != &zrMain && lpWindow->isVisible() && lpWindow->isModal())
            lpWindow->close();
}
} // namespace

// The icons are linked into a static library: they are there once asked for.
static void InitCommandIcons()
{
    Q_INIT_RESOURCE(actions);
}

Controller::Controller(QWidget* zpParent) : QMainWindow(zpParent), mpUi(new Ui::MainWindow)
{
    InitCommandIcons();
    mpUi->setupUi(this);
    mpTableModel = new cFileTableModel(mTableEntries, this);
    mpUi->tableView->setModel(mpTableModel);
    QHeaderView* lpHeader = mpUi->tableView->horizontalHeader();
    lpHeader->resizeSection(COLUMN_NAME, TABLE_NAME_WIDTH);
    lpHeader->resizeSection(COLUMN_TYPE, 110);
    lpHeader->resizeSection(COLUMN_DATE_MODIFIED, 170);
    lpHeader->resizeSection(COLUMN_SIZE, 90);
    lpHeader->resizeSection(COLUMN_IMPORTED, 70);
    mpUi->mpToolBar->addWidget(mpUi->mpButtonBar);
    mpUi->mpToolBar->toggleViewAction()->setText(tr("Show &Toolbar"));
    NameToolBarParts();
    ShowOpacityWhereItShows();
    SetTabOrder();
    ConnectActions();
    ConnectControls();
    AddKeyboardShortcuts();
    AddRowsMenu();
    RestoreWindowState(*this, *lpHeader);
    // The user sizes the Name column; the last one takes what room is left. A state kept by
    // an older version had the Name column take it.
    lpHeader->setSectionResizeMode(COLUMN_NAME, QHeaderView::Interactive);
    lpHeader->setStretchLastSection(true);
}

Controller::~Controller()
{
    EndQuitting();
}

void Controller::ConnectActions()
{
    struct sCommand
    {
        QAction* mpAction;
        const char* mpThemeIcon;
        const char* mpBundledIcon;
        std::function<void()> mRun;
    };
    const sCommand lCommands[] = {
        {mpUi->mpConnectAction, "network-connect", "connect", [this] { OnConnectButton(); }},
        {mpUi->mpUploadAction, "document-send", "upload", [this] { OnUploadButton(); }},
        {mpUi->mpDownloadAction, "document-save", "download", [this] { OnDownloadButton(); }},
        {mpUi->mpQuitAction, "application-exit", nullptr, [this] { close(); }},
        {mpUi->mpNewFolderAction, "folder-new", "folder-new", [this] { OnCreateFolderButton(); }},
        {mpUi->mpRenameAction, "edit-rename", "rename", [this] { OnRenameButton(); }},
        {mpUi->mpDeleteAction, "edit-delete", "delete", [this] { OnDeleteButton(); }},
        {mpUi->mpSelectAllAction, "edit-select-all", nullptr,
         [this] { mpUi->tableView->selectAll(); }},
        {mpUi->mpBackAction, "go-up", "back", [this] { OnBackButton(); }},
        {mpUi->mpRefreshAction, "view-refresh", "refresh", [this] { OnRefreshButton(); }},
        {mpUi->mpImportAction, "document-import", "import", [this] { OnImportButton(false); }},
        {mpUi->mpImportAgainAction, "document-import", "import", [this] { OnImportButton(true); }},
        {mpUi->mpChooseLibraryAction, "folder-music", nullptr, [this] { ChooseLibraryFolder(); }},
        {mpUi->mpHelpAction, "help-contents", nullptr, [this] { ShowHelp(this); }},
        {mpUi->mpAboutAction, "help-about", nullptr, [this] { ShowAbout(); }},
    };
    for (const sCommand& lrCommand : lCommands)
    {
        lrCommand.mpAction->setIcon(
            lrCommand.mpBundledIcon != nullptr
                ? GetCommandIcon(lrCommand.mpThemeIcon, lrCommand.mpBundledIcon)
                : QIcon::fromTheme(QString::fromLatin1(lrCommand.mpThemeIcon)));
        connect(lrCommand.mpAction, &QAction::triggered, this, lrCommand.mRun);
    }
    // Back has the keys of file managers, and the one it always had.
    mpUi->mpBackAction->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left),
                                      QKeySequence(Qt::Key_Backspace),
                                      QKeySequence(Qt::ALT | Qt::Key_Up)});
    connect(mpUi->mpOpenAction, &QAction::triggered, this, [this] { OpenSelectedFolder(); });
    mpUi->mpOpenAction->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    connect(mpUi->mpFoldersFirstAction, &QAction::toggled, this,
            [this](bool zOn) { SetFoldersFirst(zOn); });
    connect(mpUi->mpRemoveImportedAction, &QAction::toggled, this,
            [](bool zOn) { cSettings::Get().mRemoveImported = zOn; });
    BindButton(*mpUi->mpConnectButton, *mpUi->mpConnectAction);
    BindButton(*mpUi->mpBackButton, *mpUi->mpBackAction);
    BindButton(*mpUi->mpCreateFolderButton, *mpUi->mpNewFolderAction);
    BindButton(*mpUi->mpDeleteButton, *mpUi->mpDeleteAction);
    BindButton(*mpUi->mpUploadButton, *mpUi->mpUploadAction);
    BindButton(*mpUi->mpDownloadButton, *mpUi->mpDownloadAction);
    BindButton(*mpUi->mpImportButton, *mpUi->mpImportAction);
}

// The toolbar's own parts: its switch is in the View menu too, for the keyboard, and its
// overflow button says what it is to a screen reader.
void Controller::NameToolBarParts()
{
    mpUi->mpViewMenu->addSeparator();
    mpUi->mpViewMenu->addAction(mpUi->mpToolBar->toggleViewAction());
    auto* lpMore =
        mpUi->mpToolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (lpMore == nullptr)
        return;
    lpMore->setAccessibleName(tr("More commands"));
    lpMore->setToolTip(tr("The commands the toolbar has no room to show"));
}

void Controller::ConnectControls()
{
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
    auto lAddShortcut = [this](const QKeySequence& zrKeys, QWidget* zpScope, auto zAction)
    {
        auto* lpShortcut = new QShortcut(zrKeys, zpScope);
        lpShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(lpShortcut, &QShortcut::activated, this, zAction);
    };
    lAddShortcut(QKeySequence(Qt::Key_Return), mpUi->tableView, [this] { ActivateSelectedRow(); });
    lAddShortcut(QKeySequence(Qt::Key_Enter), mpUi->tableView, [this] { ActivateSelectedRow(); });
}

// A right-click selects the row under the pointer, then offers what can be done with it.
void Controller::AddRowsMenu()
{
    mpRowsMenu = new QMenu(this);
    mpRowsMenu->setObjectName(QStringLiteral("mpRowsMenu"));
    mpRowsMenu->addActions(
        {mpUi->mpOpenAction, mpUi->mpDownloadAction, mpUi->mpRenameAction, mpUi->mpDeleteAction});
    mpRowsMenu->addSeparator();
    mpRowsMenu->addActions({mpUi->mpNewFolderAction, mpUi->mpUploadAction, mpUi->mpRefreshAction});
    mpUi->tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mpUi->tableView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& zrAt)
            { mpRowsMenu->popup(mpUi->tableView->viewport()->mapToGlobal(zrAt)); });
}

void Controller::ShowAbout()
{
    AboutController lAbout(this);
    lAbout.exec();
}

void Controller::applicationDidFinishLaunching()
{
    cSettings::Get().Load();
    mpUi->mpFoldersFirstAction->setChecked(cSettings::Get().mFoldersFirst);
    mpUi->mpRemoveImportedAction->setChecked(cSettings::Get().mRemoveImported);
    mTableEntries.clear();
    progressDlg = new ProgressController(this);
    // The window takes no key while the dialog is up: its Ctrl+Q stands for the window's.
    connect(progressDlg, &ProgressController::quitRequested, this, [this] { close(); });
    // The window's close button too, which the window manager sends to the blocked window.
    LetCloseRequestsThroughSessions(*this);
    mpSocket = &mConnection.GetClient();
    RegisterForDraggedTypes();
    mpUi->tableView->verticalHeader()->setDefaultSectionSize(TABLE_ROW_HEIGHT);
    mPortNumber = DEVICE_PORT;
    discover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, DESKTOP_DISCOVERY_PORT);
    if (discover != nullptr)
    {
        // The device chosen last time stays findable however many others announce.
        discover->SetKeptHost(cSettings::Get().mRecentDeviceIP);
        discover->connectSocket();
    }
    UpdateControls();
}

int Controller::applicationShouldTerminate()
{
    if (mTerminated)
        return 1;
    mTerminated = true;
    BeginQuitting();
    cSettings& lrSettings = cSettings::Get();
    const bool lSaved = lrSettings.Save();
    SaveWindowState(*this, *mpUi->tableView->horizontalHeader());
    // The client stays until the window goes: a wait further down the stack may still read
    // it. Ending its session closes the files and drops a partial download.
    if (mpSocket != nullptr)
        DisconnectDevice();
    // Told once the transfer has stopped, so no download runs on behind the box.
    if (!lSaved)
        TellSettingsNotSaved(lrSettings.mSaveFailure);
    return 1;
}

void Controller::closeEvent(QCloseEvent* zpEvent)
{
    if (!ConfirmQuit())
    {
        zpEvent->ignore();
        return;
    }
    applicationShouldTerminate();
    zpEvent->accept();
}

bool Controller::ConfirmQuit()
{
    if (IsQuitting() || mRunningOperation == OPERATION_NONE)
        return true;
    // A close asked for while the question is up is dropped by the toolkit: it asks once.
    const bool lStop =
        AskToConfirm(TranslateText("Controller", GetQuitQuestion(mRunningOperation)),
                     tr("What is done so far stays; the item under way is not kept.").toStdString(),
                     tr("&Quit").toStdString()) == 1;
    // A signal meanwhile has begun the quit already.
    if (IsQuitting())
        return true;
    if (!lStop)
        return false;
    // As a signal does: the waits on the stack end as failed and nothing new starts.
    BeginQuitting();
    CloseModalWindowsBesides(*this);
    return true;
}

void Controller::TellSettingsNotSaved(const std::string& zFailure)
{
    LogProblem("quillbox: settings not saved: " + zFailure);
    if (mQuitBySignal)
        return;
    ShowClosingNotice(
        tr("Settings not saved").toStdString(),
        zFailure + "\n\n" +
            tr("The last device and folders of this run are not remembered; the file keeps "
               "what it held before.")
                .toStdString());
}

Controller::cRunningOperation::cRunningOperation(Controller& zrController, eOperation zOperation)
    : mrController(zrController), mIsOuter(zrController.mRunningOperation == OPERATION_NONE)
{
    if (mIsOuter)
        mrController.mRunningOperation = zOperation;
}

Controller::cRunningOperation::~cRunningOperation()
{
    if (mIsOuter)
        mrController.mRunningOperation = OPERATION_NONE;
}

void Controller::changeTransparency(float zOpacity)
{
    setWindowOpacity(zOpacity);
}

void Controller::SetTabOrder()
{
    QWidget* const lOrder[] = {mpUi->tableView,        mpUi->mpConnectButton,
                               mpUi->mpBackButton,     mpUi->mpCreateFolderButton,
                               mpUi->mpDeleteButton,   mpUi->mpUploadButton,
                               mpUi->mpDownloadButton, mpUi->mpImportButton};
    for (size_t lIndex = 1; lIndex < std::size(lOrder); ++lIndex)
        setTabOrder(lOrder[lIndex - 1], lOrder[lIndex]);
    // Tab is for the work on the files; the slider is reached by its label's key or a click.
    mpUi->transparency->setFocusPolicy(Qt::ClickFocus);
}

void Controller::ShowOpacityWhereItShows()
{
    const bool lShown = CanShowWindowOpacity();
    mpUi->transparency->setVisible(lShown);
    mpUi->transparencyLabel->setVisible(lShown);
}

// A compositing manager may start or end while the program runs: the user comes back to the
// window after either.
void Controller::changeEvent(QEvent* zpEvent)
{
    if (zpEvent->type() == QEvent::ActivationChange && isActiveWindow())
        ShowOpacityWhereItShows();
    QMainWindow::changeEvent(zpEvent);
}

void Controller::RequestQuit()
{
    if (IsQuitting())
        return;
    // From here on the waits on the stack end as failed and nothing new starts, so the
    // window can close at once, wherever this runs; the disconnect is over before the
    // application is told to quit.
    mQuitBySignal = true;
    BeginQuitting();
    CloseModalWindowsBesides(*this);
    close();
}

bool Controller::QuitOnStopSignals()
{
    mpStopSignals = std::make_unique<cStopSignals>([this] { RequestQuit(); });
    return mpStopSignals->Install();
}
