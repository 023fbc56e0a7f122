// SPDX-License-Identifier: GPL-3.0-or-later
// Every app test binary gets one QApplication on the offscreen platform for all its tests.
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
// The help page, where an installed one is looked for: in the test home's data folder.
void InstallHelpPage()
{
    const std::string lFolder = std::string(std::getenv("XDG_DATA_HOME")) + "/quillbox";
    mkdir(lFolder.c_str(), 0700);
    WriteTestFile(lFolder + "/help.html", ReadTestFile(QUILLBOX_SOURCE_HELP_PAGE));
}

class cAppTestEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // Also makes sure the test home is in place before Qt reads any folder.
        TestHomeFolder();
        InstallHelpPage();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        mpApplication = std::make_unique<QApplication>(sArgc, sArgv);
        // The dates and sizes the tests compare are the C locale's, whatever LANG the run
        // has; a test of another locale sets it itself.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { mpApplication.reset(); }

  private:
    static int sArgc;
    static char* sArgv[];
    std::unique_ptr<QApplication> mpApplication;
};

char gProgramName[] = "quillbox-app-test";
int cAppTestEnvironment::sArgc = 1;
char* cAppTestEnvironment::sArgv[] = {gProgramName, nullptr};

[[maybe_unused]] ::testing::Environment* const gpEnvironment =
    ::testing::AddGlobalTestEnvironment(new cAppTestEnvironment);
} // namespace
