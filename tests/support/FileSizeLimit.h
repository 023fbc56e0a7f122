// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

// Lets writes past zBytes fail with EFBIG instead of stopping the process; the old limit and
// SIGXFSZ handler come back when it goes.
class cFileSizeLimit
{
  public:
    explicit cFileSizeLimit(rlim_t zBytes);
    ~cFileSizeLimit();
    cFileSizeLimit(const cFileSizeLimit&) = delete;
    cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;

    // False when the limit could not be read or set.
    bool IsInForce() const { return mInForce; }

  private:
    rlimit mOld;
    bool mHaveOld;
    bool mInForce;
    void (*mpOldHandler)(int);
};
