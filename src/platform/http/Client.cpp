/*
 * Hands requests to an engine that is fetched from a separate module on first use and then kept.
 * If the module can't be had, callers still get a Response, one that carries the loading error and
 * no status.
 */
#include "platform/http/Client.h"

#include "platform/http/Engine.h"
#include "platform/service/Module.h"

#include <QTimer>

namespace velk::http {
namespace {

constexpr std::chrono::milliseconds BlockingTimeout(4500);

// Looked up once per process; a failed look-up is kept too and not tried again.
const ModuleEntry& transferModule()
{
    static const ModuleEntry module = moduleEntry("velkcup-http", "velkOpenHttpEngine");
    return module;
}

} // namespace

Client::Client() = default;

Client::~Client() = default;

Engine* Client::engine()
{
    if (!m_engine && transferModule().function)
        m_engine.reset(reinterpret_cast<OpenEngine>(transferModule().function)());
    return m_engine.get();
}

Response Client::unsent()
{
    return {.error = "no HTTP module: " + transferModule().error};
}

Promise<Response> Client::send(Request request)
{
    const Promise<Response> promise;
    Engine::Done settle = [promise](const Response& response) { promise.resolve(response); };
    // Without an engine the promise still settles through the event loop, so callers see the same
    // order of events either way.
    if (Engine* engine = this->engine())
        engine->start(std::move(request), std::move(settle));
    else
        QTimer::singleShot(0, [settle = std::move(settle)] { settle(unsent()); });
    return promise;
}

Response Client::sendAndWait(Request request)
{
    Engine* engine = this->engine();
    if (!engine)
        return unsent();
    // Only ever shortens: the default 90 s becomes 4.5 s, while 2 s stays 2 s.
    request.timeout = std::min(request.timeout, BlockingTimeout);
    return engine->startAndWait(std::move(request));
}

int Client::inFlight() const
{
    return m_engine ? m_engine->inFlight() : 0;
}

} // namespace velk::http
