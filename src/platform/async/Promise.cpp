/*
 * Settles a promise once and runs the continuations waiting on it; those that come later run at
 * once.
 */
#include "platform/async/Promise.h"

#include <QPointer>

namespace velk::detail {

void PromiseCore::settle(std::optional<Failure> outcome)
{
    if (std::exchange(m_settled, true))
        return;
    failure = std::move(outcome);
    // The list is taken out first, so a continuation that adds another finds the promise settled
    // and never grows the list being walked.
    for (const auto& continuation : std::exchange(m_continuations, {}))
        continuation();
}

void PromiseCore::whenSettled(const QObject* owner, std::function<void()> continuation)
{
    if (m_settled) {
        continuation();
    } else if (!owner) {
        m_continuations.push_back(std::move(continuation));
    } else {
        m_continuations.emplace_back([alive = QPointer(owner), continuation = std::move(continuation)] {
            if (alive)
                continuation();
        });
    }
}

} // namespace velk::detail
