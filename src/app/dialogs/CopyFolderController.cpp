// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CopyFolderController.h"

#include "local/LocalFiles.h"
#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "net/Quitting.h"
#include "toolkit/LocaleText.h"
#include "toolkit/WindowPlacement.h"
#include "ui_CopyFolder.h"

namespace
{
// Shortened to fit a sentence, and nothing in it hidden.
QString Shown(const std::string& zText)
{
    return QString::fromStdString(ToVisibleName(ShownName(zText)));
}
} // namespace

// Each button has its own slot, and every slot ends in Answer, which stores the result and closes
// the dialog. The result starts as COPY_CANCEL, so a prompt that ends without an answer counts as
// cancelled.
CopyFolderController::CopyFolderController(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::CopyFolder>())
{
    mpUi->setupUi(this);
    // These point to labels the form creates, so they can be set only after setupUi.
    mpText1 = mpUi->mpText1;
    mpText2 = mpUi->mpText2;
    connect(mpUi->onYes, &QPushButton::clicked, this, &CopyFolderController::onYes);
    connect(mpUi->onYesToAll, &QPushButton::clicked, this, &CopyFolderController::onYesToAll);
    connect(mpUi->onNo, &QPushButton::clicked, this, &CopyFolderController::onNo);
    connect(mpUi->onNoToAll, &QPushButton::clicked, this, &CopyFolderController::onNoToAll);
    connect(mpUi->onSkipIdentical, &QPushButton::clicked, this,
            &CopyFolderController::onSkipIdentical);
    connect(mpUi->onCancel, &QPushButton::clicked, this, &CopyFolderController::onCancel);
    windowDidLoad();
}

CopyFolderController::~CopyFolderController() = default;

void CopyFolderController::windowDidLoad()
{
    mResult = COPY_CANCEL;
}

void CopyFolderController::setText(bool zFolder, std::string zName)
{
    zName = ToVisibleName(zName);
    if (zFolder)
    {
        setWindowTitle(tr("Copy Folder"));
        mpText1->setText(
            tr("A folder with the name '%1' already exists.").arg(QString::fromStdString(zName)));
        mpText2->setText(
            tr("Any files in the destination folder with the same name as those in the source "
               "folder will be replaced.  Do you still want to copy the folder?"));
    }
    else
    {
        setWindowTitle(tr("Copy File"));
        mpText1->setText(
            tr("A file with the name '%1' already exists.").arg(QString::fromStdString(zName)));
        mpText2->setText(tr("Do you want to replace it?"));
    }
}

// Sets the plain wording first and then replaces what the prompt's further fields can say better,
// so the order matters: a folder, or a file with neither a place nor a replaced name, keeps the
// plain wording.
void CopyFolderController::setText(const sPrompt& zrPrompt)
{
    setText(zrPrompt.mFolder, zrPrompt.mName);
    const QString lName = Shown(zrPrompt.mName);
    const QString lReplaced = Shown(zrPrompt.mReplacedName);
    if (!zrPrompt.mFolder && !zrPrompt.mWhere.empty())
        SetFileQuestion(zrPrompt);
    else if (!zrPrompt.mFolder && !lReplaced.isEmpty() && zrPrompt.mConverted)
        mpText1->setText(
            tr("'%1' on the device will be replaced by '%2', converted.").arg(lReplaced, lName));
    else if (!zrPrompt.mFolder && !lReplaced.isEmpty())
        mpText1->setText(tr("'%1' on the device will be replaced by '%2'.").arg(lReplaced, lName));
    // The doubt goes in front of whatever question is left. With the plain file wording the line
    // reads as the doubt followed by "Do you want to replace it?"; where SetFileQuestion has
    // cleared the line, the doubt stands alone.
    if (!zrPrompt.mDoubt.empty())
        mpText2->setText(mpText2->text().isEmpty()
                             ? QString::fromStdString(zrPrompt.mDoubt)
                             : QString::fromStdString(zrPrompt.mDoubt) + " " + mpText2->text());
    // Tested after the doubt is added, so the line is hidden only when neither a question nor a
    // doubt is left.
    mpText2->setVisible(!mpText2->text().isEmpty());
    // Skip Identical is offered only when the prompt carries no doubt.
    mpUi->onSkipIdentical->setVisible(zrPrompt.mDoubt.empty());
}

// Both files with their size and date, and where the existing one is: the user decides
// between two files, not about a name.
void CopyFolderController::SetFileQuestion(const sPrompt& zrPrompt)
{
    const QString lName = Shown(zrPrompt.mName);
    const QString lWhere = Shown(zrPrompt.mWhere);
    const QString lExisting = FormatFileFacts(zrPrompt.mExisting);
    const QString lIncoming = FormatFileFacts(zrPrompt.mIncoming);
    // With no replaced name both files go by one name, and the first line is a whole question in
    // itself, so the second is cleared.
    if (zrPrompt.mReplacedName.empty())
    {
        // The facts follow the closing quote without a space in the pattern, so empty facts leave
        // no gap. All four values go into one arg call, which fills them in a single pass: a file
        // name holding "%2" is not taken for a placeholder.
        mpText1->setText((zrPrompt.mToDevice
                              ? tr("Replace '%1'%2 in %3 with the copy from this computer%4?")
                              : tr("Replace '%1'%2 in %3 with the device's copy%4?"))
                             .arg(lName, lExisting, lWhere, lIncoming));
        mpText2->clear();
        return;
    }
    const QString lReplaced = Shown(zrPrompt.mReplacedName);
    // This is a statement, not a question, so mpText2 keeps the "Do you want to replace it?" set
    // by the plain form.
    mpText1->setText((zrPrompt.mConverted
                          ? tr("'%1'%2 in %3 will be replaced by '%4'%5, converted.")
                          : tr("'%1'%2 in %3 will be replaced by '%4'%5."))
                         .arg(lReplaced, lExisting, lWhere, lName, lIncoming));
}

void CopyFolderController::onYes()
{
    Answer(COPY_YES);
}

void CopyFolderController::onYesToAll()
{
    Answer(COPY_YES_TO_ALL);
}

void CopyFolderController::onNo()
{
    Answer(COPY_NO);
}

void CopyFolderController::onNoToAll()
{
    Answer(COPY_NO_TO_ALL);
}

void CopyFolderController::onSkipIdentical()
{
    Answer(COPY_SKIP_IDENTICAL);
}

void CopyFolderController::onCancel()
{
    Answer(COPY_CANCEL);
}

// Ends in done by way of Answer rather than in QDialog::reject, so mResult is set on this way out
// as well.
void CopyFolderController::reject()
{
    onCancel();
}

void CopyFolderController::Answer(int32_t zResult)
{
    // Stored before done, which ends exec: the caller reads the answer through GetResult.
    mResult = zResult;
    done(zResult);
}

int32_t CopyFolderController::Ask(QWidget& zrOver, bool zFolder, const std::string& zName)
{
    sPrompt lPrompt;
    lPrompt.mFolder = zFolder;
    lPrompt.mName = zName;
    return Ask(zrOver, lPrompt);
}

int32_t CopyFolderController::Ask(QWidget& zrOver, const sPrompt& zrPrompt)
{
    // Tested before the dialog is built, so no nested event loop starts while the program is
    // quitting.
    if (IsQuitting())
        return COPY_CANCEL;
    CopyFolderController lPrompt(&zrOver);
    lPrompt.setText(zrPrompt);
    CentreWindowOver(lPrompt, zrOver);
    lPrompt.exec();
    // Copied before close, because closing a visible dialog goes through reject, which would set
    // COPY_CANCEL.
    const int32_t lAnswer = lPrompt.GetResult();
    lPrompt.close();
    return lAnswer;
}
