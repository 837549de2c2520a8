/*
 * Runs many libcurl transfers on one thread. libcurl says which sockets and which timeout it waits
 * for, Qt's notifiers and timer watch them, and each event comes back through advance(), which
 * also collects finished transfers. Those are settled by a queued call, except the one that
 * startAndWait() is blocking on, whose response is handed over directly.
 */
#include "platform/http/Engine.h"
#include "platform/http/curl/Transfer.h"

#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

namespace velk::http {
namespace {

constexpr int BlockingPollMilliseconds = 4500;

/// Joins libcurl's multi interface to the event loop.
class CurlEngine final : public QObject, public Engine {
public:
    CurlEngine()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlEngine::onSocketChange);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlEngine::onTimerChange);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { advance(CURL_SOCKET_TIMEOUT); });
    }

    ~CurlEngine() override
    {
        // Each Transfer takes its handle out of the multi handle when destroyed, so they must go
        // while the multi handle still exists.
        m_running.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    // The transfer is stored before the first advance(), because finish() looks it up by its
    // handle and it may fail at once.
    void start(Request request, Done done) override
    {
        auto transfer = std::make_unique<Transfer>(m_multi, std::move(request));
        CURL* handle = transfer->handle();
        m_running.emplace(handle, Running{std::move(transfer), std::move(done)});
        advance(CURL_SOCKET_TIMEOUT);
    }

    // The event loop stands still here, so neither notifiers nor timer fire, and the loop advances
    // every watched socket itself. keys() is a copy, which matters as advance() may change
    // m_watches. Other transfers that end meanwhile are only queued, and settle once the event
    // loop runs again.
    Response startAndWait(Request request) override
    {
        const Transfer transfer(m_multi, std::move(request));
        m_awaited = &transfer;
        m_awaitedResponse.reset();
        while (!m_awaitedResponse) {
            curl_multi_poll(m_multi, nullptr, 0, BlockingPollMilliseconds, nullptr);
            for (const curl_socket_t socket : m_watches.keys())
                advance(socket);
            advance(CURL_SOCKET_TIMEOUT);
        }
        m_awaited = nullptr;
        return *std::exchange(m_awaitedResponse, std::nullopt);
    }

    // Includes transfers that have ended but whose `done` is still queued.
    int inFlight() const override { return static_cast<int>(m_running.size()) + m_unsettled; }

private:
    struct Running {
        std::unique_ptr<Transfer> transfer;
        Done done;
    };

    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    // Tells libcurl that `socket` has activity or, given CURL_SOCKET_TIMEOUT, that its timeouts
    // are due. Any call may end any number of transfers, so the message queue is emptied each
    // time.
    void advance(curl_socket_t socket)
    {
        int count = 0;
        curl_multi_socket_action(m_multi, socket, 0, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
            finish(message->easy_handle, message->data.result);
    }

    void finish(CURL* handle, CURLcode result)
    {
        if (m_awaited && m_awaited->handle() == handle) {
            // Nothing to remove: startAndWait() owns this transfer, which was never put in
            // m_running.
            m_awaitedResponse = m_awaited->response(result);
            return;
        }

        // Continuations run from the event loop, where they may send again, block, or destroy the client.
        const Running running = std::move(m_running.extract(handle).mapped());
        ++m_unsettled;
        const auto settle = [this, done = running.done, response = running.transfer->response(result)] {
            // Counted down first, since done() may destroy this engine; no member is touched after
            // it.
            --m_unsettled;
            done(response);
        };
        // Bound to this object, so Qt drops the call if the engine is destroyed before it runs.
        QMetaObject::invokeMethod(this, settle, Qt::QueuedConnection);
    }

    void watch(QSocketNotifier*& notifier, curl_socket_t socket, QSocketNotifier::Type type, bool wanted)
    {
        if (wanted && !notifier) {
            notifier = new QSocketNotifier(socket, type, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, socket] { advance(socket); });
        } else if (!wanted && notifier) {
            // Disabled at once, but deleted later, because this may run inside the notifier's own
            // activated() signal.
            notifier->setEnabled(false);
            std::exchange(notifier, nullptr)->deleteLater();
        }
    }

    // `wanted` is a set of bits: CURL_POLL_INOUT turns both notifiers on, while CURL_POLL_REMOVE
    // holds neither bit, so both are released before the entry goes.
    static int onSocketChange(CURL*, curl_socket_t socket, int wanted, void* engine, void*)
    {
        auto& self = *static_cast<CurlEngine*>(engine);
        Watch& watch = self.m_watches[socket];
        self.watch(watch.read, socket, QSocketNotifier::Read, wanted & CURL_POLL_IN);
        self.watch(watch.write, socket, QSocketNotifier::Write, wanted & CURL_POLL_OUT);
        if (wanted == CURL_POLL_REMOVE)
            self.m_watches.remove(socket);
        return 0;
    }

    // A negative time means that no timeout is wanted. Zero still goes through the timer, since
    // libcurl must not be called back from inside its own callback.
    static int onTimerChange(CURLM*, long milliseconds, void* engine)
    {
        QTimer& timer = static_cast<CurlEngine*>(engine)->m_timer;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(std::chrono::milliseconds(milliseconds));
        return 0;
    }

    CURLM* m_multi = nullptr;
    QTimer m_timer;
    QHash<curl_socket_t, Watch> m_watches;
    std::map<CURL*, Running> m_running;
    const Transfer* m_awaited = nullptr;
    std::optional<Response> m_awaitedResponse;
    int m_unsettled = 0;
};

} // namespace
} // namespace velk::http

extern "C" Q_DECL_EXPORT velk::http::Engine* velkOpenHttpEngine()
{
    return new velk::http::CurlEngine;
}
