// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"

#include "local/Translation.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// Turns the command line into sCliOptions, or into a translated sentence that says what is wrong;
// an empty string means success. ParseCliArguments walks the arguments once, and as options may
// stand before the command, the helpers only note in sGiven which kinds were used. After the walk
// the command is looked up in CLI_COMMANDS, and CheckAgainstCommand compares the noted kinds and
// the argument count with its rule. Options that note no kind, such as --json, pass with every
// command.
const char* const CLI_CONTEXT = "Cli";
// Discovery is never waited on for longer than this.
const double CLI_MAX_WAIT_SECONDS = 600.0;

// One bit for each kind of option that not every command takes. The values must stay single,
// consecutive bits from 1 up, because AllowedIndex turns a bit into an array index and
// CheckAgainstCommand shifts from one to the next.
enum eAllowed : unsigned
{
    ALLOW_LONG = 1,
    ALLOW_LIST_RECURSIVE = 2,
    ALLOW_RECURSIVE = 4,
    ALLOW_DRY_RUN = 8,
    ALLOW_EXISTING = 16,
    ALLOW_DEVICE_CHOICE = 32,
    ALLOW_IMPORT = 64
};
// How many kinds of option eAllowed tells apart.
const size_t CLI_OPTION_KINDS = 7;
// Ends the loop in CheckAgainstCommand. A new highest bit has to replace ALLOW_IMPORT here and
// raise CLI_OPTION_KINDS as well: 64 is index 6, the last of 7.
const unsigned CLI_LAST_ALLOWED = ALLOW_IMPORT;
// A command's maximum when it takes any number of arguments, none included.
const size_t CLI_ANY_COUNT = SIZE_MAX;

// What one command accepts: how many arguments follow its name, and which kinds of option.
struct sCommandRule
{
    const char* mpName;
    eCliCommand mCommand;
    size_t mMinArguments;
    // 0: any number from the minimum on.
    size_t mMaxArguments;
    unsigned mAllowed;
};

// get and put need two arguments because the last one is the destination. ls has the mask 1 + 2 +
// 32 = 35, which leaves out ALLOW_RECURSIVE (4), so it takes -R but not -r.
const sCommandRule CLI_COMMANDS[] = {
    {"devices", eCliCommand::DEVICES, 0, 0, 0},
    {"ls", eCliCommand::LS, 0, 1, ALLOW_LONG | ALLOW_LIST_RECURSIVE | ALLOW_DEVICE_CHOICE},
    {"du", eCliCommand::DU, 1, 1, ALLOW_DEVICE_CHOICE},
    {"get", eCliCommand::GET, 2, 0,
     ALLOW_RECURSIVE | ALLOW_DRY_RUN | ALLOW_EXISTING | ALLOW_DEVICE_CHOICE},
    {"put", eCliCommand::PUT, 2, 0,
     ALLOW_RECURSIVE | ALLOW_DRY_RUN | ALLOW_EXISTING | ALLOW_DEVICE_CHOICE},
    {"rm", eCliCommand::RM, 1, 0, ALLOW_RECURSIVE | ALLOW_DRY_RUN | ALLOW_DEVICE_CHOICE},
    {"mkdir", eCliCommand::MKDIR, 1, 1, ALLOW_DRY_RUN | ALLOW_DEVICE_CHOICE},
    {"mv", eCliCommand::MV, 2, 2, ALLOW_DRY_RUN | ALLOW_DEVICE_CHOICE},
    {"import", eCliCommand::IMPORT, 0, CLI_ANY_COUNT,
     ALLOW_DRY_RUN | ALLOW_IMPORT | ALLOW_DEVICE_CHOICE},
};

struct sExistingName
{
    const char* mpName;
    eCliExisting mExisting;
};
// The names are matched exactly, and the error text in TakeValueOption lists them again by hand,
// so both change together.
const sExistingName CLI_EXISTING_NAMES[] = {
    {"ask", eCliExisting::ASK},
    {"skip", eCliExisting::SKIP},
    {"skip-identical", eCliExisting::SKIP_IDENTICAL},
    {"replace", eCliExisting::REPLACE},
    {"rename", eCliExisting::RENAME},
};

// The options that were given, to be checked against the command once it is known: the
// kinds, and the first option of each kind, to name it.
struct sGiven
{
    // The union of the eAllowed bits noted so far.
    unsigned mAllowedNeeded = 0;
    // Indexed by AllowedIndex; an empty string means that no option of that kind was given.
    std::string mFirstOption[CLI_OPTION_KINDS];
};

// The result points into the static table, so it stays valid; null means the name is unknown.
const sCommandRule* FindCommand(const std::string& zName)
{
    for (const sCommandRule& lrRule : CLI_COMMANDS)
        if (zName == lrRule.mpName)
            return &lrRule;
    return nullptr;
}

std::string TellOption(const char* zpFormat, const std::string& zOption)
{
    return TranslateNamed(CLI_CONTEXT, zpFormat, zOption);
}

bool ParseWait(const std::string& zText, double& zrSeconds)
{
    // Without this check strtod would convert nothing, and the end pointer would stand on the
    // terminating zero as if all had been read.
    if (zText.empty())
        return false;
    char* lpEnd = nullptr;
    // strtod sets errno on a range error but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const double lSeconds = std::strtod(zText.c_str(), &lpEnd);
    // The whole text must be a number: "3s" stops at "s" and is refused. The finite test is needed
    // for "nan", which passes both comparisons. 600 is accepted, 600.5 is not.
    if (errno != 0 || *lpEnd != '\0' || !std::isfinite(lSeconds) || lSeconds <= 0 ||
        lSeconds > CLI_MAX_WAIT_SECONDS)
        return false;
    zrSeconds = lSeconds;
    return true;
}

// On an unknown name zrExisting keeps its value.
bool ParseExisting(const std::string& zText, eCliExisting& zrExisting)
{
    for (const sExistingName& lrName : CLI_EXISTING_NAMES)
        if (zText == lrName.mpName)
        {
            zrExisting = lrName.mExisting;
            return true;
        }
    return false;
}

// The bit of eAllowed an option needs, as an index into sGiven::mFirstOption.
int AllowedIndex(unsigned zAllowed)
{
    // Counts shifts until the bit matches: 32 gives 5. The argument must be exactly one bit, since
    // zero or a union of bits would never match.
    int lIndex = 0;
    while ((1u << lIndex) != zAllowed)
        ++lIndex;
    return lIndex;
}

void NoteNeed(sGiven& zrGiven, unsigned zAllowed, const std::string& zOption)
{
    std::string& lrFirst = zrGiven.mFirstOption[AllowedIndex(zAllowed)];
    // The first spelling is kept, so that a later message names an option the user really typed.
    if (lrFirst.empty())
        lrFirst = zOption;
    zrGiven.mAllowedNeeded |= zAllowed;
}

// One short option letter; false when it is none of ours.
bool TakeShortFlag(char zLetter, sCliOptions& zrOptions, sGiven& zrGiven)
{
    // The option is rebuilt with its dash for messages: the "R" of "-lR" is noted as "-R".
    const std::string lOption = std::string("-") + zLetter;
    switch (zLetter)
    {
    case 'h':
        zrOptions.mHelp = true;
        return true;
    case 'V':
        zrOptions.mVersion = true;
        return true;
    case 'l':
        zrOptions.mLong = true;
        NoteNeed(zrGiven, ALLOW_LONG, lOption);
        return true;
    case 'R':
        // -R and -r set the same field but note different kinds. That is how ls can refuse -r, and
        // get, put and rm can refuse -R.
        zrOptions.mRecursive = true;
        NoteNeed(zrGiven, ALLOW_LIST_RECURSIVE, lOption);
        return true;
    case 'r':
        zrOptions.mRecursive = true;
        NoteNeed(zrGiven, ALLOW_RECURSIVE, lOption);
        return true;
    default:
        return false;
    }
}

// A long option without a value; false when it is none of those.
bool TakeLongFlag(const std::string& zName, sCliOptions& zrOptions, sGiven& zrGiven)
{
    // The name must match in full; abbreviations are not accepted.
    if (zName == "--help")
        zrOptions.mHelp = true;
    else if (zName == "--version")
        zrOptions.mVersion = true;
    else if (zName == "--json")
        zrOptions.mJson = true;
    else if (zName == "--quiet")
        zrOptions.mQuiet = true;
    else if (zName == "--progress")
        zrOptions.mProgress = true;
    else if (zName == "--dry-run")
    {
        zrOptions.mDryRun = true;
        NoteNeed(zrGiven, ALLOW_DRY_RUN, zName);
    }
    else if (zName == "--again-deleted")
    {
        zrOptions.mFetchDeleted = true;
        NoteNeed(zrGiven, ALLOW_IMPORT, zName);
    }
    else if (zName == "--remove-verified")
    {
        zrOptions.mRemoveVerified = true;
        NoteNeed(zrGiven, ALLOW_IMPORT, zName);
    }
    else
        return false;
    return true;
}

bool IsValueOption(const std::string& zName)
{
    // Each name here needs a branch in TakeValueOption, whose last branch takes whatever the
    // others did not as --existing.
    return zName == "--host" || zName == "--device" || zName == "--wait" || zName == "--existing" ||
           zName == "--library";
}

std::string TakeValueOption(const std::string& zName, const std::string& zValue,
                            sCliOptions& zrOptions, sGiven& zrGiven)
{
    if (zName == "--host")
    {
        // The kind is noted before the value is read, but a bad value is reported at once, ahead
        // of any complaint that the command does not take the option.
        NoteNeed(zrGiven, ALLOW_DEVICE_CHOICE, zName);
        if (!ParseHostPort(zValue, zrOptions.mHost, zrOptions.mPort))
            return TellOption(QT_TRANSLATE_NOOP("Cli", "--host takes an IPv4 address and an "
                                                       "optional port, not \"%s\""),
                              zValue);
    }
    else if (zName == "--device")
    {
        NoteNeed(zrGiven, ALLOW_DEVICE_CHOICE, zName);
        // An empty name, as in "--device=", must be refused here, because CheckAgainstCommand
        // reads an empty mDevice as not given.
        if (zValue.empty())
            return TranslateText(CLI_CONTEXT,
                                 QT_TRANSLATE_NOOP("Cli", "--device takes a device's name"));
        zrOptions.mDevice = zValue;
    }
    else if (zName == "--library")
    {
        NoteNeed(zrGiven, ALLOW_IMPORT, zName);
        if (zValue.empty())
            return TranslateText(CLI_CONTEXT,
                                 QT_TRANSLATE_NOOP("Cli", "--library takes a local folder"));
        zrOptions.mLibrary = zValue;
    }
    else if (zName == "--wait")
    {
        // No kind is noted, so --wait is accepted with every command.
        if (!ParseWait(zValue, zrOptions.mWaitSeconds))
            return TellOption(QT_TRANSLATE_NOOP("Cli", "--wait takes a number of seconds above "
                                                       "0 and at most 600, not \"%s\""),
                              zValue);
    }
    else
    {
        NoteNeed(zrGiven, ALLOW_EXISTING, zName);
        if (!ParseExisting(zValue, zrOptions.mExisting))
            return TellOption(QT_TRANSLATE_NOOP("Cli", "--existing takes ask, skip, "
                                                       "skip-identical, replace or rename, not "
                                                       "\"%s\""),
                              zValue);
    }
    // When an option is repeated, the last valid value stands.
    return "";
}

// Everything that begins with "-": "" when it was taken, else why not. zrIndex moves past a
// value given as the next argument.
std::string TakeOption(const std::vector<std::string>& zrArguments, size_t& zrIndex,
                       sCliOptions& zrOptions, sGiven& zrGiven)
{
    const std::string& lrArgument = zrArguments[zrIndex];
    const char* const lpUnknown = QT_TRANSLATE_NOOP("Cli", "unknown option \"%s\"");
    if (lrArgument.compare(0, 2, "--") != 0)
    {
        // Letters may be joined, so "-lR" is taken as -l and -R. Letters before an unknown one
        // have already taken effect when the error is returned.
        for (size_t lAt = 1; lAt < lrArgument.size(); ++lAt)
            if (!TakeShortFlag(lrArgument[lAt], zrOptions, zrGiven))
                return TellOption(lpUnknown, std::string("-") + lrArgument[lAt]);
        return "";
    }
    // Only the first "=" splits, so a value may contain more of them. "--wait=5" gives the name
    // "--wait" and the value "5"; without "=" the name is the whole argument.
    const size_t lEquals = lrArgument.find('=');
    const std::string lName = lrArgument.substr(0, lEquals);
    if (!IsValueOption(lName))
    {
        // A flag written with a value, such as "--json=1", is reported as unknown, with the full
        // text as typed.
        if (lEquals == std::string::npos && TakeLongFlag(lName, zrOptions, zrGiven))
            return "";
        return TellOption(lpUnknown, lrArgument);
    }
    if (lEquals != std::string::npos)
        return TakeValueOption(lName, lrArgument.substr(lEquals + 1), zrOptions, zrGiven);
    if (zrIndex + 1 >= zrArguments.size())
        return TellOption(QT_TRANSLATE_NOOP("Cli", "%s needs a value"), lName);
    // The next argument is the value whatever it looks like: "--wait -l" tries "-l" as the number
    // of seconds. Moving the caller's index keeps it from being read again as an argument.
    ++zrIndex;
    return TakeValueOption(lName, zrArguments[zrIndex], zrOptions, zrGiven);
}

std::string CheckAgainstCommand(const sCommandRule& zrRule, const sCliOptions& zrOptions,
                                const sGiven& zrGiven)
{
    // Bits are tried from the lowest up, so with several misplaced options the message names the
    // one of the lowest kind, not the first typed. For "ls -r" bit 4 is needed but missing from
    // 35, giving "-r is not an option of ls".
    for (unsigned lBit = 1; lBit <= CLI_LAST_ALLOWED; lBit <<= 1)
        if ((zrGiven.mAllowedNeeded & lBit) != 0 && (zrRule.mAllowed & lBit) == 0)
            return TranslateNamed(CLI_CONTEXT,
                                  QT_TRANSLATE_NOOP("Cli", "%s is not an option of %s"),
                                  zrGiven.mFirstOption[AllowedIndex(lBit)], zrRule.mpName);
    if (!zrOptions.mHost.empty() && !zrOptions.mDevice.empty())
        return TranslateText(CLI_CONTEXT,
                             QT_TRANSLATE_NOOP("Cli", "give --host or --device, not both"));
    const size_t lCount = zrOptions.mArguments.size();
    if (lCount < zrRule.mMinArguments)
        return TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "%s needs more arguments"),
                              zrRule.mpName);
    // A maximum of 0 switches this check off, as for get, put and rm.
    if (zrRule.mMaxArguments != 0 && lCount > zrRule.mMaxArguments)
        return TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "too many arguments for %s"),
                              zrRule.mpName);
    // Minimum and maximum both 0 mean no arguments at all, as for devices. That is why import,
    // which may have none or many, has CLI_ANY_COUNT as its maximum instead of 0.
    if (zrRule.mMinArguments == 0 && zrRule.mMaxArguments == 0 && lCount > 0)
        return TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "%s takes no arguments"),
                              zrRule.mpName);
    return "";
}
} // namespace

bool ParseHostPort(const std::string& zText, std::string& zrAddress, uint16_t& zrPort)
{
    // Without a colon the whole text is the address. An IPv6 address is cut at its first colon and
    // then fails the IPv4 check.
    const size_t lColon = zText.find(':');
    const std::string lAddress = zText.substr(0, lColon);
    in_addr lBinary{};
    // The binary form is only a check; the address is handed on as text.
    if (inet_pton(AF_INET, lAddress.c_str(), &lBinary) != 1)
        return false;
    uint16_t lPort = DEVICE_PORT;
    if (lColon != std::string::npos)
    {
        const std::string lPortText = zText.substr(lColon + 1);
        // strtoul would accept blanks and a sign, so digits are required first, and five of them
        // cannot overflow. Leading zeros pass: "00080" is port 80.
        if (lPortText.empty() || lPortText.size() > 5 ||
            lPortText.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long lNumber = std::strtoul(lPortText.c_str(), nullptr, 10);
        // Five digits still reach 99999, so the range is checked before the cast, which would
        // otherwise wrap 65536 to 0.
        if (lNumber == 0 || lNumber > 65535)
            return false;
        lPort = static_cast<uint16_t>(lNumber);
    }
    // The results are written only after both parts have passed, so a refused text leaves the
    // caller's values alone.
    zrAddress = lAddress;
    zrPort = lPort;
    return true;
}

std::string ParseCliArguments(const std::vector<std::string>& zrArguments, sCliOptions& zrOptions)
{
    sGiven lGiven;
    bool lOptionsEnded = false;
    for (size_t lIndex = 0; lIndex < zrArguments.size(); ++lIndex)
    {
        const std::string& lrArgument = zrArguments[lIndex];
        // The first "--" is dropped and makes everything after it a plain argument, so a file
        // named "-x" can be given. A lone "-" is a plain argument too, because an option needs at
        // least two characters.
        if (!lOptionsEnded && lrArgument == "--")
            lOptionsEnded = true;
        else if (!lOptionsEnded && lrArgument.size() > 1 && lrArgument[0] == '-')
        {
            // TakeOption may move lIndex on to the option's value, and the loop then steps past
            // it.
            const std::string lWrong = TakeOption(zrArguments, lIndex, zrOptions, lGiven);
            if (!lWrong.empty())
                return lWrong;
        }
        else if (zrOptions.mCommandName.empty())
            zrOptions.mCommandName = lrArgument;
        else
            zrOptions.mArguments.push_back(lrArgument);
    }
    // Help and version need no command and skip the checks below, but a malformed option anywhere
    // on the line has already returned its error.
    if (zrOptions.mHelp || zrOptions.mVersion)
        return "";
    if (zrOptions.mCommandName.empty())
        return TranslateText(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "no command given"));
    const sCommandRule* lpRule = FindCommand(zrOptions.mCommandName);
    if (lpRule == nullptr)
        return TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "unknown command \"%s\""),
                              zrOptions.mCommandName);
    // Set before the last check, so the command is known even when its options or arguments are
    // then refused.
    zrOptions.mCommand = lpRule->mCommand;
    return CheckAgainstCommand(*lpRule, zrOptions, lGiven);
}

std::string GetCliUsage()
{
    // The whole help is one translatable text. Its numbers and names, such as port 10240 and the
    // --existing choices, are written out by hand and must follow changes to the constants and
    // tables.
    return TranslateText(
        CLI_CONTEXT,
        QT_TRANSLATE_NOOP(
            "Cli",
            "Usage: quillbox-cli [OPTION...] COMMAND [ARG...]\n"
            "Transfers files to and from a handheld device's file server.\n"
            "\n"
            "Commands:\n"
            "  devices                     devices heard on the discovery group\n"
            "  ls [-l] [-R] [PATH]         list a device folder (default /)\n"
            "  du PATH                     tree size and file count of a device folder\n"
            "  get [-r] PATH... LOCAL_FOLDER    download files (folders need -r)\n"
            "  put [-r] LOCAL... DEVICE_FOLDER  upload files (folders need -r); audio is\n"
            "                              converted to 16-bit WAV\n"
            "  rm [-r] PATH...             delete device files (folders need -r)\n"
            "  mkdir PATH                  create one device folder\n"
            "  mv PATH NEW_NAME            rename one device entry inside its folder\n"
            "  import [FOLDER...]          fetch every recording not imported before into\n"
            "                              the library (the whole device unless folders\n"
            "                              are given)\n"
            "\n"
            "Device choice (every command but devices):\n"
            "  --host ADDRESS[:PORT]       IPv4 address, port 10240 unless given\n"
            "  --device NAME               the device of that name found by discovery\n"
            "  (neither)                   the last device the window used\n"
            "  --wait SECONDS              discovery time for devices and --device (3)\n"
            "\n"
            "Transfer options:\n"
            "  --existing ask|skip|skip-identical|replace|rename\n"
            "                              what to do with an item that exists already\n"
            "                              (ask is the default on a terminal; elsewhere such\n"
            "                              an item is refused)\n"
            "  --dry-run                   list what would be done, change nothing\n"
            "\n"
            "Import options:\n"
            "  --library DIR               the library folder (default: the one the window\n"
            "                              chose, else Quillbox in the music folder)\n"
            "  --again-deleted             fetch again what was deleted from the library\n"
            "  --remove-verified           then remove from the device each file read twice\n"
            "                              and matching its library copy; only after an\n"
            "                              import without failures\n"
            "\n"
            "Output options:\n"
            "  --json                      one JSON object a line on standard output\n"
            "  --quiet                     nothing on standard output but listings\n"
            "  --progress                  the progress line even off a terminal\n"
            "  -h, --help                  this text\n"
            "  -V, --version               the program's version\n"
            "\n"
            "Exit codes: 0 all done, 1 usage error, 2 no device reached or the connection\n"
            "lost before anything was done, 3 some items failed or were refused,\n"
            "130 interrupted.\n"));
}
