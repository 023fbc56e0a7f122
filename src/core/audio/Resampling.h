// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sndfile.h>

// Resamples every frame of zpInput from zInputRate to zOutputRate and writes the result to
// zpOutput as 16 bits, scaled as the unresampled copy scales, a fixed block at a time; the
// resampler's tail is flushed at the end. False when the resampler failed or a write fell short.
bool ResampleAsShortSamples(SNDFILE* zpInput, SNDFILE* zpOutput, int zChannels, int zInputRate,
                            int zOutputRate);
