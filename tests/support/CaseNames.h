// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// A parameterised case's name from a text of its own: its letters and digits as they are, each
// run of other bytes as one '_', then the case's index, so that names are never the same.
// "/music/song.wav", case 3, is "music_song_wav_3"; "" is "empty_0", "/" is "x2F_1".
std::string CaseNameFromText(const std::string& zText, size_t zIndex);

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that are structs: each case is
// named from the text its member tMember holds.
template <auto tMember> struct cCaseNameFrom
{
    template <typename tCase>
    std::string operator()(const testing::TestParamInfo<tCase>& zrInfo) const
    {
        return CaseNameFromText(zrInfo.param.*tMember, zrInfo.index);
    }
};
