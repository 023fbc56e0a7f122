// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeviceFolders.h"

#include "local/Translation.h"

#include <string>

// Words the lines for folders a walk does not go into, and lists one device folder as a blocking
// call: the client starts the command, the link is polled until it ends, and a REPLY_ code tells
// the outcome.
std::string GetTooDeepText(const std::string& zPath)
{
    return TranslateNamed("Engine", QT_TRANSLATE_NOOP("Engine", "%s - folder nesting too deep"),
                          zPath);
}

std::string GetTooManyText(const std::string& zPath)
{
    return TranslateNamed(
        "Engine", QT_TRANSLATE_NOOP("Engine", "%s - the folder tree holds more than %s entries"),
        zPath, std::to_string(DEVICE_WALK_MAX_ENTRIES));
}

int ListDeviceFolder(cDeviceLink& zrLink, const std::string& zPath,
                     cClientProtocol::cDeviceDirList& zrList, std::string& zrRefusal,
                     bool* zpReconnected)
{
    if (zpReconnected != nullptr)
        *zpReconnected = false;
    // Returns with zrRefusal and zrList untouched, so a caller must not take old text in them for
    // this failure.
    if (!zrLink.IsConnected())
        return REPLY_FAILED;
    cClientProtocol& lrClient = zrLink.GetClient();
    zrRefusal = lrClient.GetDirectory(zPath, &zrList);
    // An empty refusal means the listing was started; otherwise the loop is skipped, as no reply
    // is due.
    int lCode = zrRefusal.empty() ? REPLY_WAITING : REPLY_REFUSED;
    while (lCode == REPLY_WAITING)
        lCode = zrLink.CheckForReply();
    if (lCode == REPLY_DONE && !lrClient.mListingRefusal.empty())
    {
        zrRefusal = lrClient.mListingRefusal;
        lCode = REPLY_REFUSED;
    }
    if (lCode == REPLY_CANCELLED)
    {
        // The reply may still come in; whatever it brings, the user asked for none of it.
        const bool lCameIn = zrLink.WaitForReply() != REPLY_WAITING;
        lrClient.ReleaseDirList();
        zrList.mDir.clear();
        zrList.mFile.clear();
        // A device still busy with the listing would refuse every later command.
        if (!lCameIn)
            zrLink.Reconnect();
        if (zpReconnected != nullptr)
            *zpReconnected = !lCameIn;
    }
    // Reached after a refusal or failure too, since the client was handed the address of the
    // caller's zrList.
    lrClient.ReleaseDirList();
    return lCode;
}
