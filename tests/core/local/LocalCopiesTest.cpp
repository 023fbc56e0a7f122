// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalCopies.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
const char* const DEVICE = "192.168.1.20";

TEST(LocalCopiesTest, ACopyCountsWhileItIsStillTheFileOfThatDevice)
{
    const std::string lFolder = MakeScratchFolder("copies");
    const std::string lCopy = lFolder + "/take.wav";
    WriteTestFile(lCopy, "12345");
    cLocalCopies lCopies;
    lCopies.Remember(DEVICE, "Music/take.wav", lCopy);

    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 5), lCopy);
    // Another device, another file, or a file listed with another size now.
    EXPECT_EQ(lCopies.Find("192.168.1.21", "Music/take.wav", 5), "");
    EXPECT_EQ(lCopies.Find(DEVICE, "take.wav", 5), "");
    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 6), "");

    // Changed, replaced by a link to a folder, or gone since.
    WriteTestFile(lCopy, "123456");
    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 5), "");
    ASSERT_EQ(std::remove(lCopy.c_str()), 0);
    ASSERT_EQ(symlink(lFolder.c_str(), lCopy.c_str()), 0);
    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 5), "");
    ASSERT_EQ(std::remove(lCopy.c_str()), 0);
    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 6), "");

    // Fetched again, elsewhere: the latest copy counts.
    const std::string lAgain = lFolder + "/again.wav";
    WriteTestFile(lAgain, "1234567");
    lCopies.Remember(DEVICE, "Music/take.wav", lAgain);
    EXPECT_EQ(lCopies.Find(DEVICE, "Music/take.wav", 7), lAgain);
}

TEST(LocalCopiesTest, OnlyTheLatestAreKept)
{
    const std::string lFolder = MakeScratchFolder("many copies");
    const std::string lCopy = lFolder + "/one.bin";
    WriteTestFile(lCopy, "x");
    cLocalCopies lCopies;
    lCopies.Remember(DEVICE, "first.bin", lCopy);
    lCopies.Remember(DEVICE, "second.bin", lCopy);
    for (size_t lFile = 0; lFile + 1 < cLocalCopies::LOCAL_COPIES_MAX; ++lFile)
        lCopies.Remember(DEVICE, "file-" + std::to_string(lFile), lCopy);
    // One past the bound: the oldest goes. Remembered again, a file is among the latest, so
    // the next one past the bound takes the one after it.
    lCopies.Remember(DEVICE, "second.bin", lCopy);
    lCopies.Remember(DEVICE, "last.bin", lCopy);

    EXPECT_EQ(lCopies.Find(DEVICE, "first.bin", 1), "");
    EXPECT_EQ(lCopies.Find(DEVICE, "file-0", 1), "");
    EXPECT_EQ(lCopies.Find(DEVICE, "file-1", 1), lCopy);
    EXPECT_EQ(lCopies.Find(DEVICE, "second.bin", 1), lCopy);
    EXPECT_EQ(lCopies.Find(DEVICE, "last.bin", 1), lCopy);
}
} // namespace
