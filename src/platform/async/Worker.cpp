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
    Worker() { m_thread.setMaxThreadCount(1); }

    ~Worker() override
    {
        // Work still to come is dropped; results not yet applied go with this object's posted events.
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
};

/// The lane of replies, a service apart from the heavy work's.
class ReplyWorker : public Worker {};

} // namespace

void runOnWorker(std::function<Made()> make, std::function<void(const Made&)> apply, Lane lane)
{
    Worker& worker = lane == Lane::Replies ? service<ReplyWorker>() : service<Worker>();
    worker.run(std::move(make), std::move(apply));
}

} // namespace velk::detail

namespace velk {

int workOffMainThread()
{
    return service<detail::Worker>().pending() + service<detail::ReplyWorker>().pending();
}

} // namespace velk
