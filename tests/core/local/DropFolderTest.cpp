// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/DropFolder.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace
{
// Checks how the answer of a drop target is turned into a local folder or into a refusal text. The
// first test covers answers that name the offered file inside a folder, the second covers answers
// that name the folder itself, and the last pins down the wording of refusals. The tables share
// sDropCase, and each case runs against folders really made on disk, since a folder must exist to
// be taken.
const char* const OFFERED_NAME = "take 1.wav";
const char* const HOST_NAME = "studio-pc";

// What the target's answer gives: the folder, or the start of the refusal.
struct sDropCase
{
    // mpWhat only labels the case in failure messages. Either mFolder or mRefusalStart is filled:
    // an empty mRefusalStart means the folder is taken, and an empty mFolder means it is refused.
    const char* mpWhat;
    std::string mUri;
    std::string mFolder;
    std::string mRefusalStart;
};

TEST(DropFolderTest, OnlyAnExistingLocalFolderNamedInAReadableFileUrlIsTaken)
{
    const std::string lBase = MakeScratchFolder("drop folder");
    // The space and the two UTF-8 bytes of "ü" make sure that escapes are decoded, since the URL
    // spells them %20 and %C3%BC.
    const std::string lFolder = lBase + "/Zielordner \xC3\xBC";
    ASSERT_EQ(mkdir(lFolder.c_str(), 0700), 0);
    WriteTestFile(lBase + "/plain", "a file, not a folder");
    // The scratch folders hold a space: written as a target writes it.
    std::string lEncodedBase;
    // Only spaces are escaped, which is enough as long as the scratch path holds no other
    // character that a URL must escape.
    for (const char lChar : lBase)
        lEncodedBase += lChar == ' ' ? std::string("%20") : std::string(1, lChar);
    const std::string lEncoded = lEncodedBase + "/Zielordner%20%C3%BC";
    const std::string lName = "/take%201.wav";

    // Only the start of each refusal is compared here, because some go on with the address or path
    // of the case.
    const char* const NOT_LOCAL = "The rows were dropped on ";
    const char* const MALFORMED = "The drop target named its folder in a form that cannot be read";
    const char* const OTHER_NAME = "The drop target asked for another name than \"take 1.wav\"";
    const char* const NO_FOLDER = "The folder the rows were dropped on (";
    // The host may be absent, localhost or this machine's name, in any case of letters. One NUL at
    // the very end is tolerated, but one inside or written as %00 is malformed, as is a step up,
    // plain or escaped. For a file in the root folder, removing the name must leave "/" and not an
    // empty path.
    const sDropCase lCases[] = {
        {"no host", "file://" + lEncoded + lName, lFolder, ""},
        {"localhost, any case", "FILE://LocalHost" + lEncoded + lName, lFolder, ""},
        {"this machine's name", "file://studio-PC" + lEncoded + lName, lFolder, ""},
        {"the short form", "file:" + lEncoded + lName, lFolder, ""},
        {"the closing NUL counted in", "file://" + lEncoded + lName + std::string(1, '\0'), lFolder,
         ""},
        {"the root folder", std::string("file:///take%201.wav"), "/", ""},

        {"another machine", "file://otherhost" + lEncoded + lName, "", NOT_LOCAL},
        {"a remote share", "sftp://host" + lEncoded + lName, "", NOT_LOCAL},
        {"the trash", "trash:///take%201.wav", "", NOT_LOCAL},

        {"a bare path", lBase + "/Zielordner \xC3\xBC/take 1.wav", "", MALFORMED},
        {"nothing", "", "", MALFORMED},
        {"no path", "file://", "", MALFORMED},
        {"a host and no path", "file://localhost", "", MALFORMED},
        {"an escape cut short", "file://" + lEncoded + "/take%2", "", MALFORMED},
        {"an escape not in hex", "file://" + lEncoded + "/take%zz1.wav", "", MALFORMED},
        {"a NUL written as an escape", "file://" + lEncoded + "/%00" + lName, "", MALFORMED},
        {"a NUL inside", "file://" + lEncoded + std::string(1, '\0') + lName, "", MALFORMED},
        {"a step up", "file://" + lEncoded + "/.." + lName, "", MALFORMED},
        {"a step up written as escapes", "file://" + lEncoded + "/%2E%2E" + lName, "", MALFORMED},
        {"a query", "file://" + lEncoded + lName + "?x=1", "", MALFORMED},
        {"a fragment", "file://" + lEncoded + lName + "#top", "", MALFORMED},

        {"another name", "file://" + lEncoded + "/take2.wav", "", OTHER_NAME},
        {"a folder, no name", "file://" + lEncoded + "/", "", OTHER_NAME},
        {"a folder not there", "file://" + lEncodedBase + "/gone" + lName, "", NO_FOLDER},
        {"a file where the folder should be", "file://" + lEncodedBase + "/plain" + lName, "",
         NO_FOLDER},
    };
    for (const sDropCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpWhat);
        // Starts with leftover text so that a refusal which fails to clear the output is noticed.
        std::string lGot = "left over";
        const std::string lRefusal =
            GetDropFolderRefusal(lCase.mUri, OFFERED_NAME, HOST_NAME, lGot);
        EXPECT_EQ(lGot, lCase.mFolder);
        // rfind with position 0 can only match at the very start, so it returns 0 exactly when the
        // refusal begins with the expected text.
        if (lCase.mRefusalStart.empty())
            EXPECT_EQ(lRefusal, "");
        else
            EXPECT_EQ(lRefusal.rfind(lCase.mRefusalStart, 0), 0u) << lRefusal;
    }
}

// A target that names the folder itself sends a plain path for a local one, a URL otherwise;
// here the scratch folder stands for the desktop folder.
TEST(DropFolderTest, AFolderNamedByItselfIsTakenOnlyWhenItIsHere)
{
    const std::string lBase = MakeScratchFolder("named folder");
    const std::string lFolder = lBase + "/Zielordner \xC3\xBC";
    ASSERT_EQ(mkdir(lFolder.c_str(), 0700), 0);
    WriteTestFile(lBase + "/plain", "a file, not a folder");
    std::string lEncoded;
    for (const char lChar : lFolder)
        lEncoded += lChar == ' ' ? std::string("%20") : std::string(1, lChar);
    // The loop above copied the two bytes of "ü" unchanged; they are escaped here in one step. The
    // name has to contain them, since replace throws when find returns npos.
    lEncoded.replace(lEncoded.find("\xC3\xBC"), 2, "%C3%BC");

    const char* const NOT_LOCAL = "The rows were dropped on ";
    const char* const MALFORMED = "The drop target named its folder in a form that cannot be read";
    const char* const NO_FOLDER = "The folder the rows were dropped on (";
    // No file name follows the folder here, so the whole path counts. Closing slashes are dropped,
    // except that "/" stays the root. A desktop URL is resolved against lBase, which makes
    // "desktop:/" the scratch folder itself and "desktop:/plain" a file, refused like a missing
    // folder. Steps up and relative paths are malformed.
    const sDropCase lCases[] = {
        {"a plain path", lFolder, lFolder, ""},
        {"closing slashes", lFolder + "//", lFolder, ""},
        {"the root folder", "/", "/", ""},
        {"a file URL", "file://" + lEncoded, lFolder, ""},
        {"this machine's name", "file://studio-pc" + lEncoded + "/", lFolder, ""},
        {"the desktop", "desktop:/", lBase, ""},
        {"a folder on the desktop", "desktop:/Zielordner%20%C3%BC", lFolder, ""},

        {"a remote share", "smb://host/share/Recordings", "", NOT_LOCAL},
        {"another machine", "file://otherhost" + lEncoded, "", NOT_LOCAL},
        {"a relative path", "Recordings", "", MALFORMED},
        {"nothing", "", "", MALFORMED},
        {"a step up", lFolder + "/..", "", MALFORMED},
        {"a step up from the desktop", "desktop:/..", "", MALFORMED},
        {"the desktop, with a host", "desktop://otherhost/", "", MALFORMED},
        {"a NUL inside", lFolder + std::string(1, '\0') + "x", "", MALFORMED},
        {"a folder not there", lBase + "/gone", "", NO_FOLDER},
        {"a file", lBase + "/plain", "", NO_FOLDER},
        {"a file on the desktop", "desktop:/plain", "", NO_FOLDER},
    };
    for (const sDropCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpWhat);
        std::string lGot = "left over";
        // lBase is passed as the desktop folder, so the desktop cases depend on what was made in
        // it above.
        const std::string lRefusal = GetDropTargetFolderRefusal(lCase.mUri, HOST_NAME, lBase, lGot);
        EXPECT_EQ(lGot, lCase.mFolder);
        if (lCase.mRefusalStart.empty())
            EXPECT_EQ(lRefusal, "");
        else
            EXPECT_EQ(lRefusal.rfind(lCase.mRefusalStart, 0), 0u) << lRefusal;
    }
}

TEST(DropFolderTest, RefusalsNameWhatTheTargetWrote)
{
    std::string lFolder;
    // A target that is not local is quoted just as it was written, with its escapes. A missing
    // folder, in the next check, is shown as a decoded path without the file name.
    EXPECT_EQ(
        GetDropFolderRefusal("sftp://host/tmp/take%201.wav", OFFERED_NAME, HOST_NAME, lFolder),
        "The rows were dropped on sftp://host/tmp/take%201.wav, which is not a folder on "
        "this computer, so nothing was downloaded");
    EXPECT_EQ(GetDropFolderRefusal("file:///nowhere/at/all/take%201.wav", OFFERED_NAME, HOST_NAME,
                                   lFolder),
              "The folder the rows were dropped on (/nowhere/at/all) is not there, so nothing was "
              "downloaded");
    // A long answer is shortened on screen, keeping its start and its end.
    const std::string lLong = "smb://" + std::string(500, 'h') + "/take%201.wav";
    // The answer alone has 519 characters, yet the whole sentence must stay below 200. Both ends
    // have to survive, so the cut falls in the middle, where only the repeated letters are lost.
    const std::string lRefusal = GetDropFolderRefusal(lLong, OFFERED_NAME, HOST_NAME, lFolder);
    EXPECT_LT(lRefusal.size(), 200u);
    EXPECT_NE(lRefusal.find("smb://hh"), std::string::npos) << lRefusal;
    EXPECT_NE(lRefusal.find("take%201.wav"), std::string::npos) << lRefusal;
}
} // namespace
