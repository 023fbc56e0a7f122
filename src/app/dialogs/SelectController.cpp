// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SelectController.h"

#include "dialogs/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "discovery/Discover.h"
#include "discovery/TextScanner.h"
#include "local/TextFormat.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "ui_SelectView.h"

#include <QAbstractTableModel>

#include <algorithm>

namespace
{
// The device file server's port, whatever port a device announces.
const int32_t SELECT_DEVICE_PORT = 10240;
const int32_t SELECT_FIELD_MAX = 255;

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
    int columnCount(const QModelIndex& zParent) const override { return zParent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& zIndex, int zRole) const override
    {
        if (zRole != Qt::DisplayRole)
            return QVariant();
        const std::optional<std::string> lName =
            mrOwner.objectValueForTableColumn(zIndex.column(), zIndex.row());
        return lName ? QVariant(QString::fromStdString(ShownName(*lName))) : QVariant();
    }
    QVariant headerData(int zSection, Qt::Orientation zOrientation, int zRole) const override
    {
        if (zOrientation == Qt::Horizontal && zRole == Qt::DisplayRole)
            return QStringLiteral("Device");
        return QAbstractTableModel::headerData(zSection, zOrientation, zRole);
    }

    void BeginReload() { beginResetModel(); }
    void EndReload() { endResetModel(); }

private:
    const SelectController& mrOwner;
};

SelectController::SelectController(QWidget* zpParent) : QDialog(zpParent)
{
}

SelectController::~SelectController()
{
    if (tableView != nullptr)
        tableView->setModel(nullptr);
}

void SelectController::Init(Discover* zpDiscover)
{
    mResult = 0;
    mpDiscover = zpDiscover;
    mPortNumber = SELECT_DEVICE_PORT;
}

QDialog& SelectController::GetWindow()
{
    if (mpUi)
        return *this;
    mpUi = std::make_unique<Ui::SelectView>();
    mpUi->setupUi(this);
    tableView = mpUi->tableView;
    ipTextField1 = mpUi->ipTextField1;
    ipTextField2 = mpUi->ipTextField2;
    ipTextField3 = mpUi->ipTextField3;
    ipTextField4 = mpUi->ipTextField4;
    mpRefreshButton = mpUi->mpRefreshButton;
    mpUseFoundDevice = mpUi->mpUseFoundDevice;
    mpEnterIP = mpUi->mpEnterIP;

    mpTableModel = std::make_unique<cTableModel>(*this);
    tableView->setModel(mpTableModel.get());
    connect(mpRefreshButton, &QPushButton::clicked, this, &SelectController::OnRefreshButton);
    connect(mpUseFoundDevice, &QAbstractButton::clicked, this,
            &SelectController::OnUseFoundDeviceButton);
    connect(mpEnterIP, &QAbstractButton::clicked, this, &SelectController::OnEnterIPButton);
    connect(mpUi->okDlg, &QPushButton::clicked, this, &SelectController::okDlg);
    connect(mpUi->cancelDlg, &QPushButton::clicked, this, &SelectController::cancelDlg);
    connect(mpUi->OnHelpButton, &QPushButton::clicked, this, &SelectController::OnHelpButton);
    for (QLineEdit* lpField : {ipTextField1, ipTextField2, ipTextField3, ipTextField4})
        connect(lpField, &QLineEdit::textEdited, this,
                [this, lpField] { controlTextDidChange(*lpField); });
    windowDidLoad();
    return *this;
}

void SelectController::windowDidLoad()
{
    const cSettings& lrSettings = cSettings::Get();
    PresetAddressFields(lrSettings.mRecentDeviceIP);
    OnRefreshButton();
    if (!mListEntries.empty() || lrSettings.mConnectionAuto)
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
    QLineEdit* const lFields[] = {ipTextField1, ipTextField2, ipTextField3, ipTextField4};
    for (size_t i = 0; i < lParts.size(); ++i)
        lFields[i]->setText(QString::fromStdString(lParts[i]));
}

int SelectController::numberOfRowsInTableView() const
{
    return static_cast<int>(mListEntries.size());
}

std::optional<std::string> SelectController::objectValueForTableColumn(int, int zRow) const
{
    if (zRow < 0 || zRow >= numberOfRowsInTableView())
        return std::nullopt;
    return mListEntries[static_cast<size_t>(zRow)].mName;
}

// A snapshot: hosts that discovery adds or drops later show at the next refresh.
void SelectController::OnRefreshButton()
{
    const std::string& lrRecentName = cSettings::Get().mRecentDeviceName;
    size_t lPreselected = 0;
    mpTableModel->BeginReload();
    mListEntries.clear();
    if (mpDiscover != nullptr)
        for (const HostRecord& lrHost : mpDiscover->GetDeviceList())
        {
            if (lrHost.nameValue == lrRecentName)
                lPreselected = mListEntries.size();
            mListEntries.push_back(cListEntry{lrHost.nameValue, lrHost.hostValue, lrHost.portValue});
        }
    mpTableModel->EndReload();
    if (lPreselected < mListEntries.size())
        tableView->selectRow(static_cast<int>(lPreselected));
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
    for (QLineEdit* lpField : {ipTextField1, ipTextField2, ipTextField3, ipTextField4})
        lpField->setEnabled(zEnterIP);
    mpRefreshButton->setEnabled(!zEnterIP);
    tableView->setEnabled(!zEnterIP);
    if (zEnterIP)
        ipTextField1->setFocus(Qt::OtherFocusReason);
    else
        tableView->setFocus(Qt::OtherFocusReason);
}

// After every edit the field holds a plain number from 0 to 255; a typed "." goes on to the
// next field.
void SelectController::controlTextDidChange(QLineEdit& zrField)
{
    const std::string lText = zrField.text().toStdString();
    const int32_t lValue = std::clamp(GetIntegerValue(lText), int32_t(0), SELECT_FIELD_MAX);
    zrField.setText(QString::number(lValue));
    if (!lText.empty() && lText.back() == '.')
        if (QWidget* lpNext = GetNextKeyView(zrField))
            lpNext->setFocus(Qt::TabFocusReason);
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
        if (mListEntries.empty())
        {
            if (MessageBox("No devices were found",
                           "Do you wish to try manually entering an IP address?",
                           MESSAGE_YES_NO) == 1)
                OnEnterIPButton();
            else
                Finish(2);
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
        lrSettings.mConnectionAuto = false;
        mIPAddressStr = (ipTextField1->text() + "." + ipTextField2->text() + "." +
                         ipTextField3->text() + "." + ipTextField4->text())
                            .toStdString();
    }
    lrSettings.mRecentDeviceIP = mIPAddressStr;
    Finish(1);
}

void SelectController::cancelDlg()
{
    Finish(2);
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
    ShowHelp(this);
}
