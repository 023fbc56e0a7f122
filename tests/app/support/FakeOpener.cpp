// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeOpener.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

// Writes a shell script named xdg-open into a scratch folder and puts that folder first on PATH,
// so a program looked up by that name from then on is the script. Each call appends its first
// argument as one line to the file "opened", which GetOpened splits back into a list. The
// destructor restores the PATH text saved here.
cFakeOpener::cFakeOpener(int zExitCode) : mFolder(MakeScratchFolder("opener"))
{
    const std::string lScript = mFolder + "/xdg-open";
    WriteTestFile(lScript, "#!/bin/sh\n"
                           "printf '%s\\n' \"$1\" >> '" +
                               mFolder + "/opened'\n" +
                               (zExitCode == 3 ? "echo \"xdg-open: no method available for "
                                                 "opening '$1'\" >&2\n"
                                               : "") +
                               "exit " + std::to_string(zExitCode) + "\n");
    // Without the execute bit a PATH search would pass over the script.
    chmod(lScript.c_str(), 0755);
    const char* lpPath = std::getenv("PATH");
    mOldPath = lpPath != nullptr ? lpPath : "";
    setenv("PATH", (mFolder + ":" + mOldPath).c_str(), 1);
}

cFakeOpener::~cFakeOpener()
{
    setenv("PATH", mOldPath.c_str(), 1);
}

std::vector<std::string> cFakeOpener::GetOpened() const
{
    std::vector<std::string> lOpened;
    std::istringstream lLines(ReadTestFile(mFolder + "/opened"));
    for (std::string lLine; std::getline(lLines, lLine);)
        lOpened.push_back(lLine);
    return lOpened;
}
