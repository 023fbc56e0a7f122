// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TransferRate.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
namespace Ui
{
class ProgressView;
}

// The progress dialog of every long operation. Its owner shows it in a modal session and
// polls it; the dialog only records a press of Cancel, which the owner then notices.
class ProgressController : public QDialog
{
    Q_OBJECT

  public:
    explicit ProgressController(QWidget* zpParent = nullptr);
    ~ProgressController() override;

    // Ready for a new operation: bar at 0, Cancel enabled, not cancelled, the title, no text.
    void Init(const std::string& zTitle);
    // The bar to the position (a fraction from 0 to 1), the line to the text. The texts of
    // this and SetTransferProgress change at most 20 times a second; the last ones given
    // are shown at the latest then, and when the dialog is closed.
    void SetProgress(const std::string& zText, float zPosition);
    // A wait of no known length: the bar moves without a position until the next Init.
    void SetBusy();
    // The count line under the bar: which file of the batch, and its bytes done of all.
    void SetCountText(const std::string& zText);
    // The last line: rate and time left of the bytes of the running transfer.
    void SetTransferProgress(uint64_t zBytesDone, uint64_t zBytesTotal);
    // How many whole seconds the device has been silent; while above 0 the last line says so
    // in place of the rate, which would only read "0 B/s".
    void SetSilentSeconds(int zSeconds);
    bool GetCancelled() const { return canceled; }

  signals:
    // Ctrl+Q while the dialog is up: the program's quit, which the owner asks about.
    void quitRequested();

  public slots:
    void cancelDlg();
    // Escape and the window's close box act as the Cancel button.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* zpEvent) override;

  private:
    std::unique_ptr<Ui::ProgressView> mpUi;

  public:
    // The controls and state the operations work with.
    QLabel* label;
    QProgressBar* progress;
    QPushButton* cancel;
    bool canceled = false;

  private:
    QLabel* mpCountLabel;
    QLabel* mpRateLabel;
    cTransferRate mTransferRate;
    QTimer mTextTimer;
    double mTextShownAt = 0;
    QString mPendingLabel;
    QString mPendingCount;
    QString mPendingRate;
    int mSilentSeconds = 0;
    bool mLabelPending = false;
    bool mCountPending = false;
    bool mRatePending = false;

    void ShowTextsWhenDue();
    void ShowTexts();
};
