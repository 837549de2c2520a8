#pragma once

#include "platform/async/Promise.h"
#include "platform/http/Message.h"

namespace velk::http {

class Engine;

/// The app's HTTP client, reached as `service<http::Client>()`. The event loop drives it, without polling.
/// Requests still pending when it is destroyed are dropped, and their promises never settle. Its engine is
/// loaded by the first request.
class Client {
public:
    Client();
    ~Client();

    /// Resolves from the event loop, never inside this call, and never rejects: see `Response::answered`.
    /// Without its engine, every request goes unanswered.
    Promise<Response> send(Request request);

    /// Holds the calling thread for less than five seconds. Other requests go on meanwhile, but settle later.
    Response sendAndWait(Request request);

    /// How many requests have been sent and not yet settled.
    int inFlight() const;

private:
    Engine* engine();
    static Response unsent();

    std::unique_ptr<Engine> m_engine;
};

} // namespace velk::http
