#include "trials/statistics/Histogram.h"

namespace velk {

// Scales the counts to bar heights against the largest of them, in 64 bits so that the product
// with full does not overflow. Differences below zero count as 0.
Histogram Histogram::of(const VelkUIStat& counts, int full)
{
    const qint64 shared = counts.shared_results_count;
    const qint64 distributed =
        std::max<qint64>(0, qint64(counts.results_count) - counts.discovered_results_count - shared);
    const qint64 discovered = std::max<qint64>(0, counts.discovered_results_count - shared);
    const qint64 scale = std::max<qint64>(
        {counts.pre_registered_count, counts.registered_count, distributed + discovered + shared});
    const auto height = [=](qint64 count) {
        // With full 100 and scale 40, a count of 10 gives 25, and 0 still gives 1. The clamp needs
        // full to be at least 1.
        return scale <= 0 ? 1 : int(std::clamp<qint64>(full * count / scale, 1, full));
    };
    return {height(counts.pre_registered_count), height(counts.registered_count), height(distributed),
            height(discovered), height(shared)};
}

VelkUIStat operator+(const VelkUIStat& a, const VelkUIStat& b)
{
    return {a.pre_registered_count + b.pre_registered_count, a.registered_count + b.registered_count,
            a.results_count + b.results_count, a.discovered_results_count + b.discovered_results_count,
            a.shared_results_count + b.shared_results_count};
}

} // namespace velk
