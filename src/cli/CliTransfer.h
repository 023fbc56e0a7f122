// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliCommands.h"
#include "cli/CliProgress.h"
#include "cli/CliQuestions.h"
#include "cli/CliSession.h"
#include "engine/DeviceLink.h"

#include <string>
#include <vector>

// What the commands that run a batch share: the session, the answers, the progress, the
// counts.
struct sTransfer
{
    explicit sTransfer(const sCliContext& zrContext);

    void Refuse(const char* zpAction, const std::string& zPath, const char* zpFormat);
    void Fail(const char* zpAction, const std::string& zPath, const std::string& zWhy);
    // The summary and the exit code.
    int Finish();

    const sCliContext& mrContext;
    cCliSession mSession;
    cCliQuestions mQuestions;
    cCliProgress mProgress;
    sCliSummary mSummary;
};

// Opens the session; false, with the failure told, when no device was reached.
bool OpenTransfer(sTransfer& zrTransfer);
// The device entries zrPaths name, by their folder in the order given: a folder is refused
// when zFoldersNeedR and -r was not given, a path that is not there fails. False once the
// connection is gone.
bool SelectDeviceEntries(sTransfer& zrTransfer, const std::vector<std::string>& zrPaths,
                         const char* zpAction, bool zFoldersNeedR,
                         std::vector<cClientProtocol::cDeviceDirList>& zrSelections);
// A local path as the batches take it: absolute, without a trailing "/".
std::string ToLocalItem(const std::string& zPath);
