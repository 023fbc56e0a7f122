// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// These tests drive cSettings against real files in scratch folders and check three things: the
// exact bytes Save writes, what Load makes of good, odd and unreadable files, and what is left on
// disk when either refuses. Five values travel together as one sValues, which Assign copies into a
// settings object and ExpectValues compares with one. A round trip uses two objects on the same
// path, so what the second holds can only have come from the disk. Where nothing may change,
// DescribePath or the file's bytes, together with the folder's list of names, are taken before and
// compared after.
struct sValues
{
    bool mConnectionAuto;
    std::string mDeviceName, mDeviceIP, mUploadPath, mDownloadPath;
};

// Sets these five fields only. The path, mFoldersFirst, mLibraryPath and mRemoveImported keep what
// they had, so a test of those sets them itself.
void Assign(cSettings& zrSettings, const sValues& zrValues)
{
    zrSettings.mConnectionAuto = zrValues.mConnectionAuto;
    zrSettings.mRecentDeviceName = zrValues.mDeviceName;
    zrSettings.mRecentDeviceIP = zrValues.mDeviceIP;
    zrSettings.mRecentUploadPath = zrValues.mUploadPath;
    zrSettings.mRecentDownloadPath = zrValues.mDownloadPath;
}

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others. Failures are
// reported at these lines, so callers that loop add a SCOPED_TRACE to tell the cases apart.
void ExpectValues(const cSettings& zrSettings, const sValues& zrValues)
{
    EXPECT_EQ(zrSettings.mConnectionAuto, zrValues.mConnectionAuto);
    EXPECT_EQ(zrSettings.mRecentDeviceName, zrValues.mDeviceName);
    EXPECT_EQ(zrSettings.mRecentDeviceIP, zrValues.mDeviceIP);
    EXPECT_EQ(zrSettings.mRecentUploadPath, zrValues.mUploadPath);
    EXPECT_EQ(zrSettings.mRecentDownloadPath, zrValues.mDownloadPath);
}

// Only the path is put together here; no file is written, so a test decides itself whether
// something stands there before Save or Load.
std::string FreshSettingsPath()
{
    return MakeScratchFolder("settings") + "/Settings.xml";
}

// The layout is compared byte for byte, so the comment node, the indentation and the space before
// the closing slash all matter. The attributes are pasted in as they are: the caller has to escape
// them.
std::string SettingsText(const std::string& zAttributes)
{
    return "<?xml version=\"1.0\" ?>\n"
           "<Quillbox>\n"
           "    <!-- Settings -->\n"
           "    <Settings " +
           zAttributes +
           " />\n"
           "</Quillbox>\n";
}

// Input for Load rather than expected output: it has no comment node, so loading is also shown not
// to depend on one. The caller picks the quote marks and escapes the text.
std::string SettingsElementFile(const std::string& zAttributes)
{
    return "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings " + zAttributes +
           " />\n</Quillbox>\n";
}

// What a settings object is expected to hold before anything is loaded. The order is automatic
// connection, device name, device address, upload folder, download folder.
const sValues DEFAULT_VALUES = {true, "", "", "", ""};
// Differs from the defaults in all five fields, so a Load that reset even one of them instead of
// leaving it would be noticed.
const sValues HELD_VALUES = {false, "Old Pad", "10.0.0.1", "/home/u/Up", "/home/u/Down"};
// Owns no file on a test machine: a file given to it is a stranger's file.
const uid_t OTHER_USER = 65534;

// What stands at a path, told apart closely enough to see that nothing was replaced.
std::string DescribePath(const std::string& zPath)
{
    struct stat lInfo;
    // lstat looks at the link itself. With stat, a link to nothing would look like an empty place,
    // and a link swapped for a plain file would not show.
    if (lstat(zPath.c_str(), &lInfo) != 0)
        return "nothing";
    if (S_ISLNK(lInfo.st_mode))
    {
        char lTarget[4096];
        const ssize_t lLength = readlink(zPath.c_str(), lTarget, sizeof lTarget);
        // Goes on to describe the target, giving for instance "link to missing.xml, which is
        // nothing". A Save that created the missing target through the link would therefore change
        // the text. The target is joined to the link's own folder, which suits the relative links
        // these tests describe.
        return "link to " + std::string(lTarget, lLength > 0 ? lLength : 0) + ", which is " +
               DescribePath(GetParentFolder(zPath) + "/" + std::string(lTarget, lLength));
    }
    // Has to come before the last return, which reads the content: opening a FIFO to read it would
    // wait for a writer.
    if (S_ISFIFO(lInfo.st_mode))
        return "FIFO";
    if (S_ISDIR(lInfo.st_mode))
        return "folder";
    // The owner is part of the text, so a stranger's file replaced by one of ours with the same
    // content still shows. Mode bits are not part of it.
    return "file of uid " + std::to_string(lInfo.st_uid) + " holding \"" + ReadTestFile(zPath) +
           "\"";
}

// A Load that blocks fails the test instead of hanging the suite: after a while a writer
// opens the FIFO the load waits on, which lets it go on.
bool LoadWithoutHanging(cSettings& zrSettings, bool& zrResult)
{
    // The task carries the result of Load into the future. It refers to the caller's settings
    // object, so the thread must end before this function returns.
    std::packaged_task<bool()> lTask([&zrSettings] { return zrSettings.Load(); });
    std::future<bool> lLoaded = lTask.get_future();
    std::thread lLoader(std::move(lTask));
    const bool lInTime = lLoaded.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // With O_NONBLOCK this open cannot hang in its turn: if nobody is reading the FIFO it fails at
    // once. If the loader is waiting, the open lets it through and the close then gives it end of
    // file.
    if (!lInTime)
        close(open(zrSettings.mFilePath.c_str(), O_WRONLY | O_NONBLOCK));
    // Joined on both paths, since destroying a thread that is still joinable ends the whole
    // program. The return value tells only whether Load came back in time; its own result goes out
    // through zrResult.
    lLoader.join();
    zrResult = lLoaded.get();
    return lInTime;
}

// TinyXML writes a control character as "&#xNN;"; XML allows that only for tab, LF and CR.
bool HoldsForbiddenReference(const std::string& zText)
{
    for (size_t lAt = zText.find("&#x"); lAt != std::string::npos; lAt = zText.find("&#x", lAt + 1))
    {
        // Skips the three characters "&#x" and reads hexadecimal digits up to the semicolon, so
        // "&#x1B;" gives 27, which is forbidden, and "&#x0A;" gives 10, which is allowed.
        const long lCode = std::strtol(zText.c_str() + lAt + 3, nullptr, 16);
        if (lCode < 0x20 && lCode != 0x09 && lCode != 0x0A && lCode != 0x0D)
            return true;
    }
    return false;
}

// Nested elements, the outermost holding a readable Settings element first.
std::string NestedFile(size_t zDepth, bool zClosed)
{
    // The text before and after the nesting takes 49 + 12 = 61 bytes. An open level adds 3 bytes
    // and a closed one 7, so 5000 open levels make 15061 bytes and 2000 closed ones 14061.
    std::string lText = "<Quillbox><Settings RecentDeviceName=\"Planted\" />";
    for (size_t i = 0; i < zDepth; ++i)
        lText += "<a>";
    // zClosed stands in the loop condition, so for an open file the loop does not run at all and
    // the root's end tag meets elements that are still open.
    for (size_t i = 0; zClosed && i < zDepth; ++i)
        lText += "</a>";
    return lText + "</Quillbox>\n";
}

TEST(SettingsSave, WritesTheDocumentExactlyAsTinyXmlPrintsIt)
{
    struct sCase
    {
        const char* mName;
        sValues mValues;
        std::string mExpected;
    };
    // In the last case the download path holds double quotes, so the attribute is delimited by
    // single quotes, and the double quotes inside are escaped all the same.
    const std::vector<sCase> lCases = {
        {"defaults", DEFAULT_VALUES,
         SettingsText("ConnectionAuto=\"true\" RecentDeviceName=\"\" RecentDeviceIP=\"\" "
                      "RecentUploadPath=\"\" RecentDownloadPath=\"\"")},
        {"typed address, earlier name kept",
         {false, "Studio Pad", "10.0.0.7", "/up", "/down"},
         SettingsText("ConnectionAuto=\"false\" RecentDeviceName=\"Studio Pad\" "
                      "RecentDeviceIP=\"10.0.0.7\" RecentUploadPath=\"/up\" "
                      "RecentDownloadPath=\"/down\"")},
        {"special characters",
         {true, "A&B <1>", "", "/it's", "/say \"hi\""},
         SettingsText("ConnectionAuto=\"true\" RecentDeviceName=\"A&amp;B &lt;1&gt;\" "
                      "RecentDeviceIP=\"\" RecentUploadPath=\"/it&apos;s\" "
                      "RecentDownloadPath='/say &quot;hi&quot;'")},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        const std::string lPath = FreshSettingsPath();
        // A longer old file must leave no tail behind.
        WriteTestFile(lPath, std::string(4096, 'x'));
        // Save is called without a Load before it, over content that is not XML: writing does not
        // depend on the old file being readable as settings.
        cSettings lSettings(lPath);
        Assign(lSettings, lCase.mValues);
        ASSERT_TRUE(lSettings.Save());
        EXPECT_EQ(ReadTestFile(lPath), lCase.mExpected);
        // The list of names must hold the settings file alone, so a helper file left behind by
        // Save would fail here.
        EXPECT_EQ(ListFolder(GetParentFolder(lPath)), std::vector<std::string>{"Settings.xml"});
    }
}

// The table's Folders First is kept in an element of its own, only when it is off: a file of
// the default is the five values alone, and a reader that knows only those reads them as ever.
TEST(SettingsSave, FoldersFirstOffIsAnElementOfItsOwn)
{
    const std::string lPath = FreshSettingsPath();
    const sValues lValues = {false, "Pad", "10.0.0.7", "/up", "/down"};
    cSettings lWriter(lPath);
    Assign(lWriter, lValues);
    lWriter.mFoldersFirst = false;
    ASSERT_TRUE(lWriter.Save());
    EXPECT_EQ(ReadTestFile(lPath),
              "<?xml version=\"1.0\" ?>\n"
              "<Quillbox>\n"
              "    <!-- Settings -->\n"
              "    <Settings ConnectionAuto=\"false\" RecentDeviceName=\"Pad\" "
              "RecentDeviceIP=\"10.0.0.7\" RecentUploadPath=\"/up\" RecentDownloadPath=\"/down\" "
              "/>\n"
              "    <View FoldersFirst=\"false\" />\n"
              "</Quillbox>\n");
    // A new object is used for reading, so the switched-off choice cannot simply be left over from
    // the writer.
    cSettings lReader(lPath);
    EXPECT_TRUE(lReader.Load());
    ExpectValues(lReader, lValues);
    EXPECT_FALSE(lReader.mFoldersFirst);

    // Back at the default, the whole element has to vanish from the file; writing it with "true"
    // would fail the search below.
    lReader.mFoldersFirst = true;
    ASSERT_TRUE(lReader.Save());
    EXPECT_EQ(ReadTestFile(lPath).find("View"), std::string::npos);
    cSettings lDefault(lPath);
    EXPECT_TRUE(lDefault.Load());
    EXPECT_TRUE(lDefault.mFoldersFirst);

    // Any case of "true" counts, as for ConnectionAuto; anything else is off.
    for (const auto& [lpText, lExpected] :
         {std::pair{"TRUE", true}, std::pair{"no", false}, std::pair{"", false}})
    {
        // The View element stands before Settings here, the other way round from what Save writes,
        // so both must be found whatever their order.
        WriteTestFile(lPath, "<Quillbox><View FoldersFirst=\"" + std::string(lpText) +
                                 "\"/><Settings RecentDeviceIP=\"1.2.3.4\"/></Quillbox>");
        cSettings lOdd(lPath);
        // Starts from the opposite of the expected value, so the result can only come from the
        // file. This also shows that an empty attribute is a value and switches the choice off.
        lOdd.mFoldersFirst = !lExpected;
        EXPECT_TRUE(lOdd.Load());
        EXPECT_EQ(lOdd.mFoldersFirst, lExpected) << lpText;
        EXPECT_EQ(lOdd.mRecentDeviceIP, "1.2.3.4");
    }
}

// The library folder and the removal after an import share an element of their own, written
// only when either is not its default: an older file, without it, loads as the defaults.
TEST(SettingsSave, ImportChoicesAreAnElementOfTheirOwn)
{
    const std::string lPath = FreshSettingsPath();
    cSettings lWriter(lPath);
    ASSERT_TRUE(lWriter.Save());
    EXPECT_EQ(ReadTestFile(lPath).find("Import"), std::string::npos);
    // Stands for an older file: a Settings element and nothing else.
    WriteTestFile(lPath, "<Quillbox><Settings RecentDeviceIP=\"1.2.3.4\"/></Quillbox>");
    cSettings lFromOld(lPath);
    EXPECT_TRUE(lFromOld.Load());
    EXPECT_EQ(lFromOld.mLibraryPath, "");
    EXPECT_FALSE(lFromOld.mRemoveImported);

    // The first turn sets only the folder, which is enough to bring the element into the file.
    // RemoveImported must then be absent from it, and appear only in the second turn.
    for (const bool lRemove : {false, true})
    {
        SCOPED_TRACE(lRemove);
        cSettings lChosen(lPath);
        // Holds multi-byte letters and an ampersand, so the path has to pass through escaping and
        // back like the other values.
        lChosen.mLibraryPath = "/home/zoë/Musique/Été & co";
        lChosen.mRemoveImported = lRemove;
        ASSERT_TRUE(lChosen.Save());
        EXPECT_NE(ReadTestFile(lPath).find("<Import LibraryPath="), std::string::npos);
        EXPECT_EQ(ReadTestFile(lPath).find("RemoveImported") != std::string::npos, lRemove);
        cSettings lReader(lPath);
        EXPECT_TRUE(lReader.Load());
        EXPECT_EQ(lReader.mLibraryPath, lChosen.mLibraryPath);
        EXPECT_EQ(lReader.mRemoveImported, lRemove);
    }
}

TEST(SettingsSave, ValuesComeBackUnchanged)
{
    // The second case has text that already looks like XML references: "&amp; literal &#x41;
    // &#65;" must come back as typed and not as "& literal A A". The third has spaces at both
    // ends, a tab and a line feed, which must be neither trimmed nor turned into spaces.
    const std::vector<sValues> lCases = {
        {false, "Pad & Co", "192.168.1.20", "/home/u/a<b>c", "/home/u/say \"x\" & 'y'"},
        {true, "Zoë's Pad", "", "/home/zoë/Musique/Été", "/data/&amp; literal &#x41; &#65;"},
        {false, " padded ", "", "/tab\there", "/line\nfeed"},
    };
    for (const sValues& lValues : lCases)
    {
        SCOPED_TRACE(lValues.mDownloadPath);
        const std::string lPath = FreshSettingsPath();
        cSettings lWriter(lPath);
        Assign(lWriter, lValues);
        ASSERT_TRUE(lWriter.Save());
        cSettings lReader(lPath);
        EXPECT_TRUE(lReader.Load());
        ExpectValues(lReader, lValues);
    }
}

// Values come from the network (device names) and the file system (folders): whatever bytes
// they hold, the saved file reads back, as valid UTF-8 that XML can hold.
TEST(SettingsSave, AnyBytesReadBackAsXmlSafeText)
{
    struct sCase
    {
        const char* mName;
        std::string mValue, mReadBack;
    };
    // The bytes EF BF BD are U+FFFD, the replacement character. A cut sequence gives one of them,
    // and FF FE gives two, one for each byte. U+FFFF is well-formed UTF-8 but no XML character, so
    // it is replaced too. The NUL case passes its length, as the string would otherwise end at the
    // NUL, and its expected literal is split so that the "b" is not read as part of the
    // hexadecimal escape.
    const std::vector<sCase> lCases = {
        {"cut multi-byte sequence at the end", "Pad \xE0", "Pad \xEF\xBF\xBD"},
        {"cut two-byte sequence at the end", "/home/u/x\xC3", "/home/u/x\xEF\xBF\xBD"},
        {"bytes that never start a sequence", "\xFF\xFE name", "\xEF\xBF\xBD\xEF\xBF\xBD name"},
        {"a lead byte before a quote", "\xE0\"x", "\xEF\xBF\xBD\"x"},
        {"NUL", std::string("a\0b", 3),
         "a\xEF\xBF\xBD"
         "b"},
        {"bell", "bell\x07", "bell\xEF\xBF\xBD"},
        {"escape sequence", "esc\x1B[1m", "esc\xEF\xBF\xBD[1m"},
        {"U+FFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBD"},
        {"tab, line feed and carriage return stay", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"valid multi-byte text stays", "Zo\xC3\xAB \xE6\x97\xA5 \xF0\x9F\x8E\xB5",
         "Zo\xC3\xAB \xE6\x97\xA5 \xF0\x9F\x8E\xB5"},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        const std::string lPath = FreshSettingsPath();
        cSettings lWriter(lPath);
        // The value is put in both the second and the last attribute. A cut sequence that
        // swallowed the quote after it would also damage the plain address or upload path next to
        // it, and these are checked below.
        Assign(lWriter, {false, lCase.mValue, "10.0.0.3", "/up", lCase.mValue});
        ASSERT_TRUE(lWriter.Save());
        EXPECT_FALSE(HoldsForbiddenReference(ReadTestFile(lPath)));
        cSettings lReader(lPath);
        EXPECT_TRUE(lReader.Load());
        ExpectValues(lReader, {false, lCase.mReadBack, "10.0.0.3", "/up", lCase.mReadBack});
    }
}

TEST(SettingsLoad, OddFilesNeverStopTheProgram)
{
    // The expected result and the expected values are separate columns because they are
    // independent: Load may return true and still have found nothing to take over.
    struct sCase
    {
        const char* mName;
        std::string mContent;
        bool mExpectedResult;
        sValues mExpected;
    };
    const std::string lAll = "ConnectionAuto=\"true\" RecentDeviceName=\"New Pad\" "
                             "RecentDeviceIP=\"10.0.0.9\" RecentUploadPath=\"/u2\" "
                             "RecentDownloadPath=\"/d2\"";
    const sValues lAllValues = {true, "New Pad", "10.0.0.9", "/u2", "/d2"};
    // A file cut before the root's end tag contributes nothing, even though its Settings element
    // is complete. The name of the root does not matter, attributes of other elements are ignored,
    // and the first Settings element wins. An attribute that is missing leaves its value alone,
    // while one that is present but empty replaces it.
    const std::vector<sCase> lCases = {
        {"empty", "", true, HELD_VALUES},
        {"not XML", "just some words", true, HELD_VALUES},
        {"binary", std::string("\0\x01\xff<\x02", 5), true, HELD_VALUES},
        {"cut inside an attribute",
         "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings ConnectionAuto=\"true\" Rec", true,
         HELD_VALUES},
        {"cut before the end tag",
         "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings " + lAll + " />\n", true,
         HELD_VALUES},
        {"declaration only", "<?xml version=\"1.0\" ?>\n", false, HELD_VALUES},
        {"root without Settings", "<Quillbox><Other ConnectionAuto=\"true\" /></Quillbox>", true,
         HELD_VALUES},
        {"root of another name", "<Elsewhere><Settings " + lAll + " /></Elsewhere>", true,
         lAllValues},
        {"Settings after other nodes",
         "<Quillbox><!-- x --><Other RecentDeviceName=\"No\" />text<Settings " + lAll +
             " /></Quillbox>",
         true, lAllValues},
        {"first of two Settings",
         "<Quillbox><Settings " + lAll + " /><Settings RecentDeviceName=\"Second\" /></Quillbox>",
         true, lAllValues},
        {"only ConnectionAuto=\"False\"",
         SettingsElementFile("ConnectionAuto=\"False\""),
         true,
         {false, "Old Pad", "10.0.0.1", "/home/u/Up", "/home/u/Down"}},
        {"empty strings are values too",
         SettingsElementFile("RecentDeviceName=\"\" RecentUploadPath=\"\""),
         true,
         {false, "", "10.0.0.1", "", "/home/u/Down"}},
        {"escaped values",
         SettingsElementFile("RecentDownloadPath='/a &amp; b &lt;c&gt; \"q\"'"),
         true,
         {false, "Old Pad", "10.0.0.1", "/home/u/Up", "/a & b <c> \"q\""}},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        const std::string lPath = FreshSettingsPath();
        WriteTestFile(lPath, lCase.mContent);
        cSettings lSettings(lPath);
        // Done before Load, so that values the file does not mention can be told from values reset
        // to the default.
        Assign(lSettings, HELD_VALUES);
        EXPECT_EQ(lSettings.Load(), lCase.mExpectedResult);
        ExpectValues(lSettings, lCase.mExpected);
    }
}

TEST(SettingsLoad, NothingToReadLeavesTheValues)
{
    const std::string lFolder = MakeScratchFolder("settings");
    const std::string lMissing = lFolder + "/Settings.xml";
    const std::string lAFolder = lFolder + "/Folder.xml";
    ASSERT_TRUE(CreateLocalFolder(lAFolder));
    for (const std::string& lPath : {lMissing, lAFolder})
    {
        SCOPED_TRACE(lPath);
        cSettings lSettings(lPath);
        // Checked before Load as well: constructing the object alone gives the defaults.
        ExpectValues(lSettings, DEFAULT_VALUES);
        EXPECT_FALSE(lSettings.Load());
        ExpectValues(lSettings, DEFAULT_VALUES);
        // The second round starts from other values, so it shows that a failed Load leaves the
        // fields alone rather than setting them to the defaults.
        Assign(lSettings, HELD_VALUES);
        EXPECT_FALSE(lSettings.Load());
        ExpectValues(lSettings, HELD_VALUES);
    }
}

// Whatever stands at the path and cannot be read is refused without waiting on it, keeps the
// values, and is still there, unchanged, after the save at the end of the run.
TEST(SettingsLoad, WhatCannotBeReadIsLeftAsItIsAtExit)
{
    struct sCase
    {
        const char* mName;
        // Builds whatever is to stand at zPath. An ASSERT inside such a function leaves only that
        // function, so the test body goes on after it with the failure recorded.
        std::function<void(const std::string& zFolder, const std::string& zPath)> mMake;
    };
    // "Planted" does not occur in HELD_VALUES, so a name taken from a file that should have been
    // refused shows up in the comparison.
    const std::string lReadable = SettingsElementFile("RecentDeviceName=\"Planted\"");
    // The two nested files of 15061 and 14061 bytes stay within the size, so it is their depth
    // that must get them refused. The last one is the reverse: its XML is well formed and shallow,
    // and only the 20480 spaces after it make it too large.
    std::vector<sCase> lCases = {
        {"a FIFO", [](const std::string&, const std::string& zPath)
         { ASSERT_EQ(mkfifo(zPath.c_str(), 0600), 0); }},
        {"a link to a FIFO",
         [](const std::string& zFolder, const std::string& zPath)
         {
             ASSERT_EQ(mkfifo((zFolder + "/fifo").c_str(), 0600), 0);
             ASSERT_EQ(symlink("fifo", zPath.c_str()), 0);
         }},
        {"a link to nothing", [](const std::string&, const std::string& zPath)
         { ASSERT_EQ(symlink("missing.xml", zPath.c_str()), 0); }},
        {"100000 nested elements", [](const std::string&, const std::string& zPath)
         { WriteTestFile(zPath, NestedFile(100000, true)); }},
        {"5000 open elements within the size", [](const std::string&, const std::string& zPath)
         { WriteTestFile(zPath, NestedFile(5000, false)); }},
        {"2000 closed elements within the size", [](const std::string&, const std::string& zPath)
         { WriteTestFile(zPath, NestedFile(2000, true)); }},
        {"a readable file past the size", [&lReadable](const std::string&, const std::string& zPath)
         { WriteTestFile(zPath, lReadable + std::string(20 * 1024, ' ')); }},
    };
    // Giving a file to another user takes the superuser, while a missing read permission stops
    // only other users. A run therefore covers one of these two cases, depending on who starts it.
    if (geteuid() == 0)
        lCases.push_back({"a link to a stranger's file",
                          [&lReadable](const std::string& zFolder, const std::string& zPath)
                          {
                              const std::string lTheirs = zFolder + "/theirs.xml";
                              WriteTestFile(lTheirs, lReadable);
                              ASSERT_EQ(chown(lTheirs.c_str(), OTHER_USER, OTHER_USER), 0);
                              ASSERT_EQ(symlink("theirs.xml", zPath.c_str()), 0);
                          }});
    else // permissions do not bind the superuser
        lCases.push_back({"a file without read permission",
                          [&lReadable](const std::string&, const std::string& zPath)
                          {
                              WriteTestFile(zPath, lReadable);
                              ASSERT_EQ(chmod(zPath.c_str(), 0200), 0);
                          }});
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        const std::string lFolder = MakeScratchFolder("settings");
        const std::string lPath = lFolder + "/Settings.xml";
        lCase.mMake(lFolder, lPath);
        // Taken before the object exists, so a change made by Load would be found as well as one
        // made by Save.
        const std::string lBefore = DescribePath(lPath);
        const std::vector<std::string> lNamesBefore = ListFolder(lFolder);
        cSettings lSettings(lPath);
        Assign(lSettings, HELD_VALUES);
        bool lLoaded = true;
        EXPECT_TRUE(LoadWithoutHanging(lSettings, lLoaded)) << "Load waited on the file";
        EXPECT_FALSE(lLoaded);
        ExpectValues(lSettings, HELD_VALUES);
        // The same object must refuse to save after the refused load; otherwise the values in
        // memory would replace content that was never read.
        EXPECT_FALSE(lSettings.Save());
        EXPECT_EQ(DescribePath(lPath), lBefore);
        // Also catches new neighbours, such as a helper file or the "missing.xml" a dangling link
        // points at.
        EXPECT_EQ(ListFolder(lFolder), lNamesBefore);
    }
}

TEST(SettingsLoad, ConnectionAutoIsTrueOnlyForTrueInAnyCase)
{
    // The entries with a trailing space, an extra letter and a missing letter show that the whole
    // text is compared, not just its beginning.
    const std::vector<std::pair<std::string, bool>> lCases = {
        {"true", true},   {"TRUE", true},   {"True", true}, {"tRuE", true},
        {"false", false}, {"1", false},     {"yes", false}, {"", false},
        {"true ", false}, {"truex", false}, {"tru", false},
    };
    // Each text is loaded over both starting values, 11 times 2 runs in all, so a Load that left
    // the flag alone would fail in one of the two.
    for (const auto& [lText, lExpected] : lCases)
        for (const bool lBefore : {true, false})
        {
            SCOPED_TRACE("\"" + lText + "\" after " + (lBefore ? "true" : "false"));
            const std::string lPath = FreshSettingsPath();
            WriteTestFile(lPath, SettingsElementFile("ConnectionAuto=\"" + lText + "\""));
            cSettings lSettings(lPath);
            lSettings.mConnectionAuto = lBefore;
            EXPECT_TRUE(lSettings.Load());
            EXPECT_EQ(lSettings.mConnectionAuto, lExpected);
        }
}

// Starts each test with a saved file of HELD_VALUES and a second object, mNew, with other values
// for the same path. mNew has not loaded anything, so when its Save refuses, that cannot be the
// result of an earlier failed Load.
class SettingsReplace : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        mFolder = MakeScratchFolder("settings");
        mPath = mFolder + "/Settings.xml";
        cSettings lOld(mPath);
        Assign(lOld, HELD_VALUES);
        ASSERT_TRUE(lOld.Save());
        // Kept as raw bytes, so the later comparison does not depend on Load.
        mOldBytes = ReadTestFile(mPath);
        Assign(mNew, {true, "New Pad", "10.0.0.2", "/new/up", "/new/down"});
        mNew.mFilePath = mPath;
    }

    // Checks both halves of an all-or-nothing replacement: the old content is intact, and no
    // half-written file lies beside it.
    void ExpectOldFileAlone()
    {
        EXPECT_EQ(ReadTestFile(mPath), mOldBytes);
        EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"Settings.xml"});
    }

    std::string mFolder, mPath, mOldBytes;
    // Built with an empty path because the folder is known only once SetUp runs, which then fills
    // in mFilePath.
    cSettings mNew{""};
};

TEST_F(SettingsReplace, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    bool lSaved = true;
    {
        // The first three lines of the document take 23 + 11 + 22 = 56 bytes, so a limit of 64
        // falls at the start of the Settings element. The limit lives only in this block, so the
        // checks after it run without it.
        cFileSizeLimit lLimit(64);
        lSaved = mNew.Save();
    }
    EXPECT_FALSE(lSaved);
    ExpectOldFileAlone();
}

TEST_F(SettingsReplace, AFolderNotWritableLeavesTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    // Without write permission no name can be added to the folder, but the settings file itself
    // stays writable. A Save that fell back to overwriting it in place would succeed and be caught
    // here.
    ASSERT_EQ(chmod(mFolder.c_str(), 0500), 0);
    const bool lSaved = mNew.Save();
    // Restored before the checks, so the folder can be used and cleaned up whatever they find.
    chmod(mFolder.c_str(), 0700);
    EXPECT_FALSE(lSaved);
    ExpectOldFileAlone();
}

TEST_F(SettingsReplace, AFolderInThePlaceOfTheFileStays)
{
    cSettings lSettings(mFolder + "/Taken");
    ASSERT_TRUE(CreateLocalFolder(lSettings.mFilePath));
    EXPECT_FALSE(lSettings.Save());
    EXPECT_TRUE(IsLocalFolder(lSettings.mFilePath));
    // The extra parentheses keep the comma in the braces from being taken for another macro
    // argument.
    EXPECT_EQ(ListFolder(mFolder), (std::vector<std::string>{"Settings.xml", "Taken"}));
}

TEST_F(SettingsReplace, AValueTooLongToReadBackLeavesTheOldFile)
{
    // A value of 20481 characters by itself passes the size that Load refuses, so Save has to
    // refuse as well, or the next start could not read its own file.
    mNew.mRecentDownloadPath = "/" + std::string(20 * 1024, 'd');
    EXPECT_FALSE(mNew.Save());
    ExpectOldFileAlone();
}

// Only a regular file is replaced, and through a link only a file of this user's.
TEST_F(SettingsReplace, NothingButAFileOfOursIsReplaced)
{
    struct sCase
    {
        const char* mName;
        std::function<void(const std::string& zPath)> mMake;
    };
    // A local copy that the functions below can capture by reference, without capturing the
    // fixture itself.
    const std::string lFolder = mFolder;
    std::vector<sCase> lCases = {
        {"a FIFO", [](const std::string& zPath) { ASSERT_EQ(mkfifo(zPath.c_str(), 0600), 0); }},
        {"a link to a FIFO",
         [&lFolder](const std::string& zPath)
         {
             ASSERT_EQ(mkfifo((lFolder + "/fifo").c_str(), 0600), 0);
             ASSERT_EQ(symlink("fifo", zPath.c_str()), 0);
         }},
        {"a link to a folder",
         [&lFolder](const std::string& zPath)
         {
             ASSERT_TRUE(CreateLocalFolder(lFolder + "/folder"));
             ASSERT_EQ(symlink("folder", zPath.c_str()), 0);
         }},
        {"a link to nothing",
         [](const std::string& zPath) { ASSERT_EQ(symlink("missing.xml", zPath.c_str()), 0); }},
    };
    if (geteuid() == 0) // only the superuser can give a file away
        lCases.push_back({"a link to a stranger's file", [&lFolder](const std::string& zPath)
                          {
                              const std::string lTheirs = lFolder + "/theirs.xml";
                              WriteTestFile(lTheirs, "theirs");
                              ASSERT_EQ(chown(lTheirs.c_str(), OTHER_USER, OTHER_USER), 0);
                              ASSERT_EQ(symlink("theirs.xml", zPath.c_str()), 0);
                          }});
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        // All cases share the fixture's folder, so it is emptied first: of the file from SetUp in
        // the first turn, and of the previous case's link and target after that.
        for (const std::string& lName : ListFolder(mFolder))
            ASSERT_TRUE(DeleteLocalPath(mFolder + "/" + lName));
        lCase.mMake(mPath);
        const std::string lBefore = DescribePath(mPath);
        const std::vector<std::string> lNamesBefore = ListFolder(mFolder);
        EXPECT_FALSE(mNew.Save());
        EXPECT_EQ(DescribePath(mPath), lBefore);
        EXPECT_EQ(ListFolder(mFolder), lNamesBefore);
    }
}

TEST_F(SettingsReplace, ALinkedFileOfOursIsReadAndWrittenThroughTheLink)
{
    const std::string lLink = mFolder + "/Linked.xml";
    ASSERT_EQ(symlink(mPath.c_str(), lLink.c_str()), 0);
    cSettings lThroughLink(lLink);
    EXPECT_TRUE(lThroughLink.Load());
    ExpectValues(lThroughLink, HELD_VALUES);
    Assign(lThroughLink, {true, "New Pad", "10.0.0.2", "/new/up", "/new/down"});
    ASSERT_TRUE(lThroughLink.Save());
    struct stat lInfo;
    ASSERT_EQ(lstat(lLink.c_str(), &lInfo), 0);
    // The link must still be a link: the new content belongs in the file it points at, not in its
    // place.
    EXPECT_TRUE(S_ISLNK(lInfo.st_mode));
    // Reads by the real path, which shows that the target itself was changed.
    cSettings lReader(mPath);
    lReader.Load();
    EXPECT_EQ(lReader.mRecentDeviceName, "New Pad");
}

TEST(SettingsGet, OneObjectInTheDocumentsFolderLoadedOnFirstUse)
{
    const std::string lPath = GetAppDocumentsFolder() + "/Settings.xml";
    // Must be written before the first call of Get in this process, because only that call loads.
    // A test calling Get earlier in the same run would make the values below fail.
    WriteTestFile(lPath,
                  SettingsElementFile("ConnectionAuto=\"false\" RecentDeviceIP=\"10.0.0.7\""));
    cSettings& lSettings = cSettings::Get();
    EXPECT_EQ(&lSettings, &cSettings::Get());
    EXPECT_EQ(lSettings.mFilePath, lPath);
    // The name and the two folders are not in the file, so they are expected to be at their
    // defaults.
    ExpectValues(lSettings, {false, "", "10.0.0.7", "", ""});
    // Later calls do not read the file again.
    WriteTestFile(lPath, SettingsElementFile("RecentDeviceIP=\"10.0.0.8\""));
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "10.0.0.7");
}
} // namespace
