// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SelectController.h"

#include "dialogs/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "discovery/Discover.h"
#include "discovery/TextScanner.h"
#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "protocol/NetworkNumbers.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "ui_SelectView.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const int32_t SELECT_FIELD_MAX = 255;
// Room beside the widest address, in characters of the table's font.
const int SELECT_ADDRESS_MARGIN_CHARACTERS = 2;
const char* const SELECT_SEARCHING_TEXT =
    QT_TRANSLATE_NOOP("SelectController", "Searching for devices...");
const char* const SELECT_HELP_HINT_TEXT = QT_TRANSLATE_NOOP(
    "SelectController",
    "No device has answered yet. Press Help to see what can keep a device from being found.");
const char* const SELECT_NO_DISCOVERY_TEXT = QT_TRANSLATE_NOOP(
    "SelectController",
    "Devices cannot be searched for on this computer. Enter the device's address.");
const char* const SELECT_NO_MATCH_TEXT =
    QT_TRANSLATE_NOOP("SelectController", "No found device has '%1' in its name or address.");

std::vector<std::string> SplitAtDots(const std::string& zText)
{
    std::vector<std::string> lParts(1);
    for (char lChar : zText)
        if (lChar == '.')
            lParts.emplace_back();
        else
            lParts.back() += lChar;
    return lParts;
}

// The toolkit's integer reading of a field: blanks, a sign, digits; 0 when there are none.
int32_t GetIntegerValue(const std::string& zText)
{
    int32_t lValue = 0;
    cTextScanner lScanner(zText);
    ScanInteger(lValue, lScanner);
    return lValue;
}

bool IsAsciiNumber(const QString& zText)
{
    return !zText.isEmpty() &&
           std::all_of(zText.begin(), zText.end(),
                       [](QChar zChar) { return zChar >= '0' && zChar <= '9'; });
}

QString ToFieldNumber(const QString& zText)
{
    return QString::number(
        std::clamp(GetIntegerValue(zText.toStdString()), int32_t(0), SELECT_FIELD_MAX));
}

// Room for any IPv4 address and for the column's title, measured once: measuring the rows at
// every change of the list cost more than the change itself under a flood of announcements.
int GetAddressColumnWidth(const QTableView& zrTable)
{
    const QFontMetrics lMetrics = zrTable.fontMetrics();
    return std::max(zrTable.horizontalHeader()->sectionSizeHint(1),
                    lMetrics.horizontalAdvance(QStringLiteral("255.255.255.255")) +
                        SELECT_ADDRESS_MARGIN_CHARACTERS * lMetrics.averageCharWidth());
}

// The next control that takes keyboard focus after zrWidget, in the window's tab order.
QWidget* GetNextKeyView(QWidget& zrWidget)
{
    for (QWidget* lpNext = zrWidget.nextInFocusChain(); lpNext != &zrWidget;
         lpNext = lpNext->nextInFocusChain())
        if (lpNext->window() == zrWidget.window() && lpNext->isEnabled() &&
            lpNext->isVisibleTo(zrWidget.window()) && (lpNext->focusPolicy() & Qt::TabFocus))
            return lpNext;
    return nullptr;
}
} // namespace

// The table's data source: the rows of the last refresh, one column of device names.
class SelectController::cTableModel : public QAbstractTableModel
{
  public:
    explicit cTableModel(const SelectController& zrOwner) : mrOwner(zrOwner) {}

    int rowCount(const QModelIndex& zParent) const override
    {
        return zParent.isValid() ? 0 : mrOwner.numberOfRowsInTableView();
    }
    int columnCount(const QModelIndex& zParent) const override { return zParent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& zIndex, int zRole) const override
    {
        if (zRole != Qt::DisplayRole)
            return QVariant();
        const std::optional<std::string> lValue =
            mrOwner.objectValueForTableColumn(zIndex.column(), zIndex.row());
        return lValue ? QVariant(QString::fromStdString(ShownName(ToVisibleName(*lValue))))
                      : QVariant();
    }
    QVariant headerData(int zSection, Qt::Orientation zOrientation, int zRole) const override
    {
        if (zOrientation == Qt::Horizontal && zRole == Qt::DisplayRole)
            return zSection == 0 ? QCoreApplication::translate("SelectController", "Device")
                                 : QCoreApplication::translate("SelectController", "Address");
        return QAbstractTableModel::headerData(zSection, zOrientation, zRole);
    }

    void BeginReload() { beginResetModel(); }
    void EndReload() { endResetModel(); }

  private:
    const SelectController& mrOwner;
};

SelectController::SelectController(QWidget* zpParent) : QDialog(zpParent) {}

SelectController::~SelectController()
{
    if (mpUi && mpDiscover != nullptr)
        mpDiscover->SetDeviceListListener(nullptr);
    if (tableView != nullptr)
        tableView->setModel(nullptr);
}

void SelectController::Init(Discover* zpDiscover)
{
    mResult = SELECT_RESULT_OPEN;
    mpDiscover = zpDiscover;
    mPortNumber = DEVICE_PORT;
}

QDialog& SelectController::GetWindow()
{
    if (mpUi)
        return *this;
    mpUi = std::make_unique<Ui::SelectView>();
    mpUi->setupUi(this);
    tableView = mpUi->tableView;
    mpFilterField = mpUi->mpFilterField;
    ipTextField1 = mpUi->ipTextField1;
    ipTextField2 = mpUi->ipTextField2;
    ipTextField3 = mpUi->ipTextField3;
    ipTextField4 = mpUi->ipTextField4;
    mpRefreshButton = mpUi->mpRefreshButton;
    mpUseFoundDevice = mpUi->mpUseFoundDevice;
    mpEnterIP = mpUi->mpEnterIP;

    mpTableModel = std::make_unique<cTableModel>(*this);
    tableView->setModel(mpTableModel.get());
    // The name takes the room; the address is never cut.
    tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    tableView->horizontalHeader()->resizeSection(1, GetAddressColumnWidth(*tableView));
    // The empty list says why it is empty, in its own place.
    mpPlaceholder = new QLabel(tableView->viewport());
    mpPlaceholder->setObjectName("mpPlaceholder");
    mpPlaceholder->setTextFormat(Qt::PlainText);
    mpPlaceholder->setWordWrap(true);
    mpPlaceholder->setAlignment(Qt::AlignCenter);
    mpPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(tableView->viewport()))->addWidget(mpPlaceholder);
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { mRowPickedByUser = mRowPickedByUser || !mReloading; });
    mpHintTimer = new QTimer(this);
    mpHintTimer->setSingleShot(true);
    connect(mpHintTimer, &QTimer::timeout, this, &SelectController::ShowPlaceholder);
    mpHintTimer->start(SELECT_HELP_HINT_MS);
    if (mpDiscover != nullptr)
        mpDiscover->SetDeviceListListener([this] { OnDeviceListChanged(); });

    connect(mpRefreshButton, &QPushButton::clicked, this, &SelectController::OnRefreshButton);
    connect(mpFilterField, &QLineEdit::textChanged, this, &SelectController::OnFilterChanged);
    mpFilterField->installEventFilter(this);
    connect(mpUseFoundDevice, &QAbstractButton::clicked, this,
            &SelectController::OnUseFoundDeviceButton);
    connect(mpEnterIP, &QAbstractButton::clicked, this, &SelectController::OnEnterIPButton);
    connect(mpUi->okDlg, &QPushButton::clicked, this, &SelectController::okDlg);
    connect(mpUi->cancelDlg, &QPushButton::clicked, this, &SelectController::cancelDlg);
    connect(mpUi->OnHelpButton, &QPushButton::clicked, this, &SelectController::OnHelpButton);
    for (size_t i = 0; i < 4; ++i)
    {
        QLineEdit* lpField = GetFields()[i];
        connect(lpField, &QLineEdit::textEdited, this,
                [this, lpField] { controlTextDidChange(*lpField); });
        // Told after textEdited: at an edit this still holds where it began.
        const auto lNoteEditStart = [this, i, lpField]
        {
            mEditStarts[i] =
                lpField->hasSelectedText() ? lpField->selectionStart() : lpField->cursorPosition();
        };
        connect(lpField, &QLineEdit::selectionChanged, this, lNoteEditStart);
        connect(lpField, &QLineEdit::cursorPositionChanged, this, lNoteEditStart);
        lpField->installEventFilter(this);
    }
    windowDidLoad();
    return *this;
}

std::array<QLineEdit*, 4> SelectController::GetFields() const
{
    return {ipTextField1, ipTextField2, ipTextField3, ipTextField4};
}

void SelectController::windowDidLoad()
{
    const cSettings& lrSettings = cSettings::Get();
    PresetAddressFields(lrSettings.mRecentDeviceIP);
    OnRefreshButton();
    // The dialog opens on the last choice as it was made: a typed address however many
    // devices announce themselves.
    const bool lTyped = !lrSettings.mConnectionAuto && !lrSettings.mRecentDeviceIP.empty();
    if (!lTyped && (!mListEntries.empty() || lrSettings.mConnectionAuto))
        OnUseFoundDeviceButton();
    else
        OnEnterIPButton();
}

// Only a four-part address fills the fields, and then exactly as it stands.
void SelectController::PresetAddressFields(const std::string& zAddress)
{
    const std::vector<std::string> lParts = SplitAtDots(zAddress);
    if (lParts.size() != 4)
        return;
    for (size_t i = 0; i < lParts.size(); ++i)
        GetFields()[i]->setText(QString::fromStdString(lParts[i]));
}

int SelectController::numberOfRowsInTableView() const
{
    return static_cast<int>(mListEntries.size());
}

std::optional<std::string> SelectController::objectValueForTableColumn(int zColumn, int zRow) const
{
    if (zRow < 0 || zRow >= numberOfRowsInTableView())
        return std::nullopt;
    const cListEntry& lrEntry = mListEntries[static_cast<size_t>(zRow)];
    return zColumn == 1 ? lrEntry.mIPAddress : lrEntry.mName;
}

QString SelectController::GetPlaceholderText() const
{
    if (!mListEntries.empty())
        return "";
    if (mpDiscover == nullptr)
        return tr(SELECT_NO_DISCOVERY_TEXT);
    if (!mpDiscover->GetFailure().empty())
        return QString::fromStdString(mpDiscover->GetFailure());
    if (IsFilteredEmpty())
        return tr(SELECT_NO_MATCH_TEXT)
            .arg(QString::fromStdString(
                ToVisibleName(mpFilterField->text().trimmed().toStdString())));
    if (mpHintTimer->isActive())
        return tr(SELECT_SEARCHING_TEXT);
    return tr(SELECT_SEARCHING_TEXT) + "\n\n" + tr(SELECT_HELP_HINT_TEXT);
}

void SelectController::ShowPlaceholder()
{
    const QString lText = GetPlaceholderText();
    mpPlaceholder->setText(lText);
    mpPlaceholder->setVisible(!lText.isEmpty());
}

void SelectController::OnRefreshButton()
{
    ReloadRows("");
}

// A row the user has picked stays picked while other devices come and go; until then the
// rows are preselected as by Refresh.
void SelectController::OnDeviceListChanged()
{
    ReloadRows(mRowPickedByUser ? GetSelectedAddress() : "");
}

// The selected device stays selected while it matches; otherwise the selection goes to the
// row a refresh would preselect among those shown.
void SelectController::OnFilterChanged()
{
    const bool lPicked = mRowPickedByUser;
    const bool lKept = ReloadRows(GetSelectedAddress());
    mRowPickedByUser = lPicked && lKept;
}

std::string SelectController::GetSelectedAddress() const
{
    const QModelIndexList lSelected = tableView->selectionModel()->selectedRows();
    if (lSelected.isEmpty() || lSelected.first().row() >= numberOfRowsInTableView())
        return "";
    return mListEntries[static_cast<size_t>(lSelected.first().row())].mIPAddress;
}

// A plain text match, letter case aside, on the name as sent, the name as shown, or the address.
bool SelectController::IsShownByFilter(const HostRecord& zrHost) const
{
    const QString lFilter = mpFilterField->text().trimmed();
    if (lFilter.isEmpty())
        return true;
    for (const std::string& lrText :
         {zrHost.nameValue, ToVisibleName(zrHost.nameValue), zrHost.hostValue})
        if (QString::fromStdString(lrText).contains(lFilter, Qt::CaseInsensitive))
            return true;
    return false;
}

bool SelectController::IsFilteredEmpty() const
{
    return mListEntries.empty() && !mpFilterField->text().trimmed().isEmpty() &&
           mpDiscover != nullptr && !mpDiscover->GetDeviceList().empty();
}

// The device of the last choice: its address, and for a found device its name too.
bool SelectController::IsLastChosen(const cListEntry& zrEntry) const
{
    const cSettings& lrSettings = cSettings::Get();
    return !lrSettings.mRecentDeviceIP.empty() &&
           zrEntry.mIPAddress == lrSettings.mRecentDeviceIP &&
           (!lrSettings.mConnectionAuto || zrEntry.mName == lrSettings.mRecentDeviceName);
}

// The device chosen last, which is shown first; else the last row of the recent device name,
// else the first row.
std::optional<size_t> SelectController::FindPreselectedRow() const
{
    if (mListEntries.empty())
        return std::nullopt;
    if (IsLastChosen(mListEntries.front()))
        return 0;
    const std::string& lrRecentName = cSettings::Get().mRecentDeviceName;
    size_t lPreselected = 0;
    for (size_t lRow = 0; lRow < mListEntries.size(); ++lRow)
        if (mListEntries[lRow].mName == lrRecentName)
            lPreselected = lRow;
    return lPreselected;
}

// The row of the address to keep is selected when there is one; otherwise the preselected row.
bool SelectController::ReloadRows(const std::string& zKeepAddress)
{
    mReloading = true;
    mpTableModel->BeginReload();
    mListEntries.clear();
    if (mpDiscover != nullptr)
        for (const HostRecord& lrHost : mpDiscover->GetDeviceList())
            if (IsShownByFilter(lrHost))
                mListEntries.push_back(
                    cListEntry{lrHost.nameValue, lrHost.hostValue, lrHost.portValue});
    std::stable_partition(mListEntries.begin(), mListEntries.end(),
                          [this](const cListEntry& zrEntry) { return IsLastChosen(zrEntry); });
    mpTableModel->EndReload();
    std::optional<size_t> lRow;
    for (size_t i = 0; i < mListEntries.size() && !zKeepAddress.empty(); ++i)
        if (mListEntries[i].mIPAddress == zKeepAddress)
            lRow = i;
    const bool lKept = lRow.has_value();
    if (!lKept)
        lRow = FindPreselectedRow();
    if (lRow)
        tableView->selectRow(static_cast<int>(*lRow));
    mReloading = false;
    mRowPickedByUser = lKept;
    ShowPlaceholder();
    return lKept;
}

void SelectController::OnUseFoundDeviceButton()
{
    SetAddressMode(false);
}

void SelectController::OnEnterIPButton()
{
    SetAddressMode(true);
}

void SelectController::SetAddressMode(bool zEnterIP)
{
    // The button turned on first, so the other one of the pair can go off.
    (zEnterIP ? mpEnterIP : mpUseFoundDevice)->setChecked(true);
    (zEnterIP ? mpUseFoundDevice : mpEnterIP)->setChecked(false);
    for (QLineEdit* lpField : GetFields())
        lpField->setEnabled(zEnterIP);
    mpRefreshButton->setEnabled(!zEnterIP);
    tableView->setEnabled(!zEnterIP);
    mpFilterField->setEnabled(!zEnterIP);
    mpUi->filterLabel->setEnabled(!zEnterIP);
    if (zEnterIP)
        ipTextField1->setFocus(Qt::OtherFocusReason);
    else
        tableView->setFocus(Qt::OtherFocusReason);
}

// After every edit the field holds a plain number from 0 to 255; a typed "." goes on to the
// next field, and a whole address put into any field fills all four.
void SelectController::controlTextDidChange(QLineEdit& zrField)
{
    const std::array<QLineEdit*, 4> lFields = GetFields();
    const size_t lIndex =
        static_cast<size_t>(std::find(lFields.begin(), lFields.end(), &zrField) - lFields.begin());
    const QString lText = zrField.text();
    // What the edit put in runs from where it began to the cursor.
    const int lStart = mEditStarts[lIndex];
    if (zrField.cursorPosition() > lStart &&
        FillFromAddress(lText.mid(lStart, zrField.cursorPosition() - lStart)))
        return;
    zrField.setText(ToFieldNumber(lText));
    if (lText.endsWith('.'))
        if (QWidget* lpNext = GetNextKeyView(zrField))
            lpNext->setFocus(Qt::TabFocusReason);
}

bool SelectController::FillFromAddress(const QString& zText)
{
    const QStringList lParts = zText.trimmed().split('.');
    if (lParts.size() != 4 || !std::all_of(lParts.begin(), lParts.end(), IsAsciiNumber))
        return false;
    for (size_t i = 0; i < 4; ++i)
        GetFields()[i]->setText(ToFieldNumber(lParts[static_cast<qsizetype>(i)]));
    return true;
}

bool SelectController::eventFilter(QObject* zpWatched, QEvent* zpEvent)
{
    // The keys that move through the list move through it from the filter too.
    if (zpWatched == mpFilterField)
    {
        if (zpEvent->type() != QEvent::KeyPress)
            return QDialog::eventFilter(zpWatched, zpEvent);
        const int lKey = static_cast<QKeyEvent*>(zpEvent)->key();
        if (lKey != Qt::Key_Up && lKey != Qt::Key_Down && lKey != Qt::Key_PageUp &&
            lKey != Qt::Key_PageDown)
            return QDialog::eventFilter(zpWatched, zpEvent);
        QCoreApplication::sendEvent(tableView, zpEvent);
        return true;
    }
    // The address fields are the others watched.
    auto* lpField = static_cast<QLineEdit*>(zpWatched);
    if (zpEvent->type() == QEvent::FocusIn)
    {
        // A press places the cursor after the focus comes, and a menu's Paste acts on what
        // the user had selected.
        const Qt::FocusReason lReason = static_cast<QFocusEvent*>(zpEvent)->reason();
        if (lReason == Qt::MouseFocusReason)
            mpMouseFocusedField = lpField;
        else if (lReason != Qt::PopupFocusReason)
            lpField->selectAll();
    }
    else if (zpEvent->type() == QEvent::FocusOut)
        mpMouseFocusedField = nullptr;
    else if (zpEvent->type() == QEvent::MouseButtonRelease && lpField == mpMouseFocusedField)
    {
        mpMouseFocusedField = nullptr;
        // A drag over the text has selected what the user wants.
        if (!lpField->hasSelectedText())
            lpField->selectAll();
    }
    return QDialog::eventFilter(zpWatched, zpEvent);
}

QLineEdit* SelectController::FindEmptyField() const
{
    for (QLineEdit* lpField : GetFields())
        if (lpField->text().trimmed().isEmpty())
            return lpField;
    return nullptr;
}

int SelectController::GetChosenRow() const
{
    const QModelIndexList lSelected = tableView->selectionModel()->selectedRows();
    if (lSelected.isEmpty() || lSelected.first().row() >= numberOfRowsInTableView())
        return 0;
    return lSelected.first().row();
}

void SelectController::okDlg()
{
    cSettings& lrSettings = cSettings::Get();
    mIPAddressStr.clear();
    mDeviceName.clear();
    if (mpUseFoundDevice->isChecked())
    {
        // The filter hides every device: the list says so, and the filter is there to change.
        if (IsFilteredEmpty())
        {
            mpFilterField->setFocus(Qt::OtherFocusReason);
            mpFilterField->selectAll();
            return;
        }
        if (mListEntries.empty())
        {
            if (MessageBox(tr("No devices were found").toStdString(),
                           tr("Do you wish to try manually entering an IP address?").toStdString(),
                           MESSAGE_YES_NO) == 1)
                OnEnterIPButton();
            else
                Finish(SELECT_RESULT_CANCELLED);
            return;
        }
        const cListEntry& lrEntry = mListEntries[static_cast<size_t>(GetChosenRow())];
        mIPAddressStr = lrEntry.mIPAddress;
        mDeviceName = lrEntry.mName;
        lrSettings.mRecentDeviceName = mDeviceName;
        lrSettings.mConnectionAuto = true;
    }
    else
    {
        // An address with a part missing could only fail later: the user is shown the gap.
        if (QLineEdit* lpEmpty = FindEmptyField())
        {
            lpEmpty->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A typed address has no name: none of an earlier device is kept beside it.
        lrSettings.mConnectionAuto = false;
        lrSettings.mRecentDeviceName.clear();
        mIPAddressStr = (ipTextField1->text() + "." + ipTextField2->text() + "." +
                         ipTextField3->text() + "." + ipTextField4->text())
                            .toStdString();
    }
    lrSettings.mRecentDeviceIP = mIPAddressStr;
    if (mpDiscover != nullptr)
        mpDiscover->SetKeptHost(mIPAddressStr);
    Finish(SELECT_RESULT_CHOSEN);
}

void SelectController::cancelDlg()
{
    Finish(SELECT_RESULT_CANCELLED);
}

void SelectController::reject()
{
    cancelDlg();
}

// The caller's modal session ends because the result is no longer 0; the caller closes.
void SelectController::Finish(int zResult)
{
    mResult = zResult;
    cModalSession::StopModal();
}

void SelectController::OnHelpButton()
{
    // An empty list's hint sends the user here: the page opens where it explains that.
    ShowHelp(this, mListEntries.empty() ? "not-found" : "connect");
}
