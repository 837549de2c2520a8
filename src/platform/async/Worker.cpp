#include "platform/async/Worker.h"

#include "platform/service/Service.h"

#include <QThreadPool>

#include <map>

namespace velk::detail {
namespace {

/// One thread, so that work ends in the order it came; the main thread keeps the `apply` side, so nothing
/// of the app's ever crosses over.
class Worker : public QObject {
public:
    explicit Worker(bool finishOnClose = false) : m_finishOnClose(finishOnClose)
    {
        m_thread.setMaxThreadCount(1);
    }

    ~Worker() override
    {
        // Work still to come is dropped, unless it must land; results not yet applied go with this object's
        // posted events.
        if (!m_finishOnClose)
            m_thread.clear();
        m_thread.waitForDone();
    }

    void run(std::function<Made()> make, std::function<void(const Made&)> apply)
    {
        const quint64 job = ++m_lastJob;
        m_waiting.emplace(job, std::move(apply));
        m_thread.start([this, job, make = std::move(make)] {
            QMetaObject::invokeMethod(
                this, [this, job, made = make()] { hand(job, made); }, Qt::QueuedConnection);
        });
    }

    int pending() const { return int(m_waiting.size()); }

private:
    void hand(quint64 job, const Made& made)
    {
        const auto apply = m_waiting.extract(job);
        apply.mapped()(made);
    }

    QThreadPool m_thread;
    std::map<quint64, std::function<void(const Made&)>> m_waiting;
    quint64 m_lastJob = 0;
    bool m_finishOnClose;
};

/// The lane of replies, a service apart from the heavy work's.
class ReplyWorker : public Worker {};

/// The lane of small files, whose writes and removals must all land, in the order they were asked.
class FileWorker : public Worker {
public:
    FileWorker() : Worker(true) {}
};

Worker& laneWorker(Lane lane)
{
    switch (lane) {
    case Lane::Replies:
        return service<ReplyWorker>();
    case Lane::Files:
        return service<FileWorker>();
    case Lane::Heavy:
        break;
    }
    return service<Worker>();
}

} // namespace

void runOnWorker(std::function<Made()> make, std::function<void(const Made&)> apply, Lane lane)
{
    laneWorker(lane).run(std::move(make), std::move(apply));
}

} // namespace velk::detail

namespace velk {

int workOffMainThread()
{
    return service<detail::Worker>().pending() + service<detail::ReplyWorker>().pending() +
           service<detail::FileWorker>().pending();
}

} // namespace velk
