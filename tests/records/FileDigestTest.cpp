// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/FileDigest.h"
#include "local/FileWriter.h"

#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <vector>

namespace
{
// Bytes that differ from piece to piece, so a piece hashed twice or skipped shows.
std::vector<uint8_t> MakeBytes(size_t zCount)
{
    std::vector<uint8_t> lBytes(zCount);
    // A fixed seed gives the same bytes on every run, and a shorter result is the beginning of a
    // longer one. The seed must not be 0: the shifts and XORs below would then yield nothing but
    // zeros.
    uint32_t lState = 2463534242u;
    for (uint8_t& lrByte : lBytes)
    {
        lState ^= lState << 13;
        lState ^= lState >> 17;
        lState ^= lState << 5;
        lrByte = static_cast<uint8_t>(lState);
    }
    return lBytes;
}

struct sDigestCase
{
    std::string mName;
    size_t mBytes;
};

class FileDigestSizes : public testing::TestWithParam<sDigestCase>
{
};

// Taken from the writer, so that the sizes below stay on and just past its piece boundary when
// that constant changes.
const size_t DIGEST_PIECE = cFileWriter::FILE_WRITE_PIECE_BYTES;

// Written as a download writes: pieces of uneven sizes, some larger than a write.
TEST_P(FileDigestSizes, WriterAndFileHashAgreeWithSha256sum)
{
    const std::vector<uint8_t> lBytes = MakeBytes(GetParam().mBytes);
    const std::string lPath = MakeScratchFolder("digest") + "/file.bin";
    const int lFile = open(lPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(lFile, 0);
    cFileWriter lWriter;
    lWriter.Open(lFile, true);
    // The steps repeat in this order. With DIGEST_PIECE + 1 bytes, the first write takes 1000 and
    // the second is cut from DIGEST_PIECE + 17 to the DIGEST_PIECE - 999 that are left.
    const size_t lSteps[] = {1000, DIGEST_PIECE + 17, 7, 3 * DIGEST_PIECE};
    size_t lDone = 0;
    // With no bytes the loop is skipped, so the empty case goes from Open straight to Finish and
    // must still get the digest of an empty file.
    for (size_t lStep = 0; lDone < lBytes.size(); ++lStep)
    {
        const size_t lCount = std::min(lSteps[lStep % 4], lBytes.size() - lDone);
        ASSERT_EQ(lWriter.Write(lBytes.data() + lDone, lCount), 0);
        lDone += lCount;
    }
    ASSERT_EQ(lWriter.Finish(), 0);

    const std::string lExpected = ToolDigestOf(lPath);
    // Without this check, a tool that gave no output could be compared with a writer that has no
    // digest, and two empty texts would pass as equal.
    ASSERT_EQ(lExpected.size(), 64u);
    EXPECT_EQ(lWriter.GetDigest(), lExpected);
    std::string lFileDigest;
    EXPECT_EQ(HashLocalFile(lPath, lFileDigest), 0);
    EXPECT_EQ(lFileDigest, lExpected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileDigestSizes,
                         testing::Values(sDigestCase{"empty", 0}, sDigestCase{"one byte", 1},
                                         sDigestCase{"one piece", DIGEST_PIECE},
                                         sDigestCase{"one piece and a byte", DIGEST_PIECE + 1},
                                         sDigestCase{"more pieces than the hash holds",
                                                     5 * 1000 * 1000 + 3}),
                         cCaseNameFrom<&sDigestCase::mName>());

// The writer's thread and pieces carry over from file to file: each file has its own digest.
TEST(FileDigest, EachFileOfOneWriterHasItsOwnDigest)
{
    const std::string lFolder = MakeScratchFolder("digests");
    cFileWriter lWriter;
    // The longest file comes first, so bytes or hash state left over from it would show in the
    // digests of the 10-byte and the empty file.
    for (const size_t lBytes : {3 * DIGEST_PIECE + 5, size_t{10}, size_t{0}})
    {
        const std::vector<uint8_t> lData = MakeBytes(lBytes);
        const std::string lPath = lFolder + "/f" + std::to_string(lBytes);
        lWriter.Open(open(lPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), true);
        ASSERT_EQ(lWriter.Write(lData.data(), lData.size()), 0);
        ASSERT_EQ(lWriter.Finish(), 0);
        EXPECT_EQ(lWriter.GetDigest(), ToolDigestOf(lPath)) << lBytes;
    }
}

// A file dropped half-way leaves no digest, nor does one written without it.
TEST(FileDigest, NoDigestWithoutAskingOrAfterAnAbandonedFile)
{
    const std::string lFolder = MakeScratchFolder("nodigest");
    const std::vector<uint8_t> lData = MakeBytes(2 * DIGEST_PIECE);
    cFileWriter lWriter;
    lWriter.Open(open((lFolder + "/a").c_str(), O_WRONLY | O_CREAT, 0600), true);
    ASSERT_EQ(lWriter.Write(lData.data(), lData.size()), 0);
    ASSERT_EQ(lWriter.Finish(), 0);
    // There has to be a digest at this point: the empty ones below then show that a later file
    // clears it, not that it was never set.
    ASSERT_FALSE(lWriter.GetDigest().empty());

    lWriter.Open(open((lFolder + "/b").c_str(), O_WRONLY | O_CREAT, 0600), true);
    ASSERT_EQ(lWriter.Write(lData.data(), lData.size()), 0);
    // Close without Finish is what abandons a file. Both pieces had been accepted by then, and
    // still no digest may be handed out.
    lWriter.Close();
    EXPECT_EQ(lWriter.GetDigest(), "");

    // The second argument is left out, and by default no digest is made.
    lWriter.Open(open((lFolder + "/c").c_str(), O_WRONLY | O_CREAT, 0600));
    ASSERT_EQ(lWriter.Write(lData.data(), lData.size()), 0);
    ASSERT_EQ(lWriter.Finish(), 0);
    EXPECT_EQ(lWriter.GetDigest(), "");

    // The next file after an abandoned one starts from nothing.
    const std::string lPath = lFolder + "/d";
    lWriter.Open(open(lPath.c_str(), O_WRONLY | O_CREAT, 0600), true);
    // These are the first 5 bytes of the same data the abandoned file got, so only a hash begun
    // anew can match the file.
    ASSERT_EQ(lWriter.Write(lData.data(), 5), 0);
    ASSERT_EQ(lWriter.Finish(), 0);
    EXPECT_EQ(lWriter.GetDigest(), ToolDigestOf(lPath));
}

// Bytes the file did not take are no part of a digest, even when the file is finished after all.
TEST(FileDigest, AFailedWriteLeavesNoDigest)
{
    const std::vector<uint8_t> lData = MakeBytes(3 * DIGEST_PIECE);
    cFileWriter lWriter;
    lWriter.Open(open((MakeScratchFolder("full") + "/f").c_str(), O_WRONLY | O_CREAT, 0600), true);
    {
        // The limit lets one piece of the three into the file, so the write fails part of the way
        // through. The inner block ends before Finish is called.
        cFileSizeLimit lLimit(DIGEST_PIECE);
        ASSERT_TRUE(lLimit.IsInForce());
        EXPECT_EQ(lWriter.Write(lData.data(), lData.size()), EFBIG);
    }
    EXPECT_EQ(lWriter.Finish(), 0);
    EXPECT_EQ(lWriter.GetDigest(), "");
}

TEST(FileDigest, HashOfAMissingFileIsItsErrno)
{
    // A text that is not empty shows that a failed call leaves the caller's string as it was.
    std::string lDigest = "kept";
    EXPECT_EQ(HashLocalFile(TestHomeFolder() + "/no such file", lDigest), ENOENT);
    EXPECT_EQ(lDigest, "kept");
}
} // namespace
