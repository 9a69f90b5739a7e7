#pragma once
// A hidden gesture: a series of quick taps, each within `DurationCount` seconds of the one before. The action is due
// on the (TapCount + 2)-th tap of a series and on every quick tap after it; a slower tap starts the count again.

#include <limits>

struct QuickTapSeries {
    int TapCount = 0;
    double DurationCount = 0;
    // The deadline the last tap set, and the quick taps counted since the series began.
    double m_TimeCount = -std::numeric_limits<double>::infinity();
    int m_Count = 0;

    // One tap at `now` (seconds); true when the action is due.
    bool Tap(double now)
    {
        bool due = false;
        if (now < m_TimeCount)
            due = ++m_Count > TapCount;
        else
            m_Count = 0;
        m_TimeCount = now + DurationCount;
        return due;
    }
};
