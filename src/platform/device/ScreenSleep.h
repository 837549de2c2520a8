#pragma once

namespace velk {

/// The screen's sleep time-out. A desktop keeps its own power settings, so this form does nothing.
class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;

    virtual void keepAwake() {}
};

} // namespace velk
