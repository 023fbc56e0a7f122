// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceOptions.h"

#include "DevicePaths.h"

#include <algorithm>
#include <functional>
#include <map>

namespace
{
// Turns the command line into a cDeviceOptions and builds the help text. ParseDeviceOptions splits
// an argument into a name and perhaps a value, looks in the flag table first and then in the value
// table, whose handlers check the value and store it. A handler returns an empty text or the
// error, and the first error ends parsing with the earlier options already stored. The help lines
// are a table of their own, so a new option needs an entry there as well as in one of the lookup
// tables.
constexpr double DEVICE_MAX_INTERVAL_SECONDS = 3600.0;

bool ParseUnsigned(const std::string& zText, uint64_t zMax, uint64_t& zrValue)
{
    // Nineteen digits reach at most 9999999999999999999, which still fits in 64 bits, so the sum
    // cannot wrap before it is compared with zMax. Leading zeros count towards the 19.
    if (zText.empty() || zText.size() > 19)
        return false;
    uint64_t lValue = 0;
    for (char lChar : zText)
    {
        if (lChar < '0' || lChar > '9')
            return false;
        lValue = lValue * 10 + static_cast<uint64_t>(lChar - '0');
    }
    if (lValue > zMax)
        return false;
    // Written only on success, so a refused text leaves the caller's number as it was.
    zrValue = lValue;
    return true;
}

// Decimal seconds such as 3 or 0.25, read without regard to the locale.
bool ParseSeconds(const std::string& zText, double& zrSeconds)
{
    double lValue = 0;
    // Zero means the decimal point has not been seen. After it, each digit first divides the scale
    // by ten: in "0.25" the 2 adds 2 * 0.1 and the 5 adds 5 * 0.01. A second point finds the scale
    // set and is refused as a non-digit.
    double lScale = 0;
    bool lAnyDigit = false;
    for (char lChar : zText)
    {
        if (lChar == '.' && lScale == 0)
            lScale = 1;
        else if (lChar >= '0' && lChar <= '9')
        {
            lAnyDigit = true;
            if (lScale == 0)
                lValue = lValue * 10 + (lChar - '0');
            else
                lValue += (lChar - '0') * (lScale /= 10);
        }
        else
            return false;
    }
    // The digit flag refuses "" and ".", while ".5" and "5." pass. Zero is refused, so an interval
    // is always positive.
    if (!lAnyDigit || lValue <= 0 || lValue > DEVICE_MAX_INTERVAL_SECONDS)
        return false;
    zrSeconds = lValue;
    return true;
}

// Texts that go between double quotes in a reply can hold neither a quote nor ">".
bool IsSendableValue(const std::string& zText)
{
    return zText.find_first_of("\">") == std::string::npos;
}

std::string ParseFolderRule(const std::string& zValue, std::vector<std::string>& zrRules)
{
    std::string lRelative;
    if (!NormalizeRuleFolder(zValue, lRelative))
        return "not a folder inside the root: " + zValue;
    // Rules add up when an option is repeated. They are stored in normalized form, so "./a//b/" is
    // kept as "a/b".
    zrRules.push_back(lRelative);
    return {};
}

using tValueHandler = std::function<std::string(const std::string&, cDeviceOptions&)>;

const std::map<std::string, tValueHandler>& GetValueOptions()
{
    // Built on the first call and shared by later ones. Handlers write straight into the options,
    // so when an option is given twice the later value replaces the earlier one, except for the
    // folder rules, which collect.
    static const std::map<std::string, tValueHandler> sOptions = {
        {"--root",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             zrO.mRoot = zV;
             return std::string();
         }},
        {"--listen",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             zrO.mListenAddress = zV;
             return std::string();
         }},
        {"--port",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             // Parsed into a 64-bit variable first; the limit of 65535 means the cast below loses
             // nothing. Port 0 is accepted and asks for a free port.
             uint64_t lPort = 0;
             if (!ParseUnsigned(zV, 65535, lPort))
                 return "bad port: " + zV;
             zrO.mPort = static_cast<uint16_t>(lPort);
             // Spelled out rather than {} because the lambda's return type is deduced, and each
             // return must give the same type as the error text above.
             return std::string();
         }},
        {"--name",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             // The name is also a field of the announcement, where ':' and ';' separate fields.
             if (zV.empty() || !IsSendableValue(zV) || zV.find_first_of(":;") != std::string::npos)
                 return "a name must not be empty nor hold '\"', '>', ':' or ';': " + zV;
             zrO.mName = zV;
             return std::string();
         }},
        {"--server-version",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             if (!IsSendableValue(zV))
                 return "a version must not hold '\"' or '>': " + zV;
             zrO.mVersion = zV;
             return std::string();
         }},
        {"--id",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             if (!IsSendableValue(zV))
                 return "an ID must not hold '\"' or '>': " + zV;
             zrO.mId = zV;
             return std::string();
         }},
        {"--announce",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             static const std::map<std::string, eAnnounceMode> sModes = {
                 {"off", ANNOUNCE_OFF}, {"loopback", ANNOUNCE_LOOPBACK}, {"lan", ANNOUNCE_LAN}};
             // The match is exact, so "LAN" in capitals is refused.
             const auto lFound = sModes.find(zV);
             if (lFound == sModes.end())
                 return "announce must be off, loopback or lan: " + zV;
             zrO.mAnnounce = lFound->second;
             return std::string();
         }},
        {"--announce-interval",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             if (!ParseSeconds(zV, zrO.mAnnounceIntervalSeconds))
                 return "bad announce interval: " + zV;
             return std::string();
         }},
        {"--read-only", [](const std::string& zV, cDeviceOptions& zrO)
         { return ParseFolderRule(zV, zrO.mReadOnly); }},
        {"--no-create", [](const std::string& zV, cDeviceOptions& zrO)
         { return ParseFolderRule(zV, zrO.mNoCreate); }},
        {"--no-delete", [](const std::string& zV, cDeviceOptions& zrO)
         { return ParseFolderRule(zV, zrO.mNoDelete); }},
        {"--close-after-bytes",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             // The limit is 1844674407370955161, which leaves room to multiply the count by ten
             // within 64 bits.
             if (!ParseUnsigned(zV, UINT64_MAX / 10, zrO.mCloseAfterBytesCount))
                 return "bad byte count: " + zV;
             // A separate flag, because 0 is a valid count and could not also mean that the option
             // was not given.
             zrO.mCloseAfterBytes = true;
             return std::string();
         }},
        {"--slow",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             // Zero is refused because 0 in this field stands for no limit. The field is already
             // overwritten when that test runs, so the options are not to be used after the error.
             if (!ParseUnsigned(zV, UINT64_MAX / 10, zrO.mSlowBytesPerSecond) ||
                 zrO.mSlowBytesPerSecond == 0)
                 return "bad bytes per second: " + zV;
             return std::string();
         }},
        {"--slow-read",
         [](const std::string& zV, cDeviceOptions& zrO)
         {
             if (!ParseUnsigned(zV, UINT64_MAX / 10, zrO.mSlowReadBytesPerSecond) ||
                 zrO.mSlowReadBytesPerSecond == 0)
                 return "bad bytes per second: " + zV;
             return std::string();
         }},
    };
    return sOptions;
}

const std::map<std::string, bool cDeviceOptions::*>& GetFlagOptions()
{
    // Pointers to members let the parser set a flag without code for each option. "--version" is
    // missing here because its meaning depends on what follows it, which ParseDeviceOptions
    // settles before it looks at this table.
    static const std::map<std::string, bool cDeviceOptions::*> sFlags = {
        {"--no-welcome", &cDeviceOptions::mNoWelcome},
        {"--bad-welcome", &cDeviceOptions::mBadWelcome},
        {"--bad-listing", &cDeviceOptions::mBadListing},
        {"--garbage-after-reply", &cDeviceOptions::mGarbageAfterReply},
        {"--help", &cDeviceOptions::mHelp},
    };
    return sFlags;
}

// --version once named the server version; given a value it still does, for a while.
bool IsOldServerVersion(const std::vector<std::string>& zrArgs, size_t zIndex)
{
    const std::string& lArg = zrArgs[zIndex];
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (lArg.rfind("--version=", 0) == 0)
        return true;
    // "--version 1.9" is the old form; "--version" at the end, or in front of another "--" option,
    // asks for the program's version.
    return lArg == "--version" && zIndex + 1 < zrArgs.size() &&
           zrArgs[zIndex + 1].rfind("--", 0) != 0;
}

struct sHelpLine
{
    const char* mpOption;
    const char* mpMeaning;
};

// The defaults in parentheses are typed by hand and must be changed together with those in
// cDeviceOptions.
const sHelpLine DEVICE_HELP_LINES[] = {
    {"--root DIR", "folder to serve (required)"},
    {"--listen ADDR", "address to listen on (127.0.0.1)"},
    {"--port N", "TCP port, 0 picks a free one (10240)"},
    {"--name TEXT", "device name (Quillbox Test Device)"},
    {"--server-version TEXT", "server version; dir_recurse from 1.10 on (1.10)"},
    {"--id TEXT", "device ID (QBX-0001)"},
    {"--announce off|loopback|lan", "where to announce to 225.1.1.1:10245 (loopback)"},
    {"--announce-interval SECONDS", "time between announcements (3)"},
    {"--read-only REL", "folder (and below) refuses uploads; rights show 'r'"},
    {"--no-create REL", "folder (and below) refuses new folders; rights lose 'c'"},
    {"--no-delete REL", "entries in the folder (and below) cannot be deleted"},
    {"--no-welcome", "never send the welcome"},
    {"--bad-welcome", "send a welcome without its opening tag"},
    {"--bad-listing", "send dir replies without their opening tag"},
    {"--close-after-bytes N", "close the connection after N body bytes of a transfer"},
    {"--slow BYTES_PER_SECOND", "limit what is sent per second"},
    {"--slow-read BYTES_PER_SECOND", "limit what is read per second (uploads, commands)"},
    {"--garbage-after-reply", "append junk bytes to every reply"},
    {"--help", "show this text"},
    {"--version", "show the program's version"},
};
constexpr size_t DEVICE_HELP_COLUMN = 32;
} // namespace

std::string ParseDeviceOptions(const std::vector<std::string>& zrArgs, cDeviceOptions& zrOptions)
{
    for (size_t lIndex = 0; lIndex < zrArgs.size(); ++lIndex)
    {
        std::string lName = zrArgs[lIndex];
        if (IsOldServerVersion(zrArgs, lIndex))
        {
            zrOptions.mNotes.push_back("--version TEXT is now --server-version TEXT");
            // 9 is the length of "--version", so "--version=1.9" becomes "--server-version=1.9".
            // In the form with a space, the following argument is picked up below as the value.
            lName.replace(0, 9, "--server-version");
        }
        else if (lName == "--version")
        {
            zrOptions.mShowVersion = true;
            continue;
        }
        std::string lValue;
        bool lHasValue = false;
        // The first "=" divides name from value, so "--name=a=b" gives the value "a=b".
        const size_t lEquals = lName.find('=');
        if (lName.rfind("--", 0) == 0 && lEquals != std::string::npos)
        {
            lValue = lName.substr(lEquals + 1);
            lName.resize(lEquals);
            lHasValue = true;
        }
        const auto lFlag = GetFlagOptions().find(lName);
        // A flag takes no value: "--help=1" falls through to the value table, is not found there
        // and is reported as unknown.
        if (lFlag != GetFlagOptions().end() && !lHasValue)
        {
            zrOptions.*(lFlag->second) = true;
            continue;
        }
        const auto lOption = GetValueOptions().find(lName);
        if (lOption == GetValueOptions().end())
            return "unknown option: " + zrArgs[lIndex];
        if (!lHasValue)
        {
            if (lIndex + 1 >= zrArgs.size())
                return "missing value for " + lName;
            // Moving the index on keeps the value from being read as an option in the next round.
            // The argument is taken as it stands, even when it begins with "--"; an empty value is
            // passed on to the handler as well.
            lValue = zrArgs[++lIndex];
        }
        const std::string lError = lOption->second(lValue, zrOptions);
        if (!lError.empty())
            return lError;
    }
    // Checked after the loop because options may come in any order. Asking for the help or the
    // program's version needs no root.
    if (!zrOptions.mHelp && !zrOptions.mShowVersion && zrOptions.mRoot.empty())
        return "--root is required";
    return {};
}

std::string GetDeviceUsage()
{
    std::string lText = "usage: quillbox-device --root DIR [options]\n"
                        "Serves DIR as the \"User\" folder of a handheld device's file server.\n";
    for (const sHelpLine& lrLine : DEVICE_HELP_LINES)
    {
        std::string lOption = std::string("  ") + lrLine.mpOption;
        // Pads the option to the column where the meanings start: "  --root DIR" has 12 characters
        // and gets 20 spaces. One too long for the column still gets two spaces before its
        // meaning.
        lOption.resize(std::max(DEVICE_HELP_COLUMN, lOption.size() + 2), ' ');
        lText += lOption + lrLine.mpMeaning + "\n";
    }
    return lText + "REL is relative to DIR; \"\" or \".\" is DIR itself.\n";
}
