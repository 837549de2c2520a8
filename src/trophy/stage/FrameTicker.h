#pragma once

#include "platform/async/Routine.h"

#include <QAbstractAnimation>

#include <functional>

namespace velk {

/// While it runs, calls a function before each frame with the seconds since the previous one.
class FrameTicker : public QAbstractAnimation {
public:
    explicit FrameTicker(std::function<void(float)> tick) : m_tick(std::move(tick)) {}

    int duration() const override { return -1; }

    /// Runs whenever `moving` holds and stops once it does not, for as long as the ticker lives: a still
    /// screen draws no frames.
    Routine runWhile(std::function<bool()> moving);

protected:
    void updateCurrentTime(int milliseconds) override
    {
        // After a stall, things go on from where they were instead of jumping.
        constexpr int longestFrame = 250;
        const int elapsed = milliseconds - std::exchange(m_previous, milliseconds);
        if (elapsed > 0)
            m_tick(std::min(elapsed, longestFrame) / 1000.0f);
    }

private:
    std::function<void(float)> m_tick;
    int m_previous = 0;
};

inline Routine FrameTicker::runWhile(std::function<bool()> moving)
{
    const auto changed = [this, &moving] { return moving() != (state() == Running); };
    while (true) {
        co_await until(changed);
        moving() ? start() : stop();
    }
}

} // namespace velk
