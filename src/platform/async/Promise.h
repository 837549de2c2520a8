#pragma once

#include "platform/async/Failure.h"

#include <QObject>

#include <functional>
#include <optional>

namespace velk {

namespace detail {

/// The part of a promise that does not depend on its value's type.
class PromiseCore {
public:
    bool settled() const { return m_settled; }
    void settle(std::optional<Failure> outcome);
    void whenSettled(const QObject* owner, std::function<void()> continuation);

    std::optional<Failure> failure;

private:
    std::vector<std::function<void()>> m_continuations;
    bool m_settled = false;
};

template <class T>
struct PromiseState : PromiseCore {
    std::optional<T> value;
};

} // namespace detail

/// A value or a failure that comes later. Copies share one outcome, and only the first outcome counts.
/// A routine may `co_await` a promise, which gives it back settled.
template <class T>
class Promise {
public:
    using OnSuccess = std::function<void(const T&)>;
    using OnFailure = std::function<void(const Failure&)>;

    static Promise resolved(T value)
    {
        Promise promise;
        promise.resolve(std::move(value));
        return promise;
    }

    static Promise rejected(Failure failure)
    {
        Promise promise;
        promise.reject(std::move(failure));
        return promise;
    }

    void resolve(T value) const
    {
        if (settled())
            return;
        const auto state = m_state;
        state->value = std::move(value);
        state->settle(std::nullopt);
    }

    void reject(Failure failure) const
    {
        const auto state = m_state;
        state->settle(std::move(failure));
    }

    bool settled() const { return m_state->settled(); }
    bool succeeded() const { return m_state->value.has_value(); }
    const T& value() const { return m_state->value.value(); }
    const Failure& failure() const { return m_state->failure.value(); }

    /// Runs one of the two continuations, at once when already settled, unless `owner` is gone by then.
    const Promise& then(const QObject* owner, OnSuccess onSuccess, OnFailure onFailure = {}) const
    {
        return always(owner, [state = m_state.get(), onSuccess = std::move(onSuccess),
                              onFailure = std::move(onFailure)] {
            if (state->value && onSuccess)
                onSuccess(*state->value);
            else if (state->failure && onFailure)
                onFailure(*state->failure);
        });
    }

    /// Runs `continuation` whatever the outcome. A null `owner` never goes.
    const Promise& always(const QObject* owner, std::function<void()> continuation) const
    {
        const auto state = m_state;
        state->whenSettled(owner, std::move(continuation));
        return *this;
    }

private:
    std::shared_ptr<detail::PromiseState<T>> m_state = std::make_shared<detail::PromiseState<T>>();
};

} // namespace velk
