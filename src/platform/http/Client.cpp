#include "platform/http/Client.h"

#include "platform/http/Transfer.h"

#include <QHash>
#include <QSocketNotifier>
#include <QTimer>

#include <map>

namespace velk::http {

namespace {
constexpr std::chrono::milliseconds BlockingTimeout(4500);
} // namespace

/// Joins libcurl's multi interface to the event loop.
class Client::Engine : public QObject {
public:
    Engine()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Engine::onSocketChange);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Engine::onTimerChange);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { advance(CURL_SOCKET_TIMEOUT); });
    }

    ~Engine() override
    {
        m_running.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    Promise<Response> start(Request request)
    {
        auto transfer = std::make_unique<Transfer>(m_multi, std::move(request));
        const Promise<Response> promise = transfer->promise;
        m_running.emplace(transfer->handle(), std::move(transfer));
        advance(CURL_SOCKET_TIMEOUT);
        return promise;
    }

    Response startAndWait(Request request)
    {
        const Transfer transfer(m_multi, std::move(request));
        m_awaited = &transfer;
        while (!transfer.promise.settled()) {
            curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(BlockingTimeout.count()), nullptr);
            for (const curl_socket_t socket : m_watches.keys())
                advance(socket);
            advance(CURL_SOCKET_TIMEOUT);
        }
        m_awaited = nullptr;
        return transfer.promise.value();
    }

    int inFlight() const { return static_cast<int>(m_running.size()) + m_unsettled; }

private:
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    void advance(curl_socket_t socket)
    {
        int count = 0;
        curl_multi_socket_action(m_multi, socket, 0, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
            finish(message->easy_handle, message->data.result);
    }

    void finish(CURL* handle, CURLcode result)
    {
        if (m_awaited && m_awaited->handle() == handle)
            return m_awaited->promise.resolve(m_awaited->response(result));

        // Continuations run from the event loop, where they may send again, block, or destroy this client.
        const std::unique_ptr<Transfer> transfer = std::move(m_running.extract(handle).mapped());
        ++m_unsettled;
        const auto settle = [this, promise = transfer->promise, response = transfer->response(result)] {
            --m_unsettled;
            promise.resolve(response);
        };
        QMetaObject::invokeMethod(this, settle, Qt::QueuedConnection);
    }

    void watch(QSocketNotifier*& notifier, curl_socket_t socket, QSocketNotifier::Type type, bool wanted)
    {
        if (wanted && !notifier) {
            notifier = new QSocketNotifier(socket, type, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, socket] { advance(socket); });
        } else if (!wanted && notifier) {
            notifier->setEnabled(false);
            std::exchange(notifier, nullptr)->deleteLater();
        }
    }

    static int onSocketChange(CURL*, curl_socket_t socket, int wanted, void* engine, void*)
    {
        auto& self = *static_cast<Engine*>(engine);
        Watch& watch = self.m_watches[socket];
        self.watch(watch.read, socket, QSocketNotifier::Read, wanted & CURL_POLL_IN);
        self.watch(watch.write, socket, QSocketNotifier::Write, wanted & CURL_POLL_OUT);
        if (wanted == CURL_POLL_REMOVE)
            self.m_watches.remove(socket);
        return 0;
    }

    static int onTimerChange(CURLM*, long milliseconds, void* engine)
    {
        QTimer& timer = static_cast<Engine*>(engine)->m_timer;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(std::chrono::milliseconds(milliseconds));
        return 0;
    }

    CURLM* m_multi = nullptr;
    QTimer m_timer;
    QHash<curl_socket_t, Watch> m_watches;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    const Transfer* m_awaited = nullptr;
    int m_unsettled = 0;
};

Client::Client() : m_engine(std::make_unique<Engine>()) {}

Client::~Client() = default;

Promise<Response> Client::send(Request request)
{
    return m_engine->start(std::move(request));
}

Response Client::sendAndWait(Request request)
{
    request.timeout = std::min(request.timeout, BlockingTimeout);
    return m_engine->startAndWait(std::move(request));
}

int Client::inFlight() const
{
    return m_engine->inFlight();
}

} // namespace velk::http
