// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/TimeSlice.h"

#include "local/Assert.h"
#include "local/TextFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

bool RunTimeSlice(double zSeconds, const tSliceEnd& zEndEarly)
{
    QB_ASSERT(QCoreApplication::instance() != nullptr);
    if (zEndEarly && zEndEarly())
        return true;
    // At most a day, so the limit always fits a timer.
    const double lSeconds = std::min(zSeconds, 86400.0);
    const qint64 lLimitMs =
        (lSeconds > 0.0) ? static_cast<qint64>(std::ceil(lSeconds * 1000.0)) : 0;
    if (lLimitMs == 0)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return zEndEarly && zEndEarly();
    }

    QElapsedTimer lClock;
    lClock.start();
    // Wakes the blocking wait below when the slice's time is up.
    QTimer lDeadline;
    lDeadline.setSingleShot(true);
    lDeadline.setTimerType(Qt::PreciseTimer);
    lDeadline.start(static_cast<int>(lLimitMs));

    QEventLoop lLoop;
    while (lClock.elapsed() < lLimitMs)
    {
        // A timer may fire a little early; the wait must never block without one pending.
        if (!lDeadline.isActive())
            lDeadline.start(static_cast<int>(std::max<qint64>(1, lLimitMs - lClock.elapsed())));
        lLoop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (zEndEarly && zEndEarly())
            return true;
    }
    return false;
}

bool WaitTimeSlice(const tSliceEnd& zEndEarly)
{
    if (RunTimeSlice(SLICE_SECONDS, zEndEarly))
        return true;
    PauseThread(SLICE_PAUSE_SECONDS);
    return false;
}
