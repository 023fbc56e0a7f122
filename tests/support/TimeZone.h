// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The process's time zone set to zZone (a TZ value) while it lives; the old one comes back
// when it goes. Dates without an offset are local: a zone of the test's own shows a parse that
// ignores it.
class cTimeZone
{
  public:
    explicit cTimeZone(const char* zpZone);
    ~cTimeZone();
    cTimeZone(const cTimeZone&) = delete;
    cTimeZone& operator=(const cTimeZone&) = delete;

  private:
    bool mHadZone = false;
    std::string mOldZone;
};
