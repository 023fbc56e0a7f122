// SPDX-License-Identifier: GPL-3.0-or-later
// One operation through the real main window (offscreen), against a running device; prints
// the wall seconds of the operation alone, connecting excluded.
//   quillbox_bench_controller HOST PORT download NAME DESTINATION
//       the top folder's entry NAME, as the Download button does once a destination is chosen
//   quillbox_bench_controller HOST PORT upload DEVICE_FOLDER LOCAL...
//       the local files or folders into the device folder, as the Upload button does
//   quillbox_bench_controller HOST PORT list FOLDER TIMES
//       the device folder listed into the table TIMES times, as a double-click does

#include "controller/Controller.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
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

std::string List(Controller& zrController, const std::string& zFolder, int zTimes)
{
    for (int lTime = 0; lTime < zTimes; ++lTime)
    {
        zrController.SetCurrentDirectory(zFolder);
        if (zrController.mTableEntries.empty())
            return "the folder listed no rows";
    }
    return "";
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    const std::vector<std::string> lArgs(zpArgv + 1, zpArgv + zArgc);
    if (lArgs.size() < 5)
    {
        std::fprintf(stderr, "usage: quillbox_bench_controller HOST PORT download NAME DEST\n"
                             "       quillbox_bench_controller HOST PORT upload FOLDER LOCAL...\n"
                             "       quillbox_bench_controller HOST PORT list FOLDER TIMES\n");
        return 2;
    }
    QApplication lApplication(zArgc, zpArgv);
    Controller lController;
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
    if (lMode == "download")
        lRun = [&] { return Download(lController, lArgs[3], lArgs[4]); };
    else if (lMode == "upload")
        lRun = [&] {
            return lController.UploadFiles(
                std::vector<std::string>(lArgs.begin() + 4, lArgs.end()), lArgs[3]);
        };
    else if (lMode == "list")
        lRun = [&] { return List(lController, lArgs[3], std::atoi(lArgs[4].c_str())); };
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
    std::printf("%.3f\n", lSeconds);
    return 0;
}
