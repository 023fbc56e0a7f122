// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ClientProtocol.h"

#include "local/Assert.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "protocol/ClientCommands.h"
#include "protocol/ProtocolNumbers.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
const char* const PROTOCOL_OVERFLOW_TEXT = "Receive buffer overflow";
const char* const PROTOCOL_LISTING_TOO_LONG_FORMAT =
    QT_TRANSLATE_NOOP("ClientProtocol", "'%s' lists more entries than a device listing can hold; "
                                        "nothing of it was fetched");

bool IsKeyCharacter(char zChar)
{
    return (zChar >= 'A' && zChar <= 'Z') || (zChar >= 'a' && zChar <= 'z') ||
           (zChar >= '0' && zChar <= '9') || zChar == '_';
}

bool EqualsAsciiNoCase(const std::string& zA, const char* zpB)
{
    const size_t lLength = std::strlen(zpB);
    if (zA.size() != lLength)
        return false;
    for (size_t lIndex = 0; lIndex < lLength; ++lIndex)
    {
        const char lA = (zA[lIndex] >= 'a' && zA[lIndex] <= 'z') ? zA[lIndex] - 32 : zA[lIndex];
        const char lB = (zpB[lIndex] >= 'a' && zpB[lIndex] <= 'z') ? zpB[lIndex] - 32 : zpB[lIndex];
        if (lA != lB)
            return false;
    }
    return true;
}

// A key stands as a key when it is a whole word followed, after any spaces, by "=".
bool StandsAsKey(const std::string& zText, size_t zPosition, size_t zKeyLength)
{
    if (zPosition > 0 && IsKeyCharacter(zText[zPosition - 1]))
        return false;
    size_t lAfter = zPosition + zKeyLength;
    while (lAfter < zText.size() && (zText[lAfter] == ' ' || zText[lAfter] == '\t'))
        ++lAfter;
    return lAfter < zText.size() && zText[lAfter] == '=';
}

// Where the key stands as a key outside any quoted value, or npos.
size_t FindKey(const std::string& zText, const char* zpKey)
{
    const size_t lKeyLength = std::strlen(zpKey);
    if (lKeyLength == 0)
        return std::string::npos;
    // Every entry of a listing is searched once per key: a quoted value is passed over in one
    // step, and only a position holding the key's first character is compared further.
    const char* const lpText = zText.data();
    const size_t lSize = zText.size();
    for (size_t lPosition = 0; lPosition < lSize; ++lPosition)
    {
        const char lChar = lpText[lPosition];
        if (lChar == '"')
        {
            const void* lpClose = std::memchr(lpText + lPosition + 1, '"', lSize - lPosition - 1);
            if (lpClose == nullptr)
                break; // the rest is inside the quotes
            lPosition = static_cast<size_t>(static_cast<const char*>(lpClose) - lpText);
        }
        else if (lChar == zpKey[0] && lSize - lPosition >= lKeyLength &&
                 std::memcmp(lpText + lPosition, zpKey, lKeyLength) == 0 &&
                 StandsAsKey(zText, lPosition, lKeyLength))
            return lPosition;
    }
    return std::string::npos;
}

// The keys of a listing's entry, read from each entry in one pass.
enum eEntryKey
{
    ENTRY_NAME,
    ENTRY_TYPE,
    ENTRY_DATE,
    ENTRY_SIZE,
    ENTRY_RIGHTS,
    ENTRY_KEY_COUNT
};
struct sEntryKey
{
    const char* mpText;
    size_t mLength;
};
const sEntryKey ENTRY_KEYS[ENTRY_KEY_COUNT] = {
    {"Name", 4}, {"Type", 4}, {"Date", 4}, {"Size", 4}, {"Rights", 6}};

// The entry key that the word is and that is still unread, or ENTRY_KEY_COUNT.
int FindEntryKey(const char* zpWord, size_t zLength, unsigned zRead)
{
    for (int lKey = 0; lKey < ENTRY_KEY_COUNT; ++lKey)
    {
        const sEntryKey& lrKey = ENTRY_KEYS[lKey];
        if ((zRead & (1u << lKey)) == 0 && lrKey.mLength == zLength &&
            lrKey.mpText[0] == zpWord[0] && std::memcmp(zpWord, lrKey.mpText, zLength) == 0)
            return lKey;
    }
    return ENTRY_KEY_COUNT;
}

// Every entry key's value from the text [zpText, zpEnd), as GetAttribute reads each key but in
// one pass: a key counts where it first stands as a key outside quoted values, its value is
// the next quoted text (to the end when its quote is not closed), and a key that does not
// stand reads as empty.
void ReadEntryValues(const char* zpText, const char* zpEnd, std::string* const zpValues[])
{
    for (int lKey = 0; lKey < ENTRY_KEY_COUNT; ++lKey)
        zpValues[lKey]->clear();
    unsigned lRead = 0;
    unsigned lAwaiting = 0; // keys read whose value is the next quoted text
    const char* lpChar = zpText;
    while (lpChar < zpEnd)
    {
        if (*lpChar == '"')
        {
            const auto* lpClose = static_cast<const char*>(
                std::memchr(lpChar + 1, '"', static_cast<size_t>(zpEnd - lpChar - 1)));
            const char* lpValueEnd = lpClose != nullptr ? lpClose : zpEnd;
            for (int lKey = 0; lAwaiting != 0 && lKey < ENTRY_KEY_COUNT; ++lKey)
                if ((lAwaiting & (1u << lKey)) != 0)
                    zpValues[lKey]->assign(lpChar + 1, lpValueEnd);
            lAwaiting = 0;
            if (lpClose == nullptr)
                return; // the rest is inside the quotes
            lpChar = lpClose + 1;
            continue;
        }
        if (!IsKeyCharacter(*lpChar))
        {
            ++lpChar;
            continue;
        }
        // A whole word: only a word can stand as a key.
        const char* const lpWord = lpChar;
        while (lpChar < zpEnd && IsKeyCharacter(*lpChar))
            ++lpChar;
        const int lKey = FindEntryKey(lpWord, static_cast<size_t>(lpChar - lpWord), lRead);
        if (lKey == ENTRY_KEY_COUNT)
            continue;
        const char* lpAfter = lpChar;
        while (lpAfter < zpEnd && (*lpAfter == ' ' || *lpAfter == '\t'))
            ++lpAfter;
        if (lpAfter < zpEnd && *lpAfter == '=')
        {
            lRead |= 1u << lKey;
            lAwaiting |= 1u << lKey;
        }
    }
}
} // namespace

void cClientProtocol::ReceiveBytes(const uint8_t* zpData, int32_t zReceivedLength)
{
    QB_ASSERT(zReceivedLength > 0);
    const sClientCommand* lpAwaited = FindAwaitedReply(mState);
    if (lpAwaited != nullptr && lpAwaited->mBodyReply)
        ReceiveDownloadBytes(zpData, zReceivedLength);
    else if (mpDiscarding != nullptr)
        DiscardListingBytes(zpData, static_cast<size_t>(zReceivedLength));
    else
        ReceiveReplyBytes(zpData, zReceivedLength, lpAwaited);
}

std::string cClientProtocol::GetListingTooLongText(const std::string& zFolder)
{
    return TranslateFormat("ClientProtocol", PROTOCOL_LISTING_TOO_LONG_FORMAT,
                           ShownName(zFolder.empty() ? "/" : zFolder).c_str());
}

void cClientProtocol::ReceiveReplyBytes(const uint8_t* zpData, int32_t zLength,
                                        const sClientCommand* zpAwaited)
{
    // Only what fits below the limit is kept: a reply that closes there is still taken, and
    // the buffer never grows past the limit.
    const size_t lBefore = mReplyBuffer.size();
    const size_t lRoom =
        PROTOCOL_REPLY_LIMIT - 1 - std::min<size_t>(lBefore, PROTOCOL_REPLY_LIMIT - 1);
    const bool lOverflows = static_cast<size_t>(zLength) > lRoom;
    const size_t lKept = std::min(static_cast<size_t>(zLength), lRoom);
    mReplyBuffer.append(reinterpret_cast<const char*>(zpData), lKept);

    // Bytes that come while no reply is awaited are searched in full once one is.
    if (zpAwaited == nullptr)
        mReplySearched = 0;
    if (zpAwaited == nullptr || !FindClosingTag(zpAwaited->mCloseTag, lBefore))
    {
        // A listing's end can still be told from the rest, so the session can go on after it.
        if (lOverflows && zpAwaited != nullptr && zpAwaited->mDropsOverflow)
            StartDiscardingListing(*zpAwaited, zpData + lKept,
                                   static_cast<size_t>(zLength) - lKept);
        else if (lOverflows)
            SetError(PROTOCOL_OVERFLOW_TEXT);
        return;
    }
    if ((this->*zpAwaited->mpParse)())
        EndOperation(false);
    else
    {
        mWelcomeRefused = zpAwaited == &GetClientCommand(CLIENT_WELCOME);
        SetError("");
    }
}

bool cClientProtocol::FindClosingTag(std::string_view zTag, size_t zOldLength)
{
    // The first mReplySearched bytes hold no closing tag, unless the buffer has been emptied
    // since (it is then shorter than that).
    const size_t lTagLength = zTag.size();
    size_t lFrom = 0;
    if (mReplySearched <= zOldLength)
        lFrom = mReplySearched - std::min(mReplySearched, lTagLength - 1);
    // A tag split across reads starts at most its length less one before the new bytes.
    const bool lFound = mReplyBuffer.find(zTag.data(), lFrom, lTagLength) != std::string::npos;
    mReplySearched = lFound ? 0 : mReplyBuffer.size();
    return lFound;
}

void cClientProtocol::StartDiscardingListing(const sClientCommand& zrCommand, const uint8_t* zpRest,
                                             size_t zLength)
{
    mpDiscarding = &zrCommand;
    mDiscardedBytes = mReplyBuffer.size();
    // The closing tag may have begun in what was kept.
    const size_t lTail = std::min(mReplyBuffer.size(), zrCommand.mCloseTag.size() - 1);
    mDiscardTail.assign(mReplyBuffer, mReplyBuffer.size() - lTail, lTail);
    mReplyBuffer.clear();
    mReplySearched = 0;
    if (zLength > 0)
        DiscardListingBytes(zpRest, zLength);
}

void cClientProtocol::DiscardListingBytes(const uint8_t* zpData, size_t zLength)
{
    const std::string_view lCloseTag = mpDiscarding->mCloseTag;
    mDiscardedBytes += zLength;
    std::string lWindow = mDiscardTail;
    lWindow.append(reinterpret_cast<const char*>(zpData), zLength);
    const bool lEnded = lWindow.find(lCloseTag.data(), 0, lCloseTag.size()) != std::string::npos;
    if (!lEnded && mDiscardedBytes < PROTOCOL_DISCARD_LIMIT)
    {
        const size_t lTail = std::min(lWindow.size(), lCloseTag.size() - 1);
        mDiscardTail.assign(lWindow, lWindow.size() - lTail, lTail);
        return;
    }
    // What follows the end belongs to no command; the list stays as empty as it was made.
    const std::string lText = GetListingTooLongText(mDirPath);
    if (lEnded)
        EndOperation(true);
    else
        SetError(lText); // no end in sight: the connection cannot be used again
    mListingRefusal = lText;
}

bool cClientProtocol::CutReplyElement(const sClientCommand& zrCommand, bool zBodyOnly,
                                      std::string& zrElement)
{
    const std::string_view lOpenTag = zrCommand.mOpenTag;
    const std::string_view lCloseTag = zrCommand.mCloseTag;
    const size_t lOpenLength = lOpenTag.size();
    const size_t lOpen = mReplyBuffer.find(lOpenTag.data(), 0, lOpenLength);
    const size_t lClose = mReplyBuffer.rfind(lCloseTag.data(), std::string::npos, lCloseTag.size());
    if (lOpen == std::string::npos || lClose == std::string::npos || lClose < lOpen + lOpenLength)
        return false;
    mReplyBuffer.resize(lClose);
    zrElement = mReplyBuffer.substr(zBodyOnly ? lOpen + lOpenLength : lOpen);
    return true;
}

bool cClientProtocol::GetAttribute(const std::string& zText, const char* zpKey,
                                   std::string& zrValue) const
{
    zrValue.clear();
    const size_t lKey = FindKey(zText, zpKey);
    if (lKey == std::string::npos)
        return true; // a missing key reads as an empty value
    const size_t lOpenQuote = zText.find('"', lKey + 1);
    if (lOpenQuote == std::string::npos)
        return true;
    const size_t lCloseQuote = zText.find('"', lOpenQuote + 1);
    zrValue = (lCloseQuote == std::string::npos)
                  ? zText.substr(lOpenQuote + 1)
                  : zText.substr(lOpenQuote + 1, lCloseQuote - lOpenQuote - 1);
    return true;
}

bool cClientProtocol::GetAttributeInt(const std::string& zText, const char* zpKey,
                                      int32_t& zrValue) const
{
    std::string lValue;
    GetAttribute(zText, zpKey, lValue);
    zrValue = ParseLeadingInteger(lValue);
    return true;
}

bool cClientProtocol::GetAttributeLong(const std::string& zText, const char* zpKey,
                                       int64_t& zrValue) const
{
    std::string lValue;
    GetAttribute(zText, zpKey, lValue);
    zrValue = ParseLeadingInteger64(lValue);
    return true;
}

bool cClientProtocol::ParseWelcomeReply()
{
    std::string lElement;
    if (!CutReplyElement(GetClientCommand(CLIENT_WELCOME), false, lElement))
        return false;
    GetAttribute(lElement, "Name", mServerName);
    CutUtf8(mServerName, TEXT_NAME_KEPT_BYTES);
    GetAttribute(lElement, "Version", mServerVersionText);
    GetAttribute(lElement, "ID", mServerID);
    mServerVersion = ParseVersionTimes100(mServerVersionText);
    return true;
}

bool cClientProtocol::ParseDirReply()
{
    std::string lBody;
    if (!CutReplyElement(GetClientCommand(CLIENT_DIR), true, lBody))
        return false;
    // The owner has withdrawn the list (a listing given up on): the late reply is dropped.
    if (mpDirList == nullptr)
        return true;

    // The first Rights after "<dir>" is the listed folder's own.
    std::string lRights;
    GetAttribute(lBody, "Rights", lRights);
    mDirRights = ParseRights(lRights);
    mpDirList->mDir = mDirPath;

    // Entries follow one another directly, each "<" ... ">", read where they lie; the texts
    // that are not kept reuse their buffers: a long listing then allocates less.
    std::string lType;
    std::string lSize;
    std::string lEntryRights;
    size_t lStart = (lBody.size() > 1) ? lBody.find('<', 1) : std::string::npos;
    while (lStart != std::string::npos && lStart < lBody.size())
    {
        const size_t lEnd = lBody.find('>', lStart + 1);
        if (lEnd == std::string::npos)
            break;
        cDeviceFileInfo lInfo;
        std::string* const lpValues[ENTRY_KEY_COUNT] = {&lInfo.mName, &lType, &lInfo.mDate, &lSize,
                                                        &lEntryRights};
        ReadEntryValues(lBody.data() + lStart + 1, lBody.data() + lEnd, lpValues);
        lInfo.mSize = ParseLeadingInteger64(lSize);
        lInfo.mRights = ParseRights(lEntryRights);
        lInfo.mIsDir = EqualsAsciiNoCase(lType, "Dir");
        mpDirList->mFile.push_back(std::move(lInfo));
        lStart = lEnd + 1;
    }
    // A device that had to cut the listing ends it with an entry that says so, not a file.
    if (!mpDirList->mFile.empty() && EqualsAsciiNoCase(lType, PROTOCOL_OMITTED_TYPE))
    {
        const int64_t lLeftOut = ParseLeadingInteger64(mpDirList->mFile.back().mName);
        mpDirList->mFile.pop_back();
        mpDirList->mIncomplete = true;
        mpDirList->mLeftOut = lLeftOut > 0 ? static_cast<uint64_t>(lLeftOut) : 0;
    }
    return true;
}

bool cClientProtocol::ParseDirRecurseReply()
{
    std::string lElement;
    if (!CutReplyElement(GetClientCommand(CLIENT_DIR_RECURSE), false, lElement))
        return false;
    GetAttributeLong(lElement, "Size", mDirRecurseSize);
    GetAttributeInt(lElement, "NumFiles", mDirRecurseNumFiles);
    DebugPrint("Dir Size = %lldMB\n", static_cast<long long>(mDirRecurseSize / 1048576));
    return true;
}

int32_t cClientProtocol::ParseRights(const std::string& zText) const
{
    if (zText.size() < 3)
        return 0;
    int32_t lRights = 0;
    if (zText[0] == 'c')
        lRights |= RIGHTS_CREATE;
    if (zText[1] == 'd')
        lRights |= RIGHTS_DELETE;
    if (zText[2] == 'r')
        lRights |= RIGHTS_READ_ONLY;
    return lRights;
}
