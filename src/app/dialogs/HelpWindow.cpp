// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HelpWindow.h"

#include "dialogs/MessageBox.h"
#include "net/Log.h"
#include "toolkit/ProgramData.h"
#include "toolkit/WebPage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// Finds the help page on disk and hands its address to the web page opener, with a window of the
// program's own as the fallback. ShowHelp looks the page up through FindHelpPage, adds the section
// and returns; if the opener later reports failure, its callback calls ShowHelpWindow. A missing
// page is logged and told to the user instead.
const char* const HELP_PAGE_NAME = "help.html";
const char* const HELP_WINDOW_TITLE = QT_TRANSLATE_NOOP("HelpWindow", "Quillbox Help");
const int HELP_WINDOW_WIDTH = 720;
const int HELP_WINDOW_HEIGHT = 600;

// Our own window for the page; links to other pages still go to the browser.
void ShowHelpWindow(QWidget* zpParent, const QUrl& zPage)
{
    // Asked again, the window that is open comes to the front.
    if (zpParent != nullptr)
        if (auto* lpOpen = zpParent->findChild<QDialog*>(QStringLiteral("HelpWindow"));
            lpOpen != nullptr)
        {
            // Set again even though the window is open, since this call may ask for another
            // section. Both lookups go by object name, so the names given below must stay the same
            // as the ones searched for here.
            lpOpen->findChild<QTextBrowser*>(QStringLiteral("mpHelpText"))->setSource(zPage);
            lpOpen->raise();
            lpOpen->activateWindow();
            return;
        }
    auto* lpWindow = new QDialog(zpParent);
    lpWindow->setObjectName(QStringLiteral("HelpWindow"));
    lpWindow->setWindowTitle(QCoreApplication::translate("HelpWindow", HELP_WINDOW_TITLE));
    // Closing destroys the window, so the search above finds only one that has not been closed,
    // and the next request after that builds a new one.
    lpWindow->setAttribute(Qt::WA_DeleteOnClose);
    lpWindow->resize(HELP_WINDOW_WIDTH, HELP_WINDOW_HEIGHT);
    auto* lpLayout = new QVBoxLayout(lpWindow);
    auto* lpBrowser = new QTextBrowser(lpWindow);
    lpBrowser->setObjectName(QStringLiteral("mpHelpText"));
    lpBrowser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help text"));
    lpBrowser->setAccessibleDescription(QCoreApplication::translate(
        "HelpWindow", "How to use Quillbox; links open in the browser"));
    lpBrowser->setOpenExternalLinks(true);
    lpBrowser->setSource(zPage);
    lpLayout->addWidget(lpBrowser);
    auto* lpButtons = new QDialogButtonBox(QDialogButtonBox::Close, lpWindow);
    QPushButton* lpClose = lpButtons->button(QDialogButtonBox::Close);
    lpClose->setObjectName(QStringLiteral("mpCloseButton"));
    lpClose->setText(QCoreApplication::translate("HelpWindow", "&Close"));
    lpClose->setToolTip(QCoreApplication::translate("HelpWindow", "Close this window (Esc)"));
    lpClose->setAccessibleName(QCoreApplication::translate("HelpWindow", "Close"));
    // The Close button has the reject role, so the box reports it as rejected, not accepted.
    QObject::connect(lpButtons, &QDialogButtonBox::rejected, lpWindow, &QDialog::close);
    lpLayout->addWidget(lpButtons);
    // Not modal: the user may read while working in the main window.
    lpWindow->show();
    lpWindow->raise();
    lpWindow->activateWindow();
}
} // namespace

std::string FindHelpPage()
{
    // The page installed beside this program first, then one in the desktop's data folders.
    QStringList lFolders = GetProgramDataFolders();
#ifdef QUILLBOX_SOURCE_DOCS_DIR
    // Added last, so a page in one of the program's data folders wins over this one.
    lFolders << QString::fromUtf8(QUILLBOX_SOURCE_DOCS_DIR);
#endif
    // The first folder with a regular file of that name wins. When none has one the result is
    // empty, which ShowHelp tests for.
    for (const QString& lFolder : lFolders)
    {
        const QFileInfo lPage(lFolder + "/" + HELP_PAGE_NAME);
        if (lPage.isFile())
            return lPage.canonicalFilePath().toStdString();
    }
    return "";
}

// True means that a page was found and handed to the opener, not that a browser has shown it: a
// failure there is handled later in the callback.
bool ShowHelp(QWidget* zpParent, const char* zpSection)
{
    const std::string lPage = FindHelpPage();
    if (lPage.empty())
    {
        LogLine(std::string("Help page not found: ") + HELP_PAGE_NAME);
        MessageBox(
            QCoreApplication::translate("HelpWindow", "Help cannot be shown").toStdString(),
            QCoreApplication::translate(
                "HelpWindow", "The help page (%1) is not installed with this copy of Quillbox.")
                .arg(QString::fromLatin1(HELP_PAGE_NAME))
                .toStdString(),
            MESSAGE_OK);
        return false;
    }
    QUrl lPageUrl = QUrl::fromLocalFile(QString::fromStdString(lPage));
    // A section "setup" makes the address end in "help.html#setup"; null opens the page without a
    // fragment.
    if (zpSection != nullptr)
        lPageUrl.setFragment(QString::fromLatin1(zpSection));
    const std::string lAddress = lPageUrl.toString().toStdString();
    // The window asking may be gone by the time the opener has failed.
    const QPointer<QWidget> lpParent(zpParent);
    // The callback holds copies, as ShowHelp may have returned before it runs. If the parent is
    // gone, data() gives null, and ShowHelpWindow then skips its search and opens a window without
    // a parent.
    OpenWebPageWatched(lAddress,
                       [lpParent, lPageUrl, lAddress]
                       {
                           LogLine("No browser took the help page; showing it here: " + lAddress);
                           ShowHelpWindow(lpParent.data(), lPageUrl);
                       });
    return true;
}
