// SPDX-License-Identifier: GPL-3.0-or-later
// Every net test binary gets one QCoreApplication for all its tests: no display, no widgets,
// as the command line runs.
#include "support/TestHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class cNetTestEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // The test home is in place before Qt reads any folder.
        TestHomeFolder();
        mpApplication = std::make_unique<QCoreApplication>(sArgc, sArgv);
    }
    void TearDown() override { mpApplication.reset(); }

  private:
    static int sArgc;
    static char* sArgv[];
    std::unique_ptr<QCoreApplication> mpApplication;
};

char gProgramName[] = "quillbox-net-test";
int cNetTestEnvironment::sArgc = 1;
char* cNetTestEnvironment::sArgv[] = {gProgramName, nullptr};

[[maybe_unused]] ::testing::Environment* const gpEnvironment =
    ::testing::AddGlobalTestEnvironment(new cNetTestEnvironment);
} // namespace
