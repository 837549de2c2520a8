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

/// Under the address checks, keeps the GL driver loaded to the end, for the leak check's sake. Call it from
/// main: from a static initialiser, the leak check's tracer falls over at exit.
void keepGraphicsDriverLoaded();

} // namespace velk
