// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileSizeLimit.h"

#include <csignal>

// Changes only the soft limit, keeping the hard one so that the destructor can raise it again, and
// ignores SIGXFSZ, whose default action ends the process.
cFileSizeLimit::cFileSizeLimit(rlim_t zBytes)
    : mOld(), mHaveOld(getrlimit(RLIMIT_FSIZE, &mOld) == 0), mInForce(false),
      mpOldHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    if (!mHaveOld)
        return;
    rlimit lLimit = mOld;
    lLimit.rlim_cur = zBytes;
    mInForce = setrlimit(RLIMIT_FSIZE, &lLimit) == 0;
}

cFileSizeLimit::~cFileSizeLimit()
{
    if (mHaveOld)
        setrlimit(RLIMIT_FSIZE, &mOld);
    std::signal(SIGXFSZ, mpOldHandler);
}
