/*
 * Moves a list between reading, ready and failed, signals only real changes of state, and keeps
 * the operation that can read a failed list again.
 */
#include "frame/reading/ListRead.h"

#include "frame/state/VelkErrorHandler.h"

namespace velk {

void ListRead::fail(const Failure& error, Again again, const Report& report)
{
    if (report.origin)
        reportFailure(error, report.origin, report.operation, again);
    if (report.popup)
        showRefusal(*report.popup, error);
    fail(std::move(again));
}

void ListRead::fail(Again again)
{
    m_again = std::move(again);
    setState(State::Failed);
}

void ListRead::readAgain()
{
    if (!failed() || !m_again)
        return;
    // Back to reading before the operation runs, so that an immediate failure is a change of state
    // and gets signalled.
    start();
    // Copied, since a read that fails at once replaces it.
    const Again again = m_again;
    again();
}

void ListRead::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        Q_EMIT changed();
}

} // namespace velk
