#pragma once

#include "platform/async/Promise.h"

#include <QPointer>

#include <coroutine>
#include <exception>

namespace velk {

/// A routine's parameter of this type names its owner, in place of the object that it is a member of.
struct Owner {
    QObject* object;
};

namespace detail {

/// A routine's coroutine, held as a child of its owner so that it dies with it.
class RoutineFrame : public QObject {
public:
    RoutineFrame(std::coroutine_handle<> handle, QObject* owner) : QObject(owner), m_handle(handle) {}
    ~RoutineFrame() override;

    void resume();
    /// Notes that the routine waits. False when its owner went while it ran: it is then destroyed.
    static bool suspend(const QPointer<RoutineFrame>& frame, std::coroutine_handle<> handle);

private:
    std::coroutine_handle<> m_handle;
    bool m_waiting = false;
};

void resumeAfter(RoutineFrame* frame, int milliseconds);
void resumeWhen(RoutineFrame* frame, std::function<bool()> condition);

inline void findOwner(QObject*& owner, const Owner& named)
{
    owner = named.object;
}

template <class Parameter>
void findOwner(QObject*& owner, Parameter& parameter) requires(!std::same_as<Parameter, Owner>)
{
    if constexpr (std::derived_from<Parameter, QObject> && !std::is_const_v<Parameter>)
        owner = owner ? owner : &parameter;
}

/// Base of what a routine awaits: `Wait::schedule` arranges for the frame to be resumed.
template <class Wait>
struct Suspension {
    template <class State>
    void await_suspend(std::coroutine_handle<State> handle)
    {
        RoutineFrame* frame = handle.promise().frame;
        if (RoutineFrame::suspend(handle.promise().frame, handle))
            static_cast<Wait*>(this)->schedule(frame);
    }
    void await_resume() const {}
};

} // namespace detail

/// The return type of a coroutine that starts at once and dies with its owner: the QObject that it is a
/// member of, or its `Owner` parameter. Take parameters by value, and give `co_await` only simple
/// expressions: GCC 12 destroys twice an aggregate or a lambda that is written inside one.
struct Routine {
    struct promise_type {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters)
        {
            QObject* owner = nullptr;
            (detail::findOwner(owner, parameters), ...);
            Q_ASSERT_X(owner, "Routine", "a routine needs an owner");
            frame = new detail::RoutineFrame(std::coroutine_handle<promise_type>::from_promise(*this), owner);
        }
        ~promise_type() { delete frame; }

        Routine get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        QPointer<detail::RoutineFrame> frame;
    };
};

class Delay : public detail::Suspension<Delay> {
public:
    explicit Delay(int milliseconds) : m_milliseconds(milliseconds) {}
    bool await_ready() const { return false; }
    void schedule(detail::RoutineFrame* frame) const { detail::resumeAfter(frame, m_milliseconds); }

private:
    int m_milliseconds;
};

inline Delay seconds(double duration)
{
    return Delay(qRound(duration * 1000));
}

inline Delay nextFrame()
{
    return Delay(16);
}

/// Resumes once the events already waiting have been handled.
inline Delay endOfFrame()
{
    return Delay(0);
}

template <class Condition>
class Until : public detail::Suspension<Until<Condition>> {
public:
    explicit Until(Condition condition) : m_condition(condition) {}
    bool await_ready() const { return static_cast<bool>(m_condition()); }
    void schedule(detail::RoutineFrame* frame) const
    {
        detail::resumeWhen(frame, [condition = m_condition] { return static_cast<bool>(condition()); });
    }

private:
    Condition m_condition;
};

/// Waits until `condition` holds; it still holds when the routine goes on. It is tested after each round of
/// events and not on a timer, so waiting costs nothing: keep it cheap and free of side effects.
template <class Condition>
Until<Condition> until(Condition condition)
{
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only `this` and references");
    return Until<Condition>(condition);
}

template <class T>
class Settled : public detail::Suspension<Settled<T>> {
public:
    explicit Settled(Promise<T> promise) : m_promise(std::move(promise)) {}
    bool await_ready() const { return m_promise.settled(); }
    void schedule(detail::RoutineFrame* frame) const
    {
        m_promise.always(frame, [frame] { frame->resume(); });
    }
    Promise<T> await_resume() const { return m_promise; }

private:
    Promise<T> m_promise;
};

template <class T>
Settled<T> operator co_await(Promise<T> promise)
{
    return Settled<T>(std::move(promise));
}

/// An owner that can be renewed. Renewing it ends the routines and drops the continuations tied to it,
/// which is how a new load disowns the work of the previous one.
class Scope {
public:
    QObject* get() const { return m_object.get(); }
    operator Owner() const { return {get()}; }
    QObject* renew()
    {
        m_object = std::make_unique<QObject>();
        return get();
    }

private:
    std::unique_ptr<QObject> m_object = std::make_unique<QObject>();
};

} // namespace velk
