// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/UploadFile.h"

#include "SoundFixtures.h"
#include "local/AppFolders.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Checks which name a file is uploaded under, which path is sent and when a temporary copy is
// made. The tests write real files into scratch folders, run cUploadFile::PrepareForUpload on them
// and inspect its public fields. The content kind decides how a source is written: text as plain
// bytes, the other two as real sound files in the matching container, which are expected to come
// out as a temporary .wav copy.
enum eContent
{
    CONTENT_TEXT,
    CONTENT_WAV,
    CONTENT_AIFF,
};

TEST(UploadName, NamesAreAsciiCutAfterTransliterationAndKeepTheExtension)
{
    struct sCase
    {
        std::string mFileName;
        eContent mContent;
        std::string mExpected;
    };
    // The limit of 24 characters applies to the base alone: the 30 characters before ".txt" are
    // cut after "x", while a long extension stays whole. A leading dot starts no extension, so
    // ".hidden" gains a closing dot just as "README" does. Audio extensions in any case become
    // ".wav"; others keep their spelling.
    const std::vector<sCase> lCases = {
        {"notes.txt", CONTENT_TEXT, "notes.txt"},
        {"README", CONTENT_TEXT, "README."},
        {".hidden", CONTENT_TEXT, ".hidden."},
        {".profile.txt", CONTENT_TEXT, ".profile.txt"},
        {"Mix.TXT", CONTENT_TEXT, "Mix.TXT"},
        {"Take.AIF", CONTENT_AIFF, "Take.wav"},
        {"LOUD.WaV", CONTENT_WAV, "LOUD.wav"},
        {"abcdefghijklmnopqrstuvwxyz1234.txt", CONTENT_TEXT, "abcdefghijklmnopqrstuvwx.txt"},
        {"abcdefghijklmnopqrstuvwxyz1234.aiff", CONTENT_AIFF, "abcdefghijklmnopqrstuvwx.wav"},
        {"exactly24characterslong.txt", CONTENT_TEXT, "exactly24characterslong.txt"},
        // Thirteen letters that become two each: 26 characters, cut to 24.
        {"ßßßßßßßßßßßßß.txt", CONTENT_TEXT, "ssssssssssssssssssssssss.txt"},
        {"Œuvre Nº 5 Ær.aifc", CONTENT_AIFF, "OEuvre N! 5 AEr.wav"},
        {"Cafe\xcc\x81 Ümlaut.Doc", CONTENT_TEXT, "Cafe Umlaut.Doc"},
        {"clip.ünknown", CONTENT_TEXT, "clip.unknown"},
        {"a.extension-longer-than-twenty-four", CONTENT_TEXT,
         "a.extension-longer-than-twenty-four"},
        {"song.tar.gz", CONTENT_TEXT, "song.tar.gz"},
    };
    const std::string lFolder = MakeScratchFolder("names");
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mFileName);
        const std::string lSource = lFolder + "/" + lCase.mFileName;
        if (lCase.mContent == CONTENT_TEXT)
            WriteTestFile(lSource, "plain bytes");
        else
            ASSERT_TRUE(WriteShortSound(lSource, lCase.mContent == CONTENT_WAV ? SF_FORMAT_WAV
                                                                               : SF_FORMAT_AIFF));
        cUploadFile lFile(lSource);
        ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
        EXPECT_EQ(lFile.mUploadName, lCase.mExpected);
        EXPECT_EQ(lFile.mIsTempFile, lCase.mContent != CONTENT_TEXT);
        if (lCase.mContent != CONTENT_TEXT)
        {
            // The copy keeps the source's own UTF-8 base name.
            const std::string lBase = lCase.mFileName.substr(0, lCase.mFileName.rfind('.'));
            // Only the upload name is made ASCII. The copy of "Œuvre Nº 5 Ær.aifc" is "Œuvre Nº 5
            // Ær.wav" on disk but goes out as "OEuvre N! 5 AEr.wav".
            EXPECT_EQ(lFile.mSendPath, GetAppTempFolder() + "/" + lBase + ".wav");
        }
    }
}

TEST(UploadName, OtherFilesAreSentUnchangedWhateverTheyHold)
{
    const std::string lFolder = MakeScratchFolder("passthrough");
    const std::string lText = lFolder + "/notes.txt";
    WriteTestFile(lText, "twelve bytes");
    // Audio behind a foreign extension is not looked at either.
    const std::string lHidden = lFolder + "/sound.bin";
    // A valid WAV sound, so only its .bin extension can keep it from being converted.
    ASSERT_TRUE(WriteShortSound(lHidden, SF_FORMAT_WAV));
    const std::string lGarbage = lFolder + "/garbage.mp3";
    WriteTestFile(lGarbage, std::string(1000, '\xff'));
    for (const std::string& lSource : {lText, lHidden, lGarbage})
    {
        SCOPED_TRACE(lSource);
        const std::string lBytes = ReadTestFile(lSource);
        // Taken before the upload object exists, so that a stray copy left in the temp folder
        // shows up in the comparison at the end.
        const std::vector<std::string> lTempBefore = ListFolder(GetAppTempFolder());
        {
            // Lives in a block of its own so that its destructor has run before the source and the
            // temp folder are checked below.
            cUploadFile lFile(lSource);
            ASSERT_TRUE(lFile.PrepareForUpload());
            EXPECT_EQ(lFile.mSendPath, lSource);
            EXPECT_EQ(lFile.mErrorText, "");
            EXPECT_FALSE(lFile.mIsTempFile);
            EXPECT_EQ(lFile.mFileSize, lBytes.size());
            // With no temporary copy made, this call must leave the send path alone; the source is
            // read again afterwards to prove it was not deleted.
            lFile.RemoveTempFile();
            EXPECT_EQ(lFile.mSendPath, lSource);
        }
        EXPECT_EQ(ReadTestFile(lSource), lBytes);
        EXPECT_EQ(ListFolder(GetAppTempFolder()), lTempBefore);
    }
}

TEST(UploadName, OnlyTheFourLoweredAudioExtensionsAreConverted)
{
    for (const char* lpExtension : {"wav", "aif", "aiff", "aifc"})
        EXPECT_TRUE(cUploadFile::IsAudioExtension(lpExtension)) << lpExtension;
    // The match is exact: upper case, a trailing space, a longer word, a mere prefix and the empty
    // string all fail. A name such as "LOUD.WaV" is still converted in the first test, so callers
    // pass the extension in lower case.
    for (const char* lpExtension : {"WAV", "Aif", "wave", "aif ", "mp3", "flac", "", "wa"})
        EXPECT_FALSE(cUploadFile::IsAudioExtension(lpExtension)) << lpExtension;
}
} // namespace
