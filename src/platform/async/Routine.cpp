/*
 * Parks routines and resumes them after a delay or once a condition holds, tying each one's life
 * to a frame. A frame is marked as waiting before its wake-up is arranged, and the mark is cleared
 * before the coroutine runs on. The destructor goes by that mark: it destroys a parked coroutine
 * and leaves a running one alone.
 */
#include "platform/async/Routine.h"

#include "platform/service/Service.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <algorithm>

namespace velk::detail {
namespace {

/// Routines that wait for a condition, in the order in which they began to wait. State changes only while
/// an event is handled, so looking once per round of events misses nothing.
class ConditionWatch : public QObject {
public:
    ConditionWatch()
    {
        const auto* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ConditionWatch::look);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &ConditionWatch::look);
    }

    void add(RoutineFrame* frame, std::function<bool()> condition)
    {
        m_waiters.push_back({frame, std::move(condition)});
    }

private:
    struct Waiter {
        QPointer<RoutineFrame> frame;
        std::function<bool()> condition;
        bool ready() const { return frame && condition(); }
    };

    void look()
    {
        if (m_posted)
            return;
        std::erase_if(m_waiters, [](const Waiter& waiter) { return !waiter.frame; });
        m_posted = std::ranges::any_of(m_waiters, &Waiter::ready);
        // Queued, so that routines run as an ordinary event and not inside the dispatcher's
        // signal; m_posted keeps it to one call at a time.
        if (m_posted)
            QMetaObject::invokeMethod(this, &ConditionWatch::resumeReady, Qt::QueuedConnection);
    }

    void resumeReady()
    {
        m_posted = false;
        std::vector<Waiter> stillWaiting;
        // Taken out first, as a resumed routine may wait again and add to m_waiters. Each waiter
        // is tested anew, since one resumed before it may have undone its condition or deleted its
        // frame.
        for (Waiter& waiter : std::exchange(m_waiters, {})) {
            if (waiter.ready())
                waiter.frame->resume();
            else
                stillWaiting.push_back(std::move(waiter));
        }
        // Older waiters go back ahead of those added during the loop.
        m_waiters.insert(m_waiters.begin(), stillWaiting.begin(), stillWaiting.end());
    }

    std::vector<Waiter> m_waiters;
    bool m_posted = false;
};

} // namespace

RoutineFrame::~RoutineFrame()
{
    if (!m_waiting)
        return;
    // Destroying the coroutine runs its promise's destructor, which must not delete this frame again.
    std::coroutine_handle<Routine::promise_type>::from_address(m_handle.address()).promise().frame = nullptr;
    m_handle.destroy();
}

void RoutineFrame::resume()
{
    m_waiting = false;
    m_handle.resume();
}

bool RoutineFrame::suspend(const QPointer<RoutineFrame>& frame, std::coroutine_handle<> handle)
{
    // The frame died while the routine ran and left the coroutine alone, so it is destroyed here.
    if (!frame) {
        handle.destroy();
        return false;
    }
    frame->m_waiting = true;
    return true;
}

void resumeAfter(RoutineFrame* frame, int milliseconds)
{
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, frame, [frame] { frame->resume(); });
}

void resumeWhen(RoutineFrame* frame, std::function<bool()> condition)
{
    service<ConditionWatch>().add(frame, std::move(condition));
}

} // namespace velk::detail
