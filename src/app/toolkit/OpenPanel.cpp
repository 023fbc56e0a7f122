// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OpenPanel.h"

#include "local/Assert.h"
#include "toolkit/Quitting.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

namespace
{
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
    QFileDialog lDialog(zpParent, QString::fromStdString(mTitle),
                        QString::fromStdString(zStartFolder));
    lDialog.setObjectName(QStringLiteral("OpenPanel"));
    lDialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's dialog chooses either files or folders, never both at once.
    QB_ASSERT(mCanChooseFiles != mCanChooseDirectories);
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
    lDialog.setOption(QFileDialog::DontUseNativeDialog, SessionHasNoTheme());

    if (lDialog.exec() != QDialog::Accepted)
        return OPEN_PANEL_CANCEL;
    for (const QString& lPath : lDialog.selectedFiles())
        mFilenames.push_back(lPath.toStdString());
    return mFilenames.empty() ? OPEN_PANEL_CANCEL : OPEN_PANEL_OK;
}
