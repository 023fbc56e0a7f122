// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RepeatingTimer.h"

#include <QTimer>

#include <cmath>

cRepeatingTimer::cRepeatingTimer(double zIntervalSeconds, std::function<void()> zHandler)
    : mpTimer(new QTimer), mHandler(std::move(zHandler))
{
    const double lMs = std::round(zIntervalSeconds * 1000.0);
    mpTimer->setInterval(lMs < 1.0 ? 1 : (lMs > 2147483647.0 ? 2147483647 : static_cast<int>(lMs)));
    QObject::connect(mpTimer, &QTimer::timeout, mpTimer,
                     [this]()
                     {
                         // A copy, so a handler that destroys this timer does not destroy itself
                         // while running.
                         const std::function<void()> lHandler = mHandler;
                         lHandler();
                     });
    mpTimer->start();
}

cRepeatingTimer::~cRepeatingTimer()
{
    // The handler may destroy this timer while the QTimer is still delivering its timeout.
    mpTimer->stop();
    QObject::disconnect(mpTimer, nullptr, nullptr, nullptr);
    mpTimer->deleteLater();
}

void cRepeatingTimer::Invalidate()
{
    mpTimer->stop();
}

bool cRepeatingTimer::IsValid() const
{
    return mpTimer->isActive();
}
