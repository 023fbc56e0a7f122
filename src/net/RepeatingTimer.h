// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QTimer;

// A timer that calls its handler every interval on the main event loop, from its creation
// until Invalidate. The handler may invalidate or destroy the timer.
class cRepeatingTimer
{
  public:
    cRepeatingTimer(double zIntervalSeconds, std::function<void()> zHandler);
    ~cRepeatingTimer();
    cRepeatingTimer(const cRepeatingTimer&) = delete;
    cRepeatingTimer& operator=(const cRepeatingTimer&) = delete;

    void Invalidate();
    bool IsValid() const;

  private:
    QTimer* mpTimer;
    std::function<void()> mHandler;
};
