#include "settings/Settings.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
struct sValues
{
    bool mConnectionAuto;
    std::string mDeviceName, mDeviceIP, mUploadPath, mDownloadPath;
};

void Assign(cSettings& zrSettings, const sValues& zrValues)
{
    zrSettings.mConnectionAuto = zrValues.mConnectionAuto;
    zrSettings.mRecentDeviceName = zrValues.mDeviceName;
    zrSettings.mRecentDeviceIP = zrValues.mDeviceIP;
    zrSettings.mRecentUploadPath = zrValues.mUploadPath;
    zrSettings.mRecentDownloadPath = zrValues.mDownloadPath;
}

void ExpectValues(const cSettings& zrSettings, const sValues& zrValues)
{
    EXPECT_EQ(zrSettings.mConnectionAuto, zrValues.mConnectionAuto);
    EXPECT_EQ(zrSettings.mRecentDeviceName, zrValues.mDeviceName);
    EXPECT_EQ(zrSettings.mRecentDeviceIP, zrValues.mDeviceIP);
    EXPECT_EQ(zrSettings.mRecentUploadPath, zrValues.mUploadPath);
    EXPECT_EQ(zrSettings.mRecentDownloadPath, zrValues.mDownloadPath);
}

std::string FreshSettingsPath()
{
    return MakeScratchFolder("settings") + "/Settings.xml";
}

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

std::string SettingsElementFile(const std::string& zAttributes)
{
    return "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings " + zAttributes +
           " />\n</Quillbox>\n";
}

const sValues DEFAULT_VALUES = {true, "", "", "", ""};
const sValues HELD_VALUES = {false, "Old Pad", "10.0.0.1", "/home/u/Up", "/home/u/Down"};

TEST(SettingsSave, WritesTheDocumentExactlyAsTinyXmlPrintsIt)
{
    struct sCase
    {
        const char* mName;
        sValues mValues;
        std::string mExpected;
    };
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
        cSettings lSettings(lPath);
        Assign(lSettings, lCase.mValues);
        ASSERT_TRUE(lSettings.Save());
        EXPECT_EQ(ReadTestFile(lPath), lCase.mExpected);
        EXPECT_EQ(ListFolder(GetParentFolder(lPath)), std::vector<std::string>{"Settings.xml"});
    }
}

TEST(SettingsSave, ValuesComeBackUnchanged)
{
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

TEST(SettingsLoad, OddFilesNeverStopTheProgram)
{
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
        ExpectValues(lSettings, DEFAULT_VALUES);
        EXPECT_FALSE(lSettings.Load());
        ExpectValues(lSettings, DEFAULT_VALUES);
        Assign(lSettings, HELD_VALUES);
        EXPECT_FALSE(lSettings.Load());
        ExpectValues(lSettings, HELD_VALUES);
    }
}

TEST(SettingsLoad, ConnectionAutoIsTrueOnlyForTrueInAnyCase)
{
    const std::vector<std::pair<std::string, bool>> lCases = {
        {"true", true},   {"TRUE", true},   {"True", true}, {"tRuE", true},
        {"false", false}, {"1", false},     {"yes", false}, {"", false},
        {"true ", false}, {"truex", false}, {"tru", false},
    };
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
        mOldBytes = ReadTestFile(mPath);
        Assign(mNew, {true, "New Pad", "10.0.0.2", "/new/up", "/new/down"});
        mNew.mFilePath = mPath;
    }

    void ExpectOldFileAlone()
    {
        EXPECT_EQ(ReadTestFile(mPath), mOldBytes);
        EXPECT_EQ(ListFolder(mFolder), std::vector<std::string>{"Settings.xml"});
    }

    std::string mFolder, mPath, mOldBytes;
    cSettings mNew{""};
};

TEST_F(SettingsReplace, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    bool lSaved = true;
    {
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
    ASSERT_EQ(chmod(mFolder.c_str(), 0500), 0);
    const bool lSaved = mNew.Save();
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
    EXPECT_EQ(ListFolder(mFolder), (std::vector<std::string>{"Settings.xml", "Taken"}));
}

TEST_F(SettingsReplace, ALinkedFileIsWrittenThroughTheLink)
{
    const std::string lLink = mFolder + "/Linked.xml";
    ASSERT_EQ(symlink(mPath.c_str(), lLink.c_str()), 0);
    mNew.mFilePath = lLink;
    ASSERT_TRUE(mNew.Save());
    struct stat lInfo;
    ASSERT_EQ(lstat(lLink.c_str(), &lInfo), 0);
    EXPECT_TRUE(S_ISLNK(lInfo.st_mode));
    cSettings lReader(mPath);
    lReader.Load();
    EXPECT_EQ(lReader.mRecentDeviceName, "New Pad");
}

TEST(SettingsGet, OneObjectInTheDocumentsFolderLoadedOnFirstUse)
{
    const std::string lPath = GetAppDocumentsFolder() + "/Settings.xml";
    WriteTestFile(lPath,
                  SettingsElementFile("ConnectionAuto=\"false\" RecentDeviceIP=\"10.0.0.7\""));
    cSettings& lSettings = cSettings::Get();
    EXPECT_EQ(&lSettings, &cSettings::Get());
    EXPECT_EQ(lSettings.mFilePath, lPath);
    ExpectValues(lSettings, {false, "", "10.0.0.7", "", ""});
    // Later calls do not read the file again.
    WriteTestFile(lPath, SettingsElementFile("RecentDeviceIP=\"10.0.0.8\""));
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "10.0.0.7");
}
} // namespace
