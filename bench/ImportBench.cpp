// SPDX-License-Identifier: GPL-3.0-or-later
// What Import New Recordings costs against a plain download of the same tree, through the
// engine on a plain socket (no toolkit in the figure); prints the wall seconds of the job and
// the download commands it sent.
//   quillbox_bench_import import HOST PORT LIBRARY RECORDS
//       the whole device into LIBRARY, its records in the database RECORDS
//   quillbox_bench_import download HOST PORT TARGET
//       the whole device downloaded into TARGET, as a selection of its root folder's entries

#include "SocketLink.h"
#include "engine/BatchReport.h"
#include "engine/DeviceFolders.h"
#include "engine/DownloadBatch.h"
#include "engine/ImportBatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
using tClock = std::chrono::steady_clock;

// A fresh target asks nothing; a question would be a fault of the setup.
class cNoQuestions : public cBatchQuestions
{
  public:
    int32_t AskOverwrite(const sOverwritePrompt&) override { return COPY_CANCEL; }
    bool AskNameClash(const std::vector<sClashRow>&) override { return false; }
};

class cNoProgress : public cBatchProgress
{
  public:
    void ShowStep(const std::string&, float) override {}
    void ShowCountText(const std::string&) override {}
    void ShowTransfer(uint64_t, uint64_t) override {}
};

int Report(tClock::time_point zStart, const cSocketLink& zrLink, const cBatchReport& zrReport)
{
    const double lSeconds = std::chrono::duration<double>(tClock::now() - zStart).count();
    if (zrReport.HasFailed())
    {
        std::fprintf(stderr, "%s\n", zrReport.GetFailureText().c_str());
        return 1;
    }
    std::printf("%.4f %d\n", lSeconds, zrLink.GetDownloadsSent());
    return 0;
}

int Import(cSocketLink& zrLink, const std::string& zLibrary, const std::string& zRecords)
{
    cImportRecords lRecords;
    const std::string lError = lRecords.Open(zRecords);
    if (!lError.empty())
    {
        std::fprintf(stderr, "%s\n", lError.c_str());
        return 1;
    }
    cNoQuestions lQuestions;
    cNoProgress lProgress;
    sImportOptions lOptions;
    lOptions.mLibrary = zLibrary;
    const tClock::time_point lStart = tClock::now();
    cImportBatch lImport(zrLink, lQuestions, lProgress, lRecords, lOptions);
    lImport.RunWholeDevice();
    return Report(lStart, zrLink, lImport.GetReport());
}

int Download(cSocketLink& zrLink, const std::string& zTarget)
{
    cNoQuestions lQuestions;
    cNoProgress lProgress;
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, zTarget);
    const tClock::time_point lStart = tClock::now();
    cClientProtocol::cDeviceDirList lRoot;
    std::string lRefusal;
    if (ListDeviceFolder(zrLink, "", lRoot, lRefusal) != REPLY_DONE)
    {
        std::fprintf(stderr, "the root folder was not listed %s\n", lRefusal.c_str());
        return 1;
    }
    cDownloadBatch lBatch(zrLink, lQuestions, lProgress, lReport);
    lBatch.Run(zTarget, lRoot);
    return Report(lStart, zrLink, lReport);
}
} // namespace

int main(int zArgc, char** zppArgv)
{
    const std::string lMode = zArgc > 1 ? zppArgv[1] : "";
    const bool lImport = lMode == "import" && zArgc == 6;
    if (!lImport && !(lMode == "download" && zArgc == 5))
    {
        std::fprintf(stderr,
                     "usage: %s import HOST PORT LIBRARY RECORDS | download HOST PORT "
                     "TARGET\n",
                     zppArgv[0]);
        return 2;
    }
    cSocketLink lLink;
    if (!lLink.Open(zppArgv[2], static_cast<uint16_t>(std::atoi(zppArgv[3]))))
    {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }
    return lImport ? Import(lLink, zppArgv[4], zppArgv[5]) : Download(lLink, zppArgv[4]);
}
