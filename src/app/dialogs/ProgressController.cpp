// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProgressController.h"

#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "net/Clock.h"
#include "toolkit/ModalSession.h"
#include "ui_ProgressView.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>

#include <cmath>

namespace
{
// The bar holds 0.0 to 1.0 in this many steps.
constexpr int PROGRESS_STEPS = 1000;
// Titles and lines name files and devices: a name of any length must not widen the dialog.
constexpr size_t PROGRESS_SHOWN_CHARACTERS = 120;
// New texts are laid out at most this often; a file's name changing for every small file
// would otherwise cost more than the file.
constexpr double PROGRESS_TEXT_SECONDS = 0.05;
const char* const PROGRESS_SILENT_FORMAT =
    QT_TRANSLATE_NOOP("ProgressController", "The device has not answered for %d s");

QString ShownLine(const std::string& zText)
{
    return QString::fromStdString(ElideMiddle(ToVisibleName(zText), PROGRESS_SHOWN_CHARACTERS));
}

int ToBarValue(float zPosition)
{
    if (!(zPosition > 0.0f))
        return 0;
    if (zPosition >= 1.0f)
        return PROGRESS_STEPS;
    return static_cast<int>(std::lround(zPosition * PROGRESS_STEPS));
}
} // namespace

ProgressController::ProgressController(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::ProgressView>())
{
    mpUi->setupUi(this);
    label = mpUi->label;
    progress = mpUi->progress;
    cancel = mpUi->cancel;
    mpCountLabel = mpUi->countLabel;
    mpRateLabel = mpUi->rateLabel;
    connect(cancel, &QPushButton::clicked, this, &ProgressController::cancelDlg);
    auto* lpQuit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(lpQuit, &QShortcut::activated, this, &ProgressController::quitRequested);
    mTextTimer.setSingleShot(true);
    connect(&mTextTimer, &QTimer::timeout, this, &ProgressController::ShowTexts);
}

ProgressController::~ProgressController() = default;

void ProgressController::Init(const std::string& zTitle)
{
    progress->setRange(0, PROGRESS_STEPS);
    progress->setValue(0);
    progress->setUpdatesEnabled(true);
    cancel->setEnabled(true);
    canceled = false;
    setWindowTitle(ShownLine(zTitle));
    mTextTimer.stop();
    mLabelPending = false;
    mCountPending = false;
    mRatePending = false;
    mSilentSeconds = 0;
    // Silence that ends in an operation without a transfer brings back no earlier rate.
    mPendingRate.clear();
    mTextShownAt = -PROGRESS_TEXT_SECONDS;
    label->setText(QString());
    mpCountLabel->setText(QString());
    mpRateLabel->setText(QString());
    mTransferRate.Reset();
}

void ProgressController::SetProgress(const std::string& zText, float zPosition)
{
    // The bar takes its value at once but is painted with the texts: a bar that moved for
    // every small file was painted for each, at once, which cost more than the file.
    progress->setUpdatesEnabled(false);
    progress->setValue(ToBarValue(zPosition));
    mPendingLabel = ShownLine(zText);
    mLabelPending = true;
    ShowTextsWhenDue();
}

void ProgressController::SetBusy()
{
    progress->setRange(0, 0);
}

void ProgressController::SetCountText(const std::string& zText)
{
    mPendingCount = QString::fromStdString(ToVisibleName(zText));
    mCountPending = true;
    ShowTextsWhenDue();
}

void ProgressController::SetTransferProgress(uint64_t zBytesDone, uint64_t zBytesTotal)
{
    mTransferRate.AddSample(GetCurrentTime(), zBytesDone, zBytesTotal);
    mPendingRate = QString::fromStdString(mTransferRate.GetText());
    mRatePending = true;
    ShowTextsWhenDue();
}

void ProgressController::SetSilentSeconds(int zSeconds)
{
    if (zSeconds == mSilentSeconds)
        return;
    mSilentSeconds = zSeconds;
    mRatePending = true;
    ShowTextsWhenDue();
}

void ProgressController::ShowTextsWhenDue()
{
    const double lSince = GetCurrentTime() - mTextShownAt;
    if (lSince >= PROGRESS_TEXT_SECONDS)
        ShowTexts();
    else if (!mTextTimer.isActive())
        mTextTimer.start(static_cast<int>(std::ceil((PROGRESS_TEXT_SECONDS - lSince) * 1000.0)));
}

void ProgressController::ShowTexts()
{
    mTextTimer.stop();
    mTextShownAt = GetCurrentTime();
    progress->setUpdatesEnabled(true);
    if (mLabelPending)
        label->setText(mPendingLabel);
    if (mCountPending)
        mpCountLabel->setText(mPendingCount);
    if (mRatePending)
        mpRateLabel->setText(
            mSilentSeconds > 0 ? QString::fromStdString(TranslateFormat(
                                     "ProgressController", PROGRESS_SILENT_FORMAT, mSilentSeconds))
                               : mPendingRate);
    mLabelPending = false;
    mCountPending = false;
    mRatePending = false;
}

void ProgressController::cancelDlg()
{
    cancel->setEnabled(false);
    canceled = true;
    cModalSession::StopModal();
}

void ProgressController::reject()
{
    if (cancel->isEnabled())
        cancelDlg();
}

void ProgressController::closeEvent(QCloseEvent* zpEvent)
{
    // Only the owner takes the dialog off the screen; the user's close is a Cancel. (QDialog's
    // own handler would reject, that is cancel, on the owner's close too.)
    if (zpEvent->spontaneous())
    {
        zpEvent->ignore();
        reject();
        return;
    }
    // The texts last given are what the dialog ends with.
    ShowTexts();
    zpEvent->accept();
}
