// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OpenPanel.h"

#include "local/Assert.h"
#include "net/Quitting.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace
{
// Qt's dialog opens a selected folder where files are chosen; this one takes it as chosen.
// Only the widget-based dialog can be taught so.
class cFilesOrFoldersDialog : public QFileDialog
{
  public:
    using QFileDialog::QFileDialog;

    void SetTakesFolders(bool zTakes) { mTakesFolders = zTakes; }

    void accept() override
    {
        const QStringList lChosen = selectedFiles();
        const bool lAllThere =
            !lChosen.isEmpty() &&
            std::all_of(lChosen.begin(), lChosen.end(),
                        [](const QString& zrPath) { return QFileInfo::exists(zrPath); });
        if (mTakesFolders && lAllThere && !IsTypedPath())
        {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

  private:
    // A path typed to go somewhere ("/tmp", "~/Music", "..", "Takes/") moves the dialog.
    bool IsTypedPath() const
    {
        const auto* lpEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString lText = lpEdit != nullptr ? lpEdit->text().trimmed() : QString();
        return lText.startsWith('/') || lText.startsWith('~') || lText.endsWith('/') ||
               lText == QLatin1String(".") || lText == QLatin1String("..");
    }

    bool mTakesFolders = false;
};

// Headless sessions have no platform theme of their own; there the widget-based dialog is
// used so that a test can drive it, whatever theme the environment asks for.
bool SessionHasNoTheme()
{
    const QString lPlatform = QGuiApplication::platformName();
    return lPlatform == QLatin1String("offscreen") || lPlatform == QLatin1String("minimal");
}
} // namespace

int cOpenPanel::RunModal(const std::string& zStartFolder, QWidget* zpParent)
{
    mFilenames.clear();
    if (IsQuitting())
        return OPEN_PANEL_CANCEL;
    cFilesOrFoldersDialog lDialog(zpParent, QString::fromStdString(mTitle),
                                  QString::fromStdString(zStartFolder));
    lDialog.setObjectName(QStringLiteral("OpenPanel"));
    lDialog.setAcceptMode(QFileDialog::AcceptOpen);
    QB_ASSERT(mCanChooseFiles || mCanChooseDirectories);
    const bool lChoosesBoth = mCanChooseFiles && mCanChooseDirectories;
    lDialog.SetTakesFolders(lChoosesBoth);
    if (mCanChooseFiles)
    {
        lDialog.setFileMode(mAllowsMultipleSelection ? QFileDialog::ExistingFiles
                                                     : QFileDialog::ExistingFile);
    }
    else
    {
        lDialog.setFileMode(QFileDialog::Directory);
        lDialog.setOption(QFileDialog::ShowDirsOnly, true);
    }
    lDialog.setOption(QFileDialog::ReadOnly, !mCanCreateDirectories);
    lDialog.setOption(QFileDialog::DontUseNativeDialog, lChoosesBoth || SessionHasNoTheme());

    if (lDialog.exec() != QDialog::Accepted)
        return OPEN_PANEL_CANCEL;
    for (const QString& lPath : lDialog.selectedFiles())
        mFilenames.push_back(lPath.toStdString());
    return mFilenames.empty() ? OPEN_PANEL_CANCEL : OPEN_PANEL_OK;
}
