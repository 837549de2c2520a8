#pragma once

#include "platform/http/Message.h"

#include <functional>

namespace velk::http {

/// What the transfer module makes. It is a module of its own, loaded by the first request, because libcurl
/// and the two dozen libraries it brings would otherwise be loaded, and searched for every symbol, at each
/// start.
class Engine {
public:
    using Done = std::function<void(const Response&)>;

    virtual ~Engine() = default;
    /// Calls `done` from the event loop, never inside this call.
    virtual void start(Request request, Done done) = 0;
    virtual Response startAndWait(Request request) = 0;
    virtual int inFlight() const = 0;
};

/// The module's one entry, `velkOpenHttpEngine`.
using OpenEngine = Engine* (*)();

} // namespace velk::http
