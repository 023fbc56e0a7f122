// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalPaths.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace
{
// Pins the path helpers, which work on strings alone and never touch the disk. Five of them run
// through tables of input and expected result that share this one struct; the others have plain
// tests, as they take two arguments, need a NUL in the input or check something else. Some helpers
// edit the string they are given and others return a new one, which is why some tests first make a
// copy. The main thing to keep apart is the separator: some helpers also honour "\", while
// JoinLocalPath knows only "/".
struct sPathCase
{
    const char* mInput;
    const char* mExpected;
};

// Empty on purpose: it adds no state, but each table needs a suite of its own, since an
// instantiation runs every TEST_P of its suite with all its values.
class AddPathSeparatorTest : public testing::TestWithParam<sPathCase>
{
};

TEST_P(AddPathSeparatorTest, EndsInOneSlash)
{
    std::string lPath = GetParam().mInput;
    AddPathSeparator(lPath);
    EXPECT_EQ(lPath, GetParam().mExpected);
}

// An ending "\" is replaced and not followed by a second separator, while inner ones stay:
// "C:\dir\" becomes "C:\dir/". Empty stays empty, as adding "/" would turn no path into the root.
INSTANTIATE_TEST_SUITE_P(Cases, AddPathSeparatorTest,
                         testing::Values(sPathCase{"", ""}, sPathCase{"/a", "/a/"},
                                         sPathCase{"/a/", "/a/"},
                                         sPathCase{"C:\\dir\\", "C:\\dir/"},
                                         sPathCase{"User", "User/"}),
                         cCaseNameFrom<&sPathCase::mInput>());

class RemoveLastPathComponentTest : public testing::TestWithParam<sPathCase>
{
};

TEST_P(RemoveLastPathComponentTest, CutsAtLastSeparator)
{
    std::string lPath = GetParam().mInput;
    RemoveLastPathComponent(lPath);
    EXPECT_EQ(lPath, GetParam().mExpected);
}

// Cuts at whichever separator comes last, "/" or "\", and drops it too. In "/a/b/" that is the
// ending slash, so the result is "/a/b" and no name is lost. Without a separator nothing is left.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveLastPathComponentTest,
                         testing::Values(sPathCase{"/a/b/c", "/a/b"}, sPathCase{"/a/b/", "/a/b"},
                                         sPathCase{"/abc", ""}, sPathCase{"abc", ""},
                                         sPathCase{"/a\\b", "/a"}, sPathCase{"/", ""},
                                         sPathCase{"a\\b/c", "a\\b"}),
                         cCaseNameFrom<&sPathCase::mInput>());

class GetFileExtensionTest : public testing::TestWithParam<sPathCase>
{
};

TEST_P(GetFileExtensionTest, TextAfterLastDotOfLastComponent)
{
    EXPECT_EQ(GetFileExtension(GetParam().mInput), GetParam().mExpected);
}

// A dot counts only after the last separator, so "/x.y/song" has no extension. A leading dot
// counts here, giving "hidden" for ".hidden", and the case of the letters is kept.
INSTANTIATE_TEST_SUITE_P(Cases, GetFileExtensionTest,
                         testing::Values(sPathCase{"song.aif", "aif"}, sPathCase{"/x.y/song", ""},
                                         sPathCase{".hidden", "hidden"}, sPathCase{"a.b/c", ""},
                                         sPathCase{"c.", ""}, sPathCase{"", ""},
                                         sPathCase{"a.tar.gz", "gz"}, sPathCase{"x.y\\song", ""},
                                         sPathCase{"Song.WAV", "WAV"}),
                         cCaseNameFrom<&sPathCase::mInput>());

class GetParentFolderTest : public testing::TestWithParam<sPathCase>
{
};

TEST_P(GetParentFolderTest, FollowsPlatformRules)
{
    EXPECT_EQ(GetParentFolder(GetParam().mInput), GetParam().mExpected);
}

// Ending slashes are skipped before the cut, unlike in RemoveLastPathComponent: "/music/live/"
// gives "/music" and "/music//" gives "/". The root is its own parent, so a caller walking upwards
// must stop there, and a bare name gives an empty string.
INSTANTIATE_TEST_SUITE_P(Cases, GetParentFolderTest,
                         testing::Values(sPathCase{"/music/song.wav", "/music"},
                                         sPathCase{"/music/live/", "/music"},
                                         sPathCase{"/music/", "/"}, sPathCase{"/", "/"},
                                         sPathCase{"song.wav", ""}, sPathCase{"a/b", "a"},
                                         sPathCase{"/music//", "/"}),
                         cCaseNameFrom<&sPathCase::mInput>());

class GetFileNameNoExtensionTest : public testing::TestWithParam<sPathCase>
{
};

TEST_P(GetFileNameNoExtensionTest, LastComponentWithoutExtension)
{
    EXPECT_EQ(GetFileNameNoExtension(GetParam().mInput), GetParam().mExpected);
}

// Only the last dot splits, and not when it starts the name: ".wav" stays whole although
// GetFileExtension would answer "wav" for such a name. The two results therefore do not always add
// up to the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetFileNameNoExtensionTest,
    testing::Values(sPathCase{"song.wav", "song"}, sPathCase{".song.wav", ".song"},
                    sPathCase{"song..wav", "song."}, sPathCase{".wav", ".wav"},
                    sPathCase{"song.tar.gz", "song.tar"}, sPathCase{"song", "song"},
                    sPathCase{"/music/song.wav", "song"}, sPathCase{"song///", "song"},
                    sPathCase{"/music.d/song", "song"}),
    cCaseNameFrom<&sPathCase::mInput>());

TEST(AppendPathComponent, SeparatesOnceAndNotAfterAnEmptyFolder)
{
    EXPECT_EQ(AppendPathComponent("", "a.wav"), "a.wav");
    EXPECT_EQ(AppendPathComponent("Music", "a.wav"), "Music/a.wav");
    EXPECT_EQ(AppendPathComponent("/home/me/", "a.wav"), "/home/me/a.wav");
    // Ends the folder by the same rule as AddPathSeparator, so the last "\" is replaced.
    EXPECT_EQ(AppendPathComponent("C:\\dir\\", "a.wav"), "C:\\dir/a.wav");
}

// Local paths keep a "\" as part of the name: a folder so named is never left for its parent.
TEST(JoinLocalPath, JoinsWithSlashOnlyAndNeverRewritesABackslash)
{
    EXPECT_EQ(JoinLocalPath("", "a.wav"), "a.wav");
    EXPECT_EQ(JoinLocalPath("/dest", "a.wav"), "/dest/a.wav");
    EXPECT_EQ(JoinLocalPath("/dest/", "a.wav"), "/dest/a.wav");
    // Here "..\" is an ordinary name of three characters. Turning its "\" into a slash would give
    // "/dest/../f", a file outside "/dest".
    EXPECT_EQ(JoinLocalPath("/dest/..\\", "f"), "/dest/..\\/f");
    EXPECT_EQ(JoinLocalPath("/x/up\\", "f"), "/x/up\\/f");
}

// One check for every device name that becomes a local one.
TEST(GetLocalNameRefusal, RefusesWhatCouldLeaveOrAliasTheFolder)
{
    // A "\" is refused only at the end of a name, since helpers such as AddPathSeparator would
    // take it for a separator there. The last entry states its length, because a string built from
    // the literal alone would end at the NUL and be plain "a".
    const std::string REFUSED[] = {"",
                                   ".",
                                   "..",
                                   "a/b",
                                   "/",
                                   "../up",
                                   "Music/",
                                   "..\\",
                                   "x\\",
                                   "a\\b\\",
                                   std::string("a\0b", 3)};
    // Near misses that must pass: dots are refused only as the exact names "." and "..", a "\" may
    // stand at the start or inside, and percent signs and line feeds are plain data.
    const std::string ACCEPTED[] = {"a.wav", ".hidden",      "..x",   "...",  "a\\b",
                                    "\\x",   "100%s %n.wav", "é.wav", "x\ny", "a<b"};
    // The answer is the reason as text, and an empty one means the name is accepted.
    for (const std::string& lName : REFUSED)
        EXPECT_NE(GetLocalNameRefusal(lName), "") << testing::PrintToString(lName);
    for (const std::string& lName : ACCEPTED)
        EXPECT_EQ(GetLocalNameRefusal(lName), "") << testing::PrintToString(lName);
}

TEST(GetLastPathComponent, TrailingSlashesIgnoredAndRootIsItself)
{
    EXPECT_EQ(GetLastPathComponent("/music/song.wav"), "song.wav");
    EXPECT_EQ(GetLastPathComponent("/music/"), "music");
    EXPECT_EQ(GetLastPathComponent("song///"), "song");
    // The root has no name left once its slash is skipped, so it is returned as it is.
    EXPECT_EQ(GetLastPathComponent("/"), "/");
}

TEST(TruncateString, PositiveKeepsFirstNegativeDropsLast)
{
    // A count of -2 on six characters keeps 6 - 2 = 4. Counts beyond the length are clamped both
    // ways: 100 keeps everything, and -10 leaves an empty string.
    const struct
    {
        int mCount;
        const char* mExpected;
    } lCases[] = {{0, ""},      {3, "abc"}, {6, "abcdef"}, {100, "abcdef"},
                  {-2, "abcd"}, {-6, ""},   {-10, ""}};
    for (const auto& lCase : lCases)
    {
        std::string lText = "abcdef";
        TruncateString(lText, lCase.mCount);
        EXPECT_EQ(lText, lCase.mExpected) << "count " << lCase.mCount;
    }
}
} // namespace
