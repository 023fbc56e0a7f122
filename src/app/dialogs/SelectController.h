// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Discover;
struct HostRecord;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
namespace Ui
{
class SelectView;
}

// Answers of SelectController::GetResult.
constexpr int SELECT_RESULT_OPEN = 0;
constexpr int SELECT_RESULT_CHOSEN = 1;
constexpr int SELECT_RESULT_CANCELLED = 2;

// How long the list may stay empty before it points the user at Help.
constexpr int SELECT_HELP_HINT_MS = 5000;

// The dialog in which the user picks the device to connect to: one that discovery has found,
// or one reached by a typed IPv4 address. The caller gives it the discovery object with Init,
// loads it with GetWindow, runs it in a modal session while GetResult is SELECT_RESULT_OPEN,
// and on SELECT_RESULT_CHOSEN reads the address, port and name. The choice is also kept in the
// settings. The list follows discovery by itself while the dialog is open.
class SelectController : public QDialog
{
    Q_OBJECT

  public:
    // One row of the table: a found device.
    struct cListEntry
    {
        std::string mName;
        std::string mIPAddress;
        int32_t mPort;
    };

    explicit SelectController(QWidget* zpParent = nullptr);
    ~SelectController() override;

    // Before GetWindow: loading the window reads the device list. zpDiscover may be none.
    void Init(Discover* zpDiscover);
    // The dialog's window, loaded from "SelectView" and preset on the first call.
    QDialog& GetWindow();

    // One of SELECT_RESULT_OPEN, _CHOSEN, _CANCELLED.
    int GetResult() const { return mResult; }
    const std::string& GetIPAddressStr() const { return mIPAddressStr; }
    // Always the device file server's port: a device's announced port is not used.
    int32_t GetPortNumber() const { return mPortNumber; }
    // "" for a typed address.
    const std::string& GetDeviceName() const { return mDeviceName; }

    int numberOfRowsInTableView() const;
    // Column 0 holds the row's device name, column 1 its address; none for a row that does
    // not exist.
    std::optional<std::string> objectValueForTableColumn(int zColumn, int zRow) const;

  public slots:
    void OnRefreshButton();
    void OnUseFoundDeviceButton();
    void OnEnterIPButton();
    void okDlg();
    void cancelDlg();
    void OnHelpButton();
    // Escape and the close box cancel; the caller takes the window away.
    void reject() override;

  protected:
    // An address field selects its text when it gets the focus, so typing replaces it.
    bool eventFilter(QObject* zpWatched, QEvent* zpEvent) override;

  private:
    class cTableModel;

    std::array<QLineEdit*, 4> GetFields() const;
    void windowDidLoad();
    void controlTextDidChange(QLineEdit& zrField);
    bool FillFromAddress(const QString& zText);
    void PresetAddressFields(const std::string& zAddress);
    void SetAddressMode(bool zEnterIP);
    // True when the row of zKeepAddress is still there and selected.
    bool ReloadRows(const std::string& zKeepAddress);
    bool IsShownByFilter(const HostRecord& zrHost) const;
    bool IsLastChosen(const cListEntry& zrEntry) const;
    std::optional<size_t> FindPreselectedRow() const;
    std::string GetSelectedAddress() const;
    void OnDeviceListChanged();
    void OnFilterChanged();
    bool IsFilteredEmpty() const;
    // What the empty list says in its place: searching, a pointer to Help once searching has
    // gone on a while, or why devices cannot be found at all. "" while there are rows.
    QString GetPlaceholderText() const;
    void ShowPlaceholder();
    QLineEdit* FindEmptyField() const;
    int GetChosenRow() const;
    void Finish(int zResult);

    std::unique_ptr<Ui::SelectView> mpUi;
    std::unique_ptr<cTableModel> mpTableModel;
    QLabel* mpPlaceholder = nullptr;
    QTimer* mpHintTimer = nullptr;
    // Where in each field, left to right, the next edit begins: the selection, else the cursor.
    int mEditStarts[4] = {};
    // The user has selected a row since the last reload: live updates keep it.
    bool mRowPickedByUser = false;
    bool mReloading = false;
    // The field that took the focus from a mouse press selects its text once the button is up.
    QLineEdit* mpMouseFocusedField = nullptr;

  public:
    // Outlets of "SelectView".
    QTableView* tableView = nullptr;
    // Narrows the list to the devices whose name or address holds its text.
    QLineEdit* mpFilterField = nullptr;
    QLineEdit* ipTextField1 = nullptr;
    QLineEdit* ipTextField2 = nullptr;
    QLineEdit* ipTextField3 = nullptr;
    QLineEdit* ipTextField4 = nullptr;
    QPushButton* mpRefreshButton = nullptr;
    QAbstractButton* mpUseFoundDevice = nullptr;
    QAbstractButton* mpEnterIP = nullptr;

  private:
    Discover* mpDiscover = nullptr;
    int32_t mResult = 0;
    std::string mIPAddressStr;
    int32_t mPortNumber = 0;
    std::string mDeviceName;
    std::vector<cListEntry> mListEntries;
};
