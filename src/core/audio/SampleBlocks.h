// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <sndfile.h>

// Channels a converted file may have: mono and stereo.
const int CONVERT_MAX_CHANNELS = 2;

// v × 32767 truncated toward zero, clipped to the 16-bit range; NaN becomes silence.
int16_t ToShortSample(double zValue);
void ScaleBlock(const double* zpIn, int16_t* zpOut, size_t zCount);
// Copies every sample of zpInput to zpOutput as 16 bits, a fixed block of frames at a time.
// False when a write fell short (a full disk, a size limit).
bool CopyAsShortSamples(SNDFILE* zpInput, SNDFILE* zpOutput, int zChannels);
