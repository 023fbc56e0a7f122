// SPDX-License-Identifier: GPL-3.0-or-later
// Every app test binary gets one QApplication on the offscreen platform for all its tests.
#include "support/TestHome.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
class cAppTestEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // Also makes sure the test home is in place before Qt reads any folder.
        TestHomeFolder();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        mpApplication = std::make_unique<QApplication>(sArgc, sArgv);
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
