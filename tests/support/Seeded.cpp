/*
 * Gives randomised tests their seed and counts from the environment, using the fallback when a
 * variable does not hold a number, and aborts a test that stops reporting progress.
 */
#include "support/Seeded.h"

#include <iostream>

namespace velk::test {

quint32 seed(quint32 fallback)
{
    bool given = false;
    const quint32 chosen = qEnvironmentVariable("VELK_SEED").toUInt(&given);
    const quint32 value = given ? chosen : fallback;
    std::cout << "Seed " << value << " (repeat with VELK_SEED=" << value << ")" << std::endl;
    return value;
}

int countFrom(const char* variable, int fallback)
{
    bool given = false;
    const int count = qEnvironmentVariable(variable).toInt(&given);
    return given ? count : fallback;
}

Watchdog::Watchdog(std::chrono::seconds limit)
    : m_limit(limit), m_since(std::chrono::steady_clock::now()), m_thread([this] { watch(); })
{
}

Watchdog::~Watchdog()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_done = true;
    }
    m_woken.notify_one();
    m_thread.join();
}

void Watchdog::pet(const QString& doing)
{
    const std::scoped_lock lock(m_mutex);
    m_doing = doing;
    m_since = std::chrono::steady_clock::now();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    // pet() does not wake this wait. With a limit of 10 s and a pet at 4 s, it times out at 10,
    // finds the deadline moved to 14 and waits again.
    while (!m_woken.wait_until(lock, m_since + m_limit, [this] { return m_done; })) {
        if (std::chrono::steady_clock::now() >= m_since + m_limit) {
            std::cerr << "Hung for " << m_limit.count() << " s while " << m_doing.toStdString() << std::endl;
            std::abort();
        }
    }
}

} // namespace velk::test
