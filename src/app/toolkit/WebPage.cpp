// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WebPage.h"

#include "net/Clock.h"
#include "net/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace
{
// Opens addresses in the user's browser, either through Qt alone or through the desktop's opener
// run as a child process. OpenWebPageWatched falls back to OpenWebPage when the address is
// unusable or no opener is installed. Otherwise it returns at once, and the process's signals
// later decide whether the caller's refusal callback runs.
const char* const WEB_OPENER_NAME = "xdg-open";
} // namespace

bool OpenWebPage(const std::string& zAddress)
{
    const QUrl lUrl(QString::fromStdString(zAddress), QUrl::StrictMode);
    // Text without a scheme, such as "example.org", can be a valid relative URL, so the scheme is
    // checked separately.
    if (!lUrl.isValid() || lUrl.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(lUrl);
}

void OpenWebPageWatched(const std::string& zAddress, std::function<void()> zOnRefused)
{
    const QUrl lUrl(QString::fromStdString(zAddress), QUrl::StrictMode);
    const QString lOpener = QStandardPaths::findExecutable(QString::fromLatin1(WEB_OPENER_NAME));
    // Qt would start the opener and answer true whatever it then finds; without one, Qt's own
    // ways answer at once.
    if (!lUrl.isValid() || lUrl.scheme().isEmpty() || lOpener.isEmpty())
    {
        if (!OpenWebPage(zAddress))
            zOnRefused();
        return;
    }
    // The process must outlive this call, so the application owns it until one of the two handlers
    // below schedules its deletion.
    auto* lpOpener = new QProcess(QCoreApplication::instance());
    lpOpener->setProgram(lOpener);
    lpOpener->setArguments({lUrl.toString(QUrl::FullyEncoded)});
    lpOpener->setStandardOutputFile(QProcess::nullDevice());
    lpOpener->setStandardErrorFile(QProcess::nullDevice());
    const double lStartedAt = GetCurrentTime();
    QObject::connect(
        lpOpener, &QProcess::finished, lpOpener,
        [lpOpener, lStartedAt, zOnRefused, zAddress](int zExitCode, QProcess::ExitStatus zStatus)
        {
            // Deletion is deferred because the process is still emitting the signal that runs this
            // handler.
            lpOpener->deleteLater();
            if ((zStatus == QProcess::NormalExit && zExitCode == 0) ||
                GetCurrentTime() - lStartedAt >= WEB_OPENER_SECONDS)
                return;
            LogLine(std::string(WEB_OPENER_NAME) + " found no program for " + zAddress +
                    " (exit code " + std::to_string(zExitCode) + ")");
            zOnRefused();
        });
    // Both handlers are connected before start, which may itself report a failure to start.
    QObject::connect(lpOpener, &QProcess::errorOccurred, lpOpener,
                     [lpOpener, zOnRefused](QProcess::ProcessError zError)
                     {
                         // Only a start that failed brings no finished report.
                         if (zError != QProcess::FailedToStart)
                             return;
                         lpOpener->deleteLater();
                         zOnRefused();
                     });
    lpOpener->start();
}
