// SPDX-License-Identifier: GPL-3.0-or-later
// One operation through the real main window (offscreen), against a running device; prints
// the wall seconds of the operation alone, connecting excluded.
//   quillbox_bench_controller HOST PORT download NAME DESTINATION
//       the top folder's entry NAME, as the Download button does once a destination is chosen
//   quillbox_bench_controller HOST PORT upload DEVICE_FOLDER LOCAL...
//       the local files or folders into the device folder, as the Upload button does
//   quillbox_bench_controller HOST PORT list FOLDER TIMES
//       the device folder listed into the table TIMES times, as a double-click does; prints
//       the medians, in milliseconds from the reply's last block, of the reply parsed and of
//       the rows on screen (sorted, built, the window painted), then of copying the reply's
//       bytes and finding its closing tag
//   quillbox_bench_controller HOST PORT connect
//       nothing past connecting and showing the top folder: the program's own memory, which
//       the other operations' peaks are set against

#include "controller/Controller.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
using tClock = std::chrono::steady_clock;

double MillisecondsBetween(tClock::time_point zFrom, tClock::time_point zTo)
{
    return std::chrono::duration<double, std::milli>(zTo - zFrom).count();
}

double Median(std::vector<double> zValues)
{
    std::sort(zValues.begin(), zValues.end());
    const size_t lMiddle = zValues.size() / 2;
    return zValues.size() % 2 ? zValues[lMiddle] : (zValues[lMiddle - 1] + zValues[lMiddle]) / 2;
}

// The main window, noting when each block of the device's bytes came and when the client was
// done with it, and keeping the bytes of a listing under way.
class cTimedController : public Controller
{
  public:
    void OnBlockArrived(const uint8_t* zpData, int32_t zLength) override
    {
        mLastBlockAt = tClock::now();
        if (mpSocket->mState == cClientProtocol::FTS_WAIT_DIR)
            mReply.append(reinterpret_cast<const char*>(zpData), static_cast<size_t>(zLength));
    }
    void OnBlockTaken() override { mHandledAt = tClock::now(); }

    std::string mReply;
    tClock::time_point mLastBlockAt;
    tClock::time_point mHandledAt;
};

// What a reply costs at the least: its bytes copied once and searched for the closing tag.
double TimeCopyAndScan(const std::string& zReply)
{
    const auto lStart = tClock::now();
    const std::string lCopy = zReply;
    const bool lFound = lCopy.find("</dir>") != std::string::npos;
    const double lMilliseconds = MillisecondsBetween(lStart, tClock::now());
    return lFound ? lMilliseconds : -1.0;
}
double TimeSeconds(const std::function<std::string()>& zRun, std::string& zrError)
{
    const auto lStart = std::chrono::steady_clock::now();
    zrError = zRun();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
}

std::string Download(Controller& zrController, const std::string& zName,
                     const std::string& zDestination)
{
    Controller::cDeviceDirList lList;
    lList.mDir = zrController.mCurrentDirList.mDir;
    for (const auto& lEntry : zrController.mCurrentDirList.mFile)
        if (lEntry.mName == zName)
            lList.mFile.push_back(lEntry);
    if (lList.mFile.empty())
        return "the device's top folder has no entry '" + zName + "'";
    return zrController.DownloadFiles(zDestination, lList);
}

// zTimes listings; zrFigures gets the medians "parse shown baseline" in milliseconds.
std::string List(cTimedController& zrController, const std::string& zFolder, int zTimes,
                 std::string& zrFigures)
{
    std::vector<double> lParsed;
    std::vector<double> lShown;
    std::vector<double> lBaseline;
    for (int lTime = 0; lTime < zTimes; ++lTime)
    {
        zrController.mReply.clear();
        zrController.SetCurrentDirectory(zFolder);
        zrController.repaint();
        const auto lShownAt = tClock::now();
        if (zrController.mTableEntries.empty())
            return "the folder listed no rows";
        lParsed.push_back(MillisecondsBetween(zrController.mLastBlockAt, zrController.mHandledAt));
        lShown.push_back(MillisecondsBetween(zrController.mLastBlockAt, lShownAt));
        lBaseline.push_back(TimeCopyAndScan(zrController.mReply));
    }
    char lLine[128];
    std::snprintf(lLine, sizeof lLine, "%.2f %.2f %.3f", Median(lParsed), Median(lShown),
                  Median(lBaseline));
    zrFigures = lLine;
    return "";
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    const std::vector<std::string> lArgs(zpArgv + 1, zpArgv + zArgc);
    if (lArgs.size() < 5 && !(lArgs.size() == 3 && lArgs[2] == "connect"))
    {
        std::fprintf(stderr, "usage: quillbox_bench_controller HOST PORT download NAME DEST\n"
                             "       quillbox_bench_controller HOST PORT upload FOLDER LOCAL...\n"
                             "       quillbox_bench_controller HOST PORT list FOLDER TIMES\n"
                             "       quillbox_bench_controller HOST PORT connect\n");
        return 2;
    }
    QApplication lApplication(zArgc, zpArgv);
    cTimedController lController;
    lController.show();
    lController.applicationDidFinishLaunching();
    lController.mIPAddressStr = lArgs[0];
    lController.mPortNumber = std::atoi(lArgs[1].c_str());
    if (!lController.ConnectDevice())
    {
        std::fprintf(stderr, "connect failed: %s\n", lController.GetLastError().c_str());
        return 1;
    }
    const std::string& lMode = lArgs[2];
    std::function<std::string()> lRun;
    std::string lFigures;
    if (lMode == "download")
        lRun = [&] { return Download(lController, lArgs[3], lArgs[4]); };
    else if (lMode == "upload")
        lRun = [&]
        {
            return lController.UploadFiles(std::vector<std::string>(lArgs.begin() + 4, lArgs.end()),
                                           lArgs[3]);
        };
    else if (lMode == "list")
        lRun = [&]
        { return List(lController, lArgs[3], std::max(1, std::atoi(lArgs[4].c_str())), lFigures); };
    else if (lMode == "connect")
        lRun = [] { return std::string(); };
    else
        return 2;
    std::string lError;
    const double lSeconds = TimeSeconds(lRun, lError);
    lController.applicationShouldTerminate();
    if (!lError.empty())
    {
        std::fprintf(stderr, "%s failed: %s\n", lMode.c_str(), lError.c_str());
        return 1;
    }
    if (!lFigures.empty())
        std::printf("%s\n", lFigures.c_str());
    else
        std::printf("%.3f\n", lSeconds);
    return 0;
}
