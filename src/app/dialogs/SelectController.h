// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Discover;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTableView;
namespace Ui
{
class SelectView;
}

// The dialog in which the user picks the device to connect to: one that discovery has found,
// or one reached by a typed IPv4 address. The caller gives it the discovery object with Init,
// loads it with GetWindow, runs it in a modal session until GetResult is not 0, and on 1 reads
// the address, port and name. The choice is also kept in the settings.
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

    // 0 while open, 1 for a chosen device or address, 2 when cancelled.
    int GetResult() const { return mResult; }
    const std::string& GetIPAddressStr() const { return mIPAddressStr; }
    // Always the device file server's port: a device's announced port is not used.
    int32_t GetPortNumber() const { return mPortNumber; }
    // "" for a typed address.
    const std::string& GetDeviceName() const { return mDeviceName; }

    int numberOfRowsInTableView() const;
    // The row's device name, whatever the column; none for a row that does not exist.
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

private:
    class cTableModel;

    void windowDidLoad();
    void controlTextDidChange(QLineEdit& zrField);
    void PresetAddressFields(const std::string& zAddress);
    void SetAddressMode(bool zEnterIP);
    int GetChosenRow() const;
    void Finish(int zResult);

    std::unique_ptr<Ui::SelectView> mpUi;
    std::unique_ptr<cTableModel> mpTableModel;

public:
    // Outlets of "SelectView".
    QTableView* tableView = nullptr;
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
