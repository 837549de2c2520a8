#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace velk::test {

/// The seed of a randomised test: VELK_SEED when set, else `fallback`. It is printed, so that a run that
/// failed or crashed can be repeated.
quint32 seed(quint32 fallback = 1);

/// The number in `variable`, else `fallback`.
int countFrom(const char* variable, int fallback);

/// Ends the process, naming what was going on, when `pet` is not called for `limit`: a hang then fails
/// the test instead of stalling it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    Q_DISABLE_COPY_MOVE(Watchdog)

    void pet(const QString& doing);

private:
    void watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    QString m_doing;
    std::chrono::steady_clock::time_point m_since;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace velk::test
