// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"

// What every command is given; each answers its exit code.
struct sCliContext
{
    const sCliOptions& mrOptions;
    cCliOutput& mrOutput;
};

int RunDevices(const sCliContext& zrContext);
int RunList(const sCliContext& zrContext);
int RunTreeSize(const sCliContext& zrContext);
int RunGet(const sCliContext& zrContext);
int RunPut(const sCliContext& zrContext);
int RunRemove(const sCliContext& zrContext);
int RunMakeFolder(const sCliContext& zrContext);
int RunRename(const sCliContext& zrContext);
int RunImport(const sCliContext& zrContext);
