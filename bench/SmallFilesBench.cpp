// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads one entry of the device's top folder (a folder tree or a single file) through the
// real main window, as the Download button does once a destination is chosen, and prints the
// wall seconds of DownloadFiles.
//   quillbox_bench_small_files HOST PORT NAME DESTINATION

#include "controller/Controller.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int zArgc, char** zpArgv)
{
    if (zArgc != 5)
    {
        std::fprintf(stderr, "usage: quillbox_bench_small_files HOST PORT NAME DESTINATION\n");
        return 2;
    }
    QApplication lApplication(zArgc, zpArgv);
    const std::string lName = zpArgv[3];
    const std::string lDestination = zpArgv[4];

    Controller lController;
    lController.show();
    lController.applicationDidFinishLaunching();
    lController.mIPAddressStr = zpArgv[1];
    lController.mPortNumber = std::atoi(zpArgv[2]);
    if (!lController.ConnectDevice())
    {
        std::fprintf(stderr, "connect failed: %s\n", lController.GetLastError().c_str());
        return 1;
    }

    Controller::cDeviceDirList lList;
    lList.mDir = lController.mCurrentDirList.mDir;
    for (const auto& lEntry : lController.mCurrentDirList.mFile)
        if (lEntry.mName == lName)
            lList.mFile.push_back(lEntry);
    if (lList.mFile.empty())
    {
        std::fprintf(stderr, "the device's top folder has no entry '%s'\n", lName.c_str());
        return 1;
    }

    const auto lStart = std::chrono::steady_clock::now();
    const std::string lError = lController.DownloadFiles(lDestination, lList);
    const double lSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
    lController.applicationShouldTerminate();
    if (!lError.empty())
    {
        std::fprintf(stderr, "download failed: %s\n", lError.c_str());
        return 1;
    }
    std::printf("%.3f\n", lSeconds);
    return 0;
}
