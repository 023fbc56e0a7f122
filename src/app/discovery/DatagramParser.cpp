// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/DatagramParser.h"

#include "discovery/TextScanner.h"

namespace
{
// Number of bytes of the sequence that zLead starts; 0 for a byte that cannot lead one.
size_t GetSequenceLength(unsigned char zLead)
{
    if (zLead < 0x80)
        return 1;
    if (zLead >= 0xC2 && zLead <= 0xDF)
        return 2;
    if (zLead >= 0xE0 && zLead <= 0xEF)
        return 3;
    if (zLead >= 0xF0 && zLead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char zByte)
{
    return (zByte & 0xC0) == 0x80;
}

// The second byte's range closes the overlong, surrogate and past-U+10FFFF forms.
bool IsSecondByteAllowed(unsigned char zLead, unsigned char zSecond)
{
    if (zLead == 0xE0)
        return zSecond >= 0xA0;
    if (zLead == 0xED)
        return zSecond <= 0x9F;
    if (zLead == 0xF0)
        return zSecond >= 0x90;
    if (zLead == 0xF4)
        return zSecond <= 0x8F;
    return true;
}

bool ScanRecord(cTextScanner& zrScanner, cAnnouncement& zrRecord)
{
    return zrScanner.ScanUpToSeparator(&zrRecord.mName) && zrScanner.ScanSeparators() &&
           zrScanner.ScanUpToSeparator(&zrRecord.mServiceType) && zrScanner.ScanSeparators() &&
           ScanInteger(zrRecord.mPort, zrScanner) && zrScanner.ScanSeparators();
}
} // namespace

bool IsValidUtf8(std::string_view zBytes)
{
    size_t lAt = 0;
    while (lAt < zBytes.size())
    {
        const unsigned char lLead = static_cast<unsigned char>(zBytes[lAt]);
        const size_t lLength = GetSequenceLength(lLead);
        if (lLength == 0 || zBytes.size() - lAt < lLength)
            return false;
        for (size_t i = 1; i < lLength; ++i)
            if (!IsContinuation(static_cast<unsigned char>(zBytes[lAt + i])))
                return false;
        if (lLength > 1 && !IsSecondByteAllowed(lLead, static_cast<unsigned char>(zBytes[lAt + 1])))
            return false;
        lAt += lLength;
    }
    return true;
}

std::vector<cAnnouncement> ParseAnnouncements(std::string_view zPayload)
{
    std::vector<cAnnouncement> lRecords;
    if (!IsValidUtf8(zPayload))
        return lRecords;
    cTextScanner lScanner(zPayload);
    while (!lScanner.IsAtEnd())
    {
        cAnnouncement lRecord;
        if (ScanRecord(lScanner, lRecord))
        {
            lRecords.push_back(std::move(lRecord));
            continue;
        }
        // Pass over the rest of the malformed record and the separators after it. The
        // separators count even when the record failed on them at once (a payload that
        // begins with ";"): without that the parse would stand still.
        lScanner.ScanUpToSeparator(nullptr);
        lScanner.ScanSeparators();
    }
    return lRecords;
}
