// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/TimeSlice.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

// Checks the event-handling slice against real timers: how long it runs, whether a condition ends
// it early, and which timers fired meanwhile. The timers count or set a flag when they fire, so
// these values show which events a slice handled. A result of true means that the condition held,
// false that the time ran out.
TEST(TimeSliceTest, HandlesEventsForTheWholeSliceWhenNothingEndsIt)
{
    QObject lContext; // cancels the timers when the test ends
    int lFired = 0;
    QTimer::singleShot(10, &lContext, [&]() { ++lFired; });
    QElapsedTimer lClock;
    lClock.start();

    EXPECT_FALSE(RunTimeSlice(SLICE_SECONDS));

    EXPECT_EQ(lFired, 1);
    // Handling the timer did not end the slice.
    EXPECT_GE(lClock.elapsed(), 100);
}

TEST(TimeSliceTest, EndsAsSoonAsItsConditionHolds)
{
    QObject lContext;
    bool lDone = false;
    int lFiredAfter = 0;
    QTimer::singleShot(20, &lContext, [&]() { lDone = true; });
    QTimer::singleShot(3000, &lContext, [&]() { ++lFiredAfter; });
    QElapsedTimer lClock;
    lClock.start();

    EXPECT_TRUE(RunTimeSlice(10.0, [&]() { return lDone; }));

    EXPECT_LT(lClock.elapsed(), 3000);
    EXPECT_EQ(lFiredAfter, 0);
}

TEST(TimeSliceTest, ConditionHoldingAtTheStartHandlesNoEvent)
{
    QObject lContext; // cancels the timers when the test ends
    int lFired = 0;
    QTimer::singleShot(0, &lContext, [&]() { ++lFired; });

    EXPECT_TRUE(RunTimeSlice(SLICE_SECONDS, []() { return true; }));
    EXPECT_TRUE(WaitTimeSlice([]() { return true; }));

    EXPECT_EQ(lFired, 0);
    // A slice of zero seconds still handles what is already due. The timer firing here shows that
    // it was pending during both calls above and was not lost.
    RunTimeSlice(0.0);
    EXPECT_EQ(lFired, 1);
}

TEST(TimeSliceTest, WaitTimeSliceAddsThePauseAfterAFullSlice)
{
    QElapsedTimer lClock;
    lClock.start();

    EXPECT_FALSE(WaitTimeSlice([]() { return false; }));

    EXPECT_GE(lClock.elapsed(), 110);
}
