// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as Settings.xml: the load ends without a crash, and what a save writes of the
// values reads back as those values made XML-safe.
#include "local/Unicode.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
}

// Values a load starts from; whatever the file lacks stays so.
void Hold(cSettings& zrSettings)
{
    zrSettings.mConnectionAuto = false;
    zrSettings.mRecentDeviceName = "held name";
    zrSettings.mRecentDeviceIP = "10.0.0.1";
    zrSettings.mRecentUploadPath = "/held/up";
    zrSettings.mRecentDownloadPath = "/held/down";
}

void RequireSavedAs(const cSettings& zrBefore, bool zSaved, const cSettings& zrAfter)
{
    const auto lAsSaved = [zSaved](const std::string& zValue)
    { return zSaved ? ToXmlSafeText(zValue) : zValue; };
    Require(zrAfter.mConnectionAuto == zrBefore.mConnectionAuto);
    Require(zrAfter.mRecentDeviceName == lAsSaved(zrBefore.mRecentDeviceName));
    Require(zrAfter.mRecentDeviceIP == lAsSaved(zrBefore.mRecentDeviceIP));
    Require(zrAfter.mRecentUploadPath == lAsSaved(zrBefore.mRecentUploadPath));
    Require(zrAfter.mRecentDownloadPath == lAsSaved(zrBefore.mRecentDownloadPath));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zpData, size_t zSize)
{
    static const std::string sPath = MakeScratchFolder("settings") + "/Settings.xml";
    const std::string lInput(reinterpret_cast<const char*>(zpData), zSize);
    WriteTestFile(sPath, lInput);

    cSettings lFirst(sPath);
    Hold(lFirst);
    lFirst.Load();
    const bool lSaved = lFirst.Save();
    // A save that did not happen left the file exactly as it was.
    if (!lSaved)
        Require(ReadTestFile(sPath) == lInput);

    cSettings lSecond(sPath);
    Hold(lSecond);
    lSecond.Load();
    RequireSavedAs(lFirst, lSaved, lSecond);
    // Once saved, the text is a fixed point: saving what it reads writes it again unchanged.
    if (lSaved)
    {
        const std::string lText = ReadTestFile(sPath);
        Require(lSecond.Save() && ReadTestFile(sPath) == lText);
    }
    return 0;
}
