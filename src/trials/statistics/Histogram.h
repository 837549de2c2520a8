#pragma once

#include "backend/trials/TrialRecords.h"

namespace velk {

using VelkUIStat = VelkTrialsStatData;

/// The heights of the chart's bars, in points. The last three are stacked in one column.
struct Histogram {
    /// `full` is the height of the tallest column. No bar is lower than one point.
    static Histogram of(const VelkUIStat& counts, int full);

    int preRegistered;
    int registered;
    int distributed; ///< But not discovered.
    int discovered;  ///< But not shared.
    int shared;

    bool operator==(const Histogram&) const = default;
};

VelkUIStat operator+(const VelkUIStat& a, const VelkUIStat& b);

} // namespace velk
