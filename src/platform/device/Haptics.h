#pragma once

namespace velk {

/// The vibration motor. A desktop has none, so this form does nothing.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void vibrate() {}

    /// Keeps the motor ready, so that a selection tick comes without delay, until releaseSelection.
    virtual void prepareSelection() {}
    virtual void selectionTick() {}
    virtual void releaseSelection() {}
};

} // namespace velk
