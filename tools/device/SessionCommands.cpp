// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the file-server protocol, as cDeviceSession answers them.
#include "DeviceSession.h"

#include "DeviceLog.h"
#include "DevicePaths.h"
#include "DeviceReplies.h"
#include "PacedWriter.h"

#include <QTcpSocket>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Servers before 1.10 do not know dir_recurse.
constexpr int SESSION_DIR_RECURSE_VERSION = 110;
// Rights of a folder that cannot be listed: nothing is allowed in it.
const char* const SESSION_NO_RIGHTS = "---";

std::string WithResult(const std::string& zLine, const std::string& zError)
{
    // An empty error means success and leaves the line as it is; "md x" with the error "refused"
    // becomes "md x: refused".
    return zError.empty() ? zLine : zLine + ": " + zError;
}
} // namespace

void cDeviceSession::HandleCommand(const cDeviceCommand& zrCommand)
{
    using tHandler = void (cDeviceSession::*)(const cDeviceCommand&);
    // Built once, on the first command. A new command needs an entry here and a handler with this
    // signature; the name has to match exactly.
    static const std::map<std::string, tHandler> sHandlers = {
        {"dir", &cDeviceSession::HandleDir},
        {"dir_recurse", &cDeviceSession::HandleDirRecurse},
        {"md", &cDeviceSession::HandleMakeFolder},
        {"del", &cDeviceSession::HandleDelete},
        {"rename", &cDeviceSession::HandleRename},
        {"download", &cDeviceSession::HandleDownload},
        {"upload", &cDeviceSession::HandleUpload},
    };
    const auto lHandler = sHandlers.find(zrCommand.mName);
    if (lHandler == sHandlers.end())
        LogLine("unknown command ignored: " + GetLogExcerpt(zrCommand.mName));
    else
        (this->*(lHandler->second))(zrCommand);
}

// False (and a log line) when the pair is missing or its path is not one of ours.
bool cDeviceSession::GetPath(const cDeviceCommand& zrCommand, const std::string& zKey,
                             std::vector<std::string>& zrComponents, std::string& zrText) const
{
    // The text is fetched before the path is checked, so a caller can still name a refused path in
    // its own log line.
    if (!zrCommand.GetValue(zKey, zrText))
    {
        LogLine(zrCommand.mName + ": no " + zKey + " given, ignored");
        return false;
    }
    if (!SplitDevicePath(zrText, zrComponents))
    {
        LogLine(zrCommand.mName + " " + GetLogExcerpt(zrText) + ": refused: not a path below " +
                DEVICE_ROOT_FOLDER);
        return false;
    }
    return true;
}

void cDeviceSession::HandleDir(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lComponents;
    std::string lPath;
    std::vector<cDeviceEntry> lEntries;
    // Stays at no rights unless the listing succeeds, so a refused or unreadable folder is not
    // shown as writable.
    std::string lRights = SESSION_NO_RIGHTS;
    std::string lError;
    cDeviceLocation lFolder;
    // The client waits for an answer, so a folder it cannot have is answered as empty.
    if (!zrCommand.GetValue("Path", lPath) || !SplitDevicePath(lPath, lComponents) ||
        !mrTree.Locate(lComponents, true, lFolder))
        lError = "refused";
    else if ((lError = mrTree.List(lFolder, lEntries)).empty())
        lRights = mrTree.GetFolderRights(lFolder);
    // Filled in by FormatDirReply, so the log line has to be built after the reply. With 500
    // entries and 20 left out, it reports 480.
    size_t lLeftOut = 0;
    SendReply(FormatDirReply(lRights, lEntries, mrOptions.mBadListing, lLeftOut));
    std::string lLine = "dir " + GetLogExcerpt(lPath) + ": " +
                        std::to_string(lEntries.size() - lLeftOut) + " entries";
    if (lLeftOut > 0)
        lLine += ", " + std::to_string(lLeftOut) + " left out (reply limit)";
    LogLine(WithResult(lLine, lError));
}

void cDeviceSession::HandleDirRecurse(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lComponents;
    std::string lPath;
    // An older version gets no reply at all, just as from a server that does not know the command.
    if (ParseServerVersion(mrOptions.mVersion) < SESSION_DIR_RECURSE_VERSION)
    {
        LogLine("dir_recurse ignored: version " + mrOptions.mVersion);
        return;
    }
    // These zeros are the answer for a refused or missing path and for anything that is neither
    // file nor folder, so the client still gets a reply.
    cTreeStats lStats;
    cDeviceLocation lLocation;
    std::string lResolved;
    if (zrCommand.GetValue("Path", lPath) && SplitDevicePath(lPath, lComponents) &&
        mrTree.Locate(lComponents, true, lLocation))
    {
        // Size and kind are taken from lResolved, the path behind a link. A folder is measured as
        // a tree; a file counts as its own size and one file.
        const eEntryKind lKind = mrTree.Classify(lLocation.mLocal, lResolved);
        struct stat lInfo;
        if (lKind == ENTRY_FOLDER)
            lStats = mrTree.Measure(lResolved);
        else if (lKind == ENTRY_FILE && stat(lResolved.c_str(), &lInfo) == 0)
            lStats = cTreeStats{static_cast<uint64_t>(lInfo.st_size), 1};
    }
    SendReply(FormatDirRecurseReply(lStats));
    LogLine("dir_recurse " + GetLogExcerpt(lPath) + ": " + std::to_string(lStats.mBytes) +
            " bytes in " + std::to_string(lStats.mFiles) + " files");
}

void cDeviceSession::HandleMakeFolder(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lComponents;
    std::string lPath;
    // The outcome goes to the log alone, no reply is sent. When GetPath fails it has already
    // logged the reason, so nothing is added here; del and rename work the same way.
    if (GetPath(zrCommand, "Path", lComponents, lPath))
        LogLine(WithResult("md " + GetLogExcerpt(lPath), mrTree.MakeFolder(lComponents)));
}

void cDeviceSession::HandleDelete(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lComponents;
    std::string lPath;
    // The components are passed on without a Locate here, since del must act on a link itself and
    // not on its target.
    if (GetPath(zrCommand, "Path", lComponents, lPath))
        LogLine(WithResult("del " + GetLogExcerpt(lPath), mrTree.Delete(lComponents)));
}

void cDeviceSession::HandleRename(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lFrom;
    std::vector<std::string> lTo;
    std::string lFromText;
    std::string lToText;
    // A bad From ends the check before To is looked at, so one log line is written and the tree is
    // not touched.
    if (GetPath(zrCommand, "From", lFrom, lFromText) && GetPath(zrCommand, "To", lTo, lToText))
        LogLine(WithResult("rename " + GetLogExcerpt(lFromText) + " -> " + GetLogExcerpt(lToText),
                           mrTree.Rename(lFrom, lTo)));
}

void cDeviceSession::HandleDownload(const cDeviceCommand& zrCommand)
{
    std::vector<std::string> lComponents;
    std::string lName;
    cDeviceLocation lLocation;
    std::string lResolved;
    // Stands for each failure below except a file that is too large: a refused path, something
    // that is not a file, or a failed open.
    std::string lError = "no such file";
    int lFd = -1;
    struct stat lInfo
    {
    };
    if (GetPath(zrCommand, "Name", lComponents, lName) &&
        mrTree.Locate(lComponents, true, lLocation) &&
        mrTree.Classify(lLocation.mLocal, lResolved) == ENTRY_FILE)
    {
        // Non-blocking, so whatever stands there now cannot stall the server.
        lFd = open(lResolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Checked again on the open descriptor, because the entry may have been replaced since
        // Classify looked. The size sent later comes from this same fstat.
        if (lFd >= 0 && (fstat(lFd, &lInfo) != 0 || !S_ISREG(lInfo.st_mode)))
        {
            close(lFd);
            lFd = -1;
        }
        // The length on the wire has 32 bits; a bigger file cannot be sent.
        else if (lFd >= 0 && static_cast<uint64_t>(lInfo.st_size) > UINT32_MAX)
        {
            // A file of 4294967295 bytes still passes; one byte more ends up here.
            close(lFd);
            lFd = -1;
            lError = "too large for a 32-bit length";
        }
    }
    if (lFd < 0)
    {
        // The client waits for a length, so a failure is answered with 0, the same bytes that an
        // empty file gets.
        mpWriter->Send(QByteArray::fromStdString(FormatBodyLength(0)));
        LogLine("download " + GetLogExcerpt(lName) + ": " + lError + ", length 0");
        return;
    }
    // The descriptor goes along and must not be closed here: the writer closes it at the end of
    // the file, on a read error or when stopped.
    SendDownload(lName, lFd, static_cast<uint64_t>(lInfo.st_size));
}

void cDeviceSession::SendDownload(const std::string& zName, int zFd, uint64_t zSize)
{
    uint64_t lSend = zSize;
    // The full size is still announced below while fewer bytes follow. With a size of 1000 and a
    // count of 300, the client is told 1000, gets 300 and then loses the connection. A count equal
    // to the size changes nothing.
    if (mrOptions.mCloseAfterBytes && mrOptions.mCloseAfterBytesCount < zSize)
    {
        lSend = mrOptions.mCloseAfterBytesCount;
        mCloseWhenDrained = true;
    }
    LogLine("download " + GetLogExcerpt(zName) + ": " + std::to_string(zSize) + " bytes");
    // Queued before the file, as the writer empties its queue before it reads from the descriptor.
    // The cast loses nothing, because HandleDownload has turned away sizes above 32 bits.
    mpWriter->Send(QByteArray::fromStdString(FormatBodyLength(static_cast<uint32_t>(zSize))));
    mpWriter->SendFile(zFd, lSend);
    // The writer may hand over everything within SendFile, and it emits Drained only from later
    // socket or timer events. Without this call such a short body would leave the connection
    // waiting for a signal that need not come.
    if (mCloseWhenDrained && !mpWriter->IsBusy())
        OnDrained();
}

void cDeviceSession::HandleUpload(const cDeviceCommand& zrCommand)
{
    std::string lLengthText;
    unsigned long long lLength = 0;
    // Without a length there is no telling the body from the next command.
    if (!zrCommand.GetValue("Length", lLengthText) || !ParseByteCount(lLengthText, lLength))
    {
        Close("upload without a valid Length: " + GetLogExcerpt(lLengthText), false);
        return;
    }
    std::vector<std::string> lComponents;
    // Emptied first, so an upload without a Name is not logged under the name of the one before.
    mUploadName.clear();
    std::string lError = "refused";
    if (GetPath(zrCommand, "Name", lComponents, mUploadName))
    {
        cUploadPlan lPlan;
        lError = mrTree.PrepareUpload(lComponents, lPlan);
        // PrepareUpload may have made folders; Open takes over the plan and removes them again if
        // the temporary file cannot be created.
        if (lError.empty())
            lError = mIncoming.Open(lPlan);
    }
    // Set for a refused upload as well. Without the change of state, the body bytes that follow
    // would be read as commands.
    mBodyLeft = lLength;
    mBodyReceived = 0;
    mInputState = INPUT_UPLOAD_BODY;
    // A refused upload's body still follows; it is read and dropped.
    LogLine(WithResult("upload " + GetLogExcerpt(mUploadName) + " (" + std::to_string(lLength) +
                           " bytes)",
                       lError));
}
