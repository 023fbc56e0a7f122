// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/DropFolder.h"

#include "local/LocalFiles.h"
#include "local/TextFormat.h"

#include <cctype>
#include <string>
#include <strings.h>

namespace
{
// Works out which local folder rows were dropped on, from the text the drop target answered with.
// An empty result means success; anything else is the message for the user. GetDropFolderRefusal
// reads a URL that names the dropped item and gives its parent, while GetDropTargetFolderRefusal
// reads the folder itself, as a path, a file URL or a "desktop:" address. Both clear zrFolder
// first and fill it only through GetExistingFolderRefusal, so it holds a folder only when the
// refusal is empty.
const char* const DROP_FILE_SCHEME = "file:";
const char* const DROP_LOCAL_HOST = "localhost";
// KDE's name for the user's desktop folder: "desktop:/" and the folders in it.
const char* const DROP_DESKTOP_SCHEME = "desktop:";
const char* const DROP_NOT_LOCAL_TEXT =
    "The rows were dropped on %s, which is not a folder on this computer, so nothing was "
    "downloaded";
const char* const DROP_MALFORMED_TEXT =
    "The drop target named its folder in a form that cannot be read (%s), so nothing was "
    "downloaded";
// The two places take the name that was offered, then the target's own text, in that order.
const char* const DROP_OTHER_NAME_TEXT =
    "The drop target asked for another name than \"%s\" (%s), so nothing was downloaded";
const char* const DROP_NO_FOLDER_TEXT =
    "The folder the rows were dropped on (%s) is not there, so nothing was downloaded";

int GetHexValue(char zChar)
{
    if (zChar >= '0' && zChar <= '9')
        return zChar - '0';
    const int lLower = std::tolower(static_cast<unsigned char>(zChar));
    if (lLower >= 'a' && lLower <= 'f')
        return lLower - 'a' + 10;
    return -1;
}

// "%XX" escapes undone; false when one is cut short or not hexadecimal.
bool DecodePercents(const std::string& zText, std::string& zrDecoded)
{
    zrDecoded.clear();
    for (size_t lAt = 0; lAt < zText.size(); ++lAt)
    {
        if (zText[lAt] != '%')
        {
            zrDecoded += zText[lAt];
            continue;
        }
        // A digit beyond the end counts as -1, so a cut "%4" is refused just as "%zz" is.
        const int lHigh = lAt + 1 < zText.size() ? GetHexValue(zText[lAt + 1]) : -1;
        const int lLow = lAt + 2 < zText.size() ? GetHexValue(zText[lAt + 2]) : -1;
        if (lHigh < 0 || lLow < 0)
            return false;
        // "%41" gives 4 * 16 + 1 = 65, the letter "A".
        zrDecoded += static_cast<char>(lHigh * 16 + lLow);
        // Skips the two digits; the loop's own step passes the "%".
        lAt += 2;
    }
    return true;
}

// A scheme is letters, digits, "+", "-" or "." after a first letter, ended by ":".
bool HasScheme(const std::string& zUri)
{
    // A colon alone does not make a scheme: "/music/a:b" starts with a slash and so has none.
    const size_t lColon = zUri.find(':');
    if (lColon == std::string::npos || lColon == 0 ||
        !std::isalpha(static_cast<unsigned char>(zUri[0])))
        return false;
    for (size_t lAt = 1; lAt < lColon; ++lAt)
    {
        const unsigned char lChar = static_cast<unsigned char>(zUri[lAt]);
        if (!std::isalnum(lChar) && lChar != '+' && lChar != '-' && lChar != '.')
            return false;
    }
    return true;
}

bool IsThisHost(const std::string& zHost, const std::string& zHostName)
{
    return zHost.empty() || strcasecmp(zHost.c_str(), DROP_LOCAL_HOST) == 0 ||
           (!zHostName.empty() && strcasecmp(zHost.c_str(), zHostName.c_str()) == 0);
}

// "." and ".." stand for other folders than the one written.
bool HasDotComponent(const std::string& zPath)
{
    // Walks the parts between slashes; "/a/.." yields "", "a" and "..". The last part has no slash
    // after it, so the end of the text closes it and lStart then passes the size, which ends the
    // loop.
    size_t lStart = 0;
    while (lStart <= zPath.size())
    {
        size_t lEnd = zPath.find('/', lStart);
        if (lEnd == std::string::npos)
            lEnd = zPath.size();
        const std::string lComponent = zPath.substr(lStart, lEnd - lStart);
        if (lComponent == "." || lComponent == "..")
            return true;
        lStart = lEnd + 1;
    }
    return false;
}
// Some targets count the closing NUL of the text into their answer.
std::string WithoutClosingNuls(std::string zText)
{
    while (!zText.empty() && zText.back() == '\0')
        zText.pop_back();
    return zText;
}

// The local path a drop target's file URL names, or the refusal.
std::string GetFileUrlPathRefusal(const std::string& zUri, const std::string& zHostName,
                                  std::string& zrPath)
{
    zrPath.clear();
    const std::string lUri = WithoutClosingNuls(zUri);
    const std::string lShown = ShownName(lUri);

    const size_t lSchemeLength = std::char_traits<char>::length(DROP_FILE_SCHEME);
    // Another scheme, such as "sftp:", is well formed but lies elsewhere, so it gets a different
    // message from text without any scheme.
    if (HasScheme(lUri) && strncasecmp(lUri.c_str(), DROP_FILE_SCHEME, lSchemeLength) != 0)
        return StringFormat(DROP_NOT_LOCAL_TEXT, lShown.c_str());
    // A bare "?" or "#" would begin a query or fragment; within a file name they arrive as "%3F"
    // and "%23". The explicit length of 3 brings the NUL into the set, where a plain literal would
    // end before it.
    if (!HasScheme(lUri) || lUri.find_first_of(std::string("?#\0", 3)) != std::string::npos)
        return StringFormat(DROP_MALFORMED_TEXT, lShown.c_str());

    // "file:///path" or "file://host/path", and the short "file:/path".
    std::string lRest = lUri.substr(lSchemeLength);
    if (lRest.compare(0, 2, "//") == 0)
    {
        // In "//localhost/tmp/a" this finds the slash at 11, so the host is the 9 characters from
        // 2 on, and "/tmp/a" remains after the erase.
        const size_t lPathStart = lRest.find('/', 2);
        if (lPathStart == std::string::npos)
            return StringFormat(DROP_MALFORMED_TEXT, lShown.c_str());
        if (!IsThisHost(lRest.substr(2, lPathStart - 2), zHostName))
            return StringFormat(DROP_NOT_LOCAL_TEXT, lShown.c_str());
        lRest.erase(0, lPathStart);
    }
    // NULs and dot components are looked for after decoding, so "%00" and "%2E%2E" are refused
    // like their plain forms. DecodePercents therefore has to stand before those two checks.
    if (lRest.empty() || lRest[0] != '/' || !DecodePercents(lRest, zrPath) ||
        zrPath.find('\0') != std::string::npos || HasDotComponent(zrPath))
    {
        // Decoding may already have filled in part or all of the path, which must not go out with
        // a refusal.
        zrPath.clear();
        return StringFormat(DROP_MALFORMED_TEXT, lShown.c_str());
    }
    return "";
}

std::string GetExistingFolderRefusal(const std::string& zFolder, std::string& zrFolder)
{
    if (!IsLocalFolder(zFolder))
        return StringFormat(DROP_NO_FOLDER_TEXT, ShownName(zFolder).c_str());
    // Set only once the folder is known to exist.
    zrFolder = zFolder;
    return "";
}
} // namespace

std::string GetDropFolderRefusal(const std::string& zUri, const std::string& zName,
                                 const std::string& zHostName, std::string& zrFolder)
{
    zrFolder.clear();
    std::string lPath;
    const std::string lRefusal = GetFileUrlPathRefusal(zUri, zHostName, lPath);
    if (!lRefusal.empty())
        return lRefusal;
    // A slash is certain to be found, since an accepted path starts with one.
    const size_t lLastSlash = lPath.rfind('/');
    // The target has to keep the offered name: for "take.wav", "/home/user/take.wav" is accepted
    // and "/home/user/take-1.wav" is refused.
    if (lPath.substr(lLastSlash + 1) != zName)
        return StringFormat(DROP_OTHER_NAME_TEXT, ShownName(zName).c_str(),
                            ShownName(WithoutClosingNuls(zUri)).c_str());
    // For an item right below the root the slash is at 0 and the cut would leave nothing, so "/"
    // is given instead.
    return GetExistingFolderRefusal(lLastSlash == 0 ? "/" : lPath.substr(0, lLastSlash), zrFolder);
}

std::string GetDropTargetFolderRefusal(const std::string& zWhere, const std::string& zHostName,
                                       const std::string& zDesktopFolder, std::string& zrFolder)
{
    zrFolder.clear();
    std::string lPath = zWhere;
    const size_t lDesktopLength = std::char_traits<char>::length(DROP_DESKTOP_SCHEME);
    // Without a known desktop folder, a "desktop:" address falls to the URL branch below and is
    // refused there as not local.
    if (!zDesktopFolder.empty() &&
        strncasecmp(zWhere.c_str(), DROP_DESKTOP_SCHEME, lDesktopLength) == 0)
    {
        // Written as a file URL is, below the desktop folder instead of the root.
        std::string lBelow;
        // "desktop:/Work" is read as "file:/Work", which gives "/Work" to append to the desktop
        // folder. The inner refusal would show the rewritten text, so a new one is made from
        // zWhere.
        if (!GetFileUrlPathRefusal(DROP_FILE_SCHEME + zWhere.substr(lDesktopLength), "", lBelow)
                 .empty())
            return StringFormat(DROP_MALFORMED_TEXT, ShownName(zWhere).c_str());
        lPath = zDesktopFolder + lBelow;
    }
    else if (zWhere.empty() || zWhere[0] != '/')
    {
        // Text that does not start with "/" must be a file URL. A plain path does not come through
        // here, so a "%20" in it stays as written.
        const std::string lRefusal = GetFileUrlPathRefusal(zWhere, zHostName, lPath);
        if (!lRefusal.empty())
            return lRefusal;
    }
    else if (lPath.find('\0') != std::string::npos || HasDotComponent(lPath))
        return StringFormat(DROP_MALFORMED_TEXT, ShownName(zWhere).c_str());
    // The folder itself, however many slashes close it.
    while (lPath.size() > 1 && lPath.back() == '/')
        lPath.pop_back();
    // "/home/user//" arrives here as "/home/user", while a lone "/" is kept by the size check in
    // the loop.
    return GetExistingFolderRefusal(lPath, zrFolder);
}
