// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/UploadFile.h"

#include "SoundFixtures.h"
#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Full-scale values that every integer width holds exactly: -1, -0.5, 0, 0.25 and 0.5.
const std::vector<int32_t> PATTERN_SOURCE = {std::numeric_limits<int32_t>::min(), -0x40000000, 0,
                                             0x20000000, 0x40000000};
// Same values in the same order as PATTERN_SOURCE, so one PATTERN_EXPECTED serves integer and
// float sources alike.
const std::vector<float> PATTERN_FLOAT_SOURCE = {-1.0f, -0.5f, 0.0f, 0.25f, 0.5f};
// The same values times 32767, truncated toward zero.
const std::vector<int16_t> PATTERN_EXPECTED = {-32767, -16383, 0, 8191, 16383};
// Not a whole number of conversion blocks.
const int PATTERN_FRAMES = 10007;

// Each channel walks the pattern from its own start, so swapped channels show.
template <typename tSample>
std::vector<tSample> MakeInterleaved(const std::vector<tSample>& zPattern, int zChannels,
                                     int zFrames)
{
    // Channel 1 starts two values after channel 0: a stereo file from PATTERN_EXPECTED begins
    // -32767, 0, then -16383, 8191. The expected output is built by this same function, so a lost,
    // doubled or shifted sample breaks the comparison.
    std::vector<tSample> lSamples;
    for (int lFrame = 0; lFrame < zFrames; ++lFrame)
        for (int lChannel = 0; lChannel < zChannels; ++lChannel)
            lSamples.push_back(
                zPattern[static_cast<size_t>(lFrame + 2 * lChannel) % zPattern.size()]);
    return lSamples;
}

// Where a converted copy is expected. The tests share this folder, and a name already taken there
// makes the conversion choose another one, so a test that leaves a file behind can change the
// paths a later test sees.
std::string TempPath(const std::string& zName)
{
    return GetAppTempFolder() + "/" + zName;
}

TEST(Conversion, EveryReadableFormatBecomes16BitWavFrameForFrame)
{
    // Rates up to 48000 are kept as they are; higher ones are resampled (ResamplingTest).
    struct sCase
    {
        const char* mFileName;
        int mFormat;
        int mChannels;
        int mRate;
    };
    // The last row has WAV content under an AIFF name and must convert as well, so the name cannot
    // be what decides how a source is read. Base names must differ between rows, since the copies
    // go to one folder under the base name plus ".wav".
    const std::vector<sCase> lCases = {
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100},
        {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 48000},
        {"pcm8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 22050},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100},
        {"mono.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000},
        {"Studio.AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 2, 48000},
        {"little.aifc", SF_FORMAT_AIFF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE, 2, 32000},
        {"floating.aifc", SF_FORMAT_AIFF | SF_FORMAT_FLOAT, 1, 44100},
        {"really-a-wav.aif", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100},
    };
    const std::string lFolder = MakeScratchFolder("formats");
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mFileName);
        const std::string lSource = lFolder + "/" + lCase.mFileName;
        // The submask leaves just the sample encoding, without container and byte order, so the
        // WAV and the AIFF float rows both take the float writer.
        if ((lCase.mFormat & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT)
            ASSERT_TRUE(WriteFloatSound(
                lSource, lCase.mFormat, lCase.mChannels, lCase.mRate,
                MakeInterleaved(PATTERN_FLOAT_SOURCE, lCase.mChannels, PATTERN_FRAMES)));
        else
            ASSERT_TRUE(
                WriteIntSound(lSource, lCase.mFormat, lCase.mChannels, lCase.mRate,
                              MakeInterleaved(PATTERN_SOURCE, lCase.mChannels, PATTERN_FRAMES)));
        // The part between the folder's slash and the last dot: "/pcm16.wav" after the folder
        // gives "pcm16", and "really-a-wav.aif" gives "really-a-wav".
        const std::string lBase =
            lSource.substr(lFolder.size() + 1, lSource.rfind('.') - lFolder.size() - 1);
        // Checks the fixture, not the conversion: an IFF file opens with "FORM" and a four-byte
        // size, so the form type stands at offset 8. A plain AIFF there would leave the AIFC case
        // untested.
        if (lSource.substr(lSource.size() - 5) == ".aifc")
        {
            ASSERT_EQ(ReadTestFile(lSource).substr(8, 4), "AIFC");
        }

        cUploadFile lFile(lSource);
        ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
        EXPECT_EQ(lFile.mErrorText, "");
        // A source that is already 16-bit WAV gets a copy too, so the file sent is a temporary one
        // in each of these rows.
        EXPECT_TRUE(lFile.mIsTempFile);
        EXPECT_EQ(lFile.mSendPath, TempPath(lBase + ".wav"));
        EXPECT_EQ(lFile.mUploadName, lBase + ".wav");
        // The size must be that of the copy: a 24-bit or float source is larger than the 16-bit
        // file that is sent.
        EXPECT_EQ(lFile.mFileSize, GetLocalFileSize(lFile.mSendPath));

        sSoundContent lOutput;
        ASSERT_TRUE(ReadSound(lFile.mSendPath, lOutput));
        EXPECT_EQ(lOutput.mInfo.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(lOutput.mInfo.samplerate, lCase.mRate);
        EXPECT_EQ(lOutput.mInfo.channels, lCase.mChannels);
        EXPECT_EQ(lOutput.mInfo.frames, PATTERN_FRAMES);
        // Compared sample by sample, with no tolerance. 0.25 times 32767 is 8191.75 and must come
        // out as 8191, so rounding to nearest would fail here, and so would added dither.
        EXPECT_EQ(lOutput.mSamples,
                  MakeInterleaved(PATTERN_EXPECTED, lCase.mChannels, PATTERN_FRAMES));
        lFile.RemoveTempFile();
        EXPECT_FALSE(PathExists(TempPath(lBase + ".wav")));
    }
}

TEST(Conversion, FloatValuesAreScaledTruncatedAndClipped)
{
    const float lNan = std::numeric_limits<float>::quiet_NaN();
    const float lInfinity = std::numeric_limits<float>::infinity();
    // The scale is 32767 on both sides but the clip limits are those of int16_t: -1.0 gives
    // -32767, while -1.5 gives -49150.5 and is clipped to -32768. 0.99999 gives 32766.67,
    // truncated to 32766. NaN has no order and no integer value, so it needs a result of its own,
    // 0.
    const std::vector<std::pair<float, int16_t>> lCases = {
        {1.0f, 32767},      {-1.0f, -32767},      {0.5f, 16383},     {-0.5f, -16383},
        {0.0f, 0},          {1e-9f, 0},           {0.99999f, 32766}, {-0.99999f, -32766},
        {1.5f, 32767},      {-1.5f, -32768},      {100.0f, 32767},   {-100.0f, -32768},
        {lInfinity, 32767}, {-lInfinity, -32768}, {lNan, 0},
    };
    std::vector<float> lSamples;
    std::vector<int16_t> lExpected;
    // Three rounds, so each value passes through both the eight-wide path and the tail.
    for (int lRound = 0; lRound < 3; ++lRound)
        for (const auto& [lValue, lShort] : lCases)
        {
            lSamples.push_back(lValue);
            lExpected.push_back(lShort);
        }
    const std::string lSource = MakeScratchFolder("float") + "/levels.wav";
    // Mono at 48000, a rate that is kept, so no resampling filter alters the values and sample n
    // of the output belongs to lExpected[n].
    ASSERT_TRUE(WriteFloatSound(lSource, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 48000, lSamples));
    cUploadFile lFile(lSource);
    ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
    sSoundContent lOutput;
    ASSERT_TRUE(ReadSound(lFile.mSendPath, lOutput));
    EXPECT_EQ(lOutput.mSamples, lExpected);
}

TEST(Conversion, FilesThatCannotBeConvertedAreRefusedAndLeaveNothing)
{
    const std::string lFolder = MakeScratchFolder("refused");
    const std::string lCutSource = lFolder + "/whole.wav";
    // One path serves to make both sounds, since just their bytes are wanted, to be cut below. It
    // is removed again before the cases run.
    ASSERT_TRUE(WriteShortSound(lCutSource, SF_FORMAT_WAV));
    const std::string lWhole = ReadTestFile(lCutSource);
    ASSERT_TRUE(WriteShortSound(lCutSource, SF_FORMAT_AIFF));
    const std::string lWholeAiff = ReadTestFile(lCutSource);
    ASSERT_EQ(unlink(lCutSource.c_str()), 0);

    struct sCase
    {
        const char* mFileName;
        std::string mBytes;  // none: the file is not made
        const char* mBefore; // the text is mBefore + path + mAfter
        const char* mAfter;
    };
    // Failures to open carry the system's error text, the others quote the path. A plain PCM WAV
    // header is 44 bytes long, so the first 30 bytes end inside it: the file starts like a sound
    // but cannot be opened as one.
    std::vector<sCase> lCases = {
        {"absent.wav", "", "Couldn't open ", ": No such file or directory"},
        {"empty.wav", "", "'", "' is empty"},
        {"words.wav", "This is a text file, not a sound.\n", "'",
         "' - couldn't open as an audio file."},
        {"header-cut.wav", lWhole.substr(0, 30), "'", "' - couldn't open as an audio file."},
        {"header-cut.aiff", lWholeAiff.substr(0, 40), "'", "' - couldn't open as an audio file."},
        {"surround.wav", "", "'", "' - too many channels."},
        {"three.aif", "", "'", "' - too many channels."},
    };
    // The whole listing is compared after each case, so a partial copy shows up under whatever
    // name it was given.
    const std::vector<std::string> lTempBefore = ListFolder(GetAppTempFolder());
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mFileName);
        const std::string lSource = lFolder + "/" + lCase.mFileName;
        const std::string lName = lCase.mFileName;
        // Sound files with 100 frames each (600 samples in 6 channels, 300 in 3), so the channel
        // count is what they are refused for. They need a real writer, hence their empty mBytes.
        if (lName == "surround.wav")
            ASSERT_TRUE(WriteIntSound(lSource, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, 48000,
                                      std::vector<int32_t>(600, 0)));
        else if (lName == "three.aif")
            ASSERT_TRUE(WriteIntSound(lSource, SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 3, 48000,
                                      std::vector<int32_t>(300, 0)));
        else if (lName != "absent.wav")
            WriteTestFile(lSource, lCase.mBytes);

        cUploadFile lFile(lSource);
        EXPECT_FALSE(lFile.PrepareForUpload());
        EXPECT_EQ(lFile.mErrorText, lCase.mBefore + lSource + lCase.mAfter);
        EXPECT_FALSE(lFile.mIsTempFile);
        EXPECT_EQ(ListFolder(GetAppTempFolder()), lTempBefore);
    }
}

TEST(Conversion, AnUnreadableFileIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string lSource = MakeScratchFolder("unreadable") + "/locked.wav";
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_WAV));
    // Mode 0 takes the read permission from the owner too; the file exists and is a good sound,
    // and opening it still fails with EACCES.
    ASSERT_EQ(chmod(lSource.c_str(), 0), 0);
    cUploadFile lFile(lSource);
    EXPECT_FALSE(lFile.PrepareForUpload());
    EXPECT_EQ(lFile.mErrorText, "Couldn't open " + lSource + ": Permission denied");
}

TEST(Conversion, AWriteThatFallsShortFailsAndLeavesNothing)
{
    const std::string lFolder = MakeScratchFolder("full");
    // Copied as it is, and resampled.
    for (const int lRate : {44100, 96000})
    {
        SCOPED_TRACE(lRate);
        const std::string lSource = lFolder + "/long.wav";
        // Long enough to overrun the limit below: at 44100 the rate is kept, and 20000 frames of
        // 16 bits make at least 40000 bytes against 16384 allowed. The second round writes its
        // source over the first.
        ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_WAV, 20000, lRate));
        const std::vector<std::string> lTempBefore = ListFolder(GetAppTempFolder());
        cUploadFile lFile(lSource);
        // Starts as true so that the check below cannot pass without the call, and stands outside
        // the block so that it outlives lLimit. The source is written before the limit exists, as
        // it would not fit under it either.
        bool lPrepared = true;
        {
            cFileSizeLimit lLimit(16384);
            lPrepared = lFile.PrepareForUpload();
        }
        EXPECT_FALSE(lPrepared);
        // Told from errno, as a full temporary folder would be.
        EXPECT_EQ(lFile.mErrorText,
                  "Couldn't write the converted copy " + TempPath("long.wav") + ": File too large");
        EXPECT_FALSE(lFile.mIsTempFile);
        // The part already written must be gone too, not just unused.
        EXPECT_EQ(ListFolder(GetAppTempFolder()), lTempBefore);
    }
}

TEST(Conversion, AnOutputThatCannotBeMadeIsReported)
{
    const std::string lSource = MakeScratchFolder("nowhere") + "/Take.aif";
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_AIFF));
    // The temporary folder is taken away and a plain file stands in its place.
    const std::string lTemp = GetAppTempFolder();
    const std::string lAside = lTemp + ".aside";
    // Renaming keeps the folder's content, so the same folder can be put back afterwards.
    ASSERT_EQ(rename(lTemp.c_str(), lAside.c_str()), 0);
    WriteTestFile(lTemp, "not a folder");
    cUploadFile lFile(lSource);
    const bool lPrepared = lFile.PrepareForUpload();
    // The folder is restored before the result is checked. A failed assertion in between would
    // leave the tests after this one without a temporary folder.
    unlink(lTemp.c_str());
    ASSERT_EQ(rename(lAside.c_str(), lTemp.c_str()), 0);
    EXPECT_FALSE(lPrepared);
    // With a plain file as a parent in the path, creating the copy fails with ENOTDIR, and the
    // message names the output rather than the source.
    EXPECT_EQ(lFile.mErrorText,
              "Couldn't create the converted copy " + lTemp + "/Take.wav: Not a directory");
    EXPECT_FALSE(lFile.mIsTempFile);
}

TEST(Conversion, ALinkPlantedAtTheOutputNameIsNeverFollowed)
{
    const std::string lFolder = MakeScratchFolder("planted");
    const std::string lVictim = lFolder + "/victim.txt";
    WriteTestFile(lVictim, "keep me");
    const std::string lSource = lFolder + "/Take.aif";
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_AIFF));
    const std::string lLink = TempPath("Take.wav");
    // The link takes the very name the copy would get. Opening that name for writing in the usual
    // way would follow the link and overwrite victim.txt.
    ASSERT_EQ(symlink(lVictim.c_str(), lLink.c_str()), 0);

    cUploadFile lFile(lSource);
    ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
    EXPECT_NE(lFile.mSendPath, lLink);
    // rfind with position 0 tests for a prefix: the copy is named "Take-" plus something this test
    // leaves open. The upload name stays "Take.wav", so the detour does not show on the device.
    EXPECT_EQ(lFile.mSendPath.rfind(TempPath("Take-"), 0), 0u) << lFile.mSendPath;
    EXPECT_EQ(lFile.mUploadName, "Take.wav");
    sSoundContent lOutput;
    ASSERT_TRUE(ReadSound(lFile.mSendPath, lOutput));
    EXPECT_EQ(lOutput.mInfo.frames, 64);
    const std::string lConverted = lFile.mSendPath;
    lFile.RemoveTempFile();
    EXPECT_FALSE(PathExists(lConverted));
    // Neither the conversion nor the removal may have gone through the link: the text behind it is
    // unchanged.
    EXPECT_EQ(ReadTestFile(lVictim), "keep me");
    struct stat lInfo;
    // lstat looks at the link itself; stat would follow it and report the plain file behind it.
    // The removal must take away the copy it made and leave the link at the first-choice name.
    ASSERT_EQ(lstat(lLink.c_str(), &lInfo), 0);
    EXPECT_TRUE(S_ISLNK(lInfo.st_mode));
    unlink(lLink.c_str());
}

TEST(Conversion, ASourceAtTheOutputNameIsReadNotOverwritten)
{
    // A WAV source inside the temporary folder has the same path as its own copy would get.
    // Writing there would cut the source short while it is still being read.
    const std::string lSource = TempPath("Again.wav");
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_WAV));
    const std::string lBytes = ReadTestFile(lSource);
    {
        cUploadFile lFile(lSource);
        ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
        EXPECT_NE(lFile.mSendPath, lSource);
        EXPECT_EQ(lFile.mUploadName, "Again.wav");
        sSoundContent lOutput;
        ASSERT_TRUE(ReadSound(lFile.mSendPath, lOutput));
        EXPECT_EQ(lOutput.mInfo.frames, 64);
    }
    // Read after the block, when the record is destroyed and has deleted its copy, so this covers
    // the cleanup as well: the source must survive both with the same bytes.
    EXPECT_EQ(ReadTestFile(lSource), lBytes);
    unlink(lSource.c_str());
}

TEST(Conversion, TheConvertedCopyIsDeletedOnceAndReported)
{
    // The upper-case extension is replaced, not added to: "Take.AIF" becomes "Take.wav".
    const std::string lSource = MakeScratchFolder("cleanup") + "/Take.AIF";
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_AIFF));
    const std::string lConverted = TempPath("Take.wav");
    cUploadFile lFile(lSource);
    ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
    EXPECT_EQ(lFile.mSendPath, lConverted);
    EXPECT_EQ(lFile.mUploadName, "Take.wav");
    ASSERT_TRUE(PathExists(lConverted));

    testing::internal::CaptureStdout();
    lFile.RemoveTempFile();
    // stdio may hold the line back when stdout is not a terminal; the flush brings it into the
    // capture before that is read.
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Deleting temp file " + lConverted + "\n");
    EXPECT_FALSE(PathExists(lConverted));
    // The record forgets its copy once it is deleted. The second call below relies on this: by the
    // path alone it would delete a file it did not make.
    EXPECT_EQ(lFile.mSendPath, "");
    EXPECT_FALSE(lFile.mIsTempFile);

    // A new copy at the same place belongs to nobody here: repeating must not touch it.
    WriteTestFile(lConverted, "someone else's");
    testing::internal::CaptureStdout();
    lFile.RemoveTempFile();
    fflush(stdout);
    // Silence matters as much as the untouched file: a second message would report a deletion that
    // did not take place.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ReadTestFile(lConverted), "someone else's");
    unlink(lConverted.c_str());
}

TEST(Conversion, DestroyingTheRecordDeletesItsCopy)
{
    const std::string lSource = MakeScratchFolder("scope") + "/Scoped.wav";
    ASSERT_TRUE(WriteShortSound(lSource, SF_FORMAT_WAV));
    // Stands outside the block because the record, and mSendPath with it, is gone when the path is
    // checked.
    std::string lConverted;
    {
        cUploadFile lFile(lSource);
        ASSERT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
        lConverted = lFile.mSendPath;
        ASSERT_TRUE(PathExists(lConverted));
    }
    // No RemoveTempFile was called, so the destructor did the deleting, and it took the copy
    // without the source.
    EXPECT_FALSE(PathExists(lConverted));
    EXPECT_TRUE(PathExists(lSource));
}
} // namespace
