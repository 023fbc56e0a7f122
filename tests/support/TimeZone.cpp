// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

// Sets TZ and calls tzset after each change so the C library takes it up; a TZ that was unset is
// unset again, not left empty.
cTimeZone::cTimeZone(const char* zpZone)
{
    const char* lpOld = std::getenv("TZ");
    mHadZone = lpOld != nullptr;
    if (mHadZone)
        mOldZone = lpOld;
    setenv("TZ", zpZone, 1);
    tzset();
}

cTimeZone::~cTimeZone()
{
    if (mHadZone)
        setenv("TZ", mOldZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
