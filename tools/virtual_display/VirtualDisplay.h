#pragma once

#include <sys/types.h>

namespace velk {

/// An Xvfb server for this process alone, so that programs running side by side never take each other's
/// keyboard focus. Make it before the QGuiApplication.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t m_server = 0;
};

} // namespace velk
