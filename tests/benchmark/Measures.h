#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <memory>
#include <pthread.h>
#include <string>
#include <time.h>
#include <unistd.h>

namespace velk::bench {

/// Prints a `name value unit` line, with what the figure is of after it when `of` is given.
inline void report(const char* name, double value, const char* unit, const std::string& of = {})
{
    // A ratio is read against a target such as 1.2.
    std::printf(std::string_view(unit) == "x" ? "%s %.2f %s" : "%s %.1f %s", name, value, unit);
    std::printf(of.empty() ? "\n" : " (%s)\n", of.c_str());
    std::fflush(stdout);
}

template <class Work>
double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double percentile(QList<double> values, int percent)
{
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

inline double median(const QList<double>& values)
{
    return percentile(values, 50);
}

/// Returns once the window's present state is on the screen. A frame that was in flight shows an earlier
/// state, so only one synchronised after the call counts; both are told on the render thread.
inline void awaitDrawn(QQuickWindow& window)
{
    struct Progress {
        std::atomic_bool synchronised = false;
        std::atomic_bool drawn = false;
    };
    const auto progress = std::make_shared<Progress>();
    const QMetaObject::Connection connections[] = {
        QObject::connect(&window, &QQuickWindow::afterSynchronizing,
                         [progress] { progress->synchronised = true; }),
        QObject::connect(&window, &QQuickWindow::frameSwapped,
                         [progress] {
                             if (!progress->synchronised)
                                 return;
                             progress->drawn = true;
                             // Wakes the main thread's wait.
                             QMetaObject::invokeMethod(
                                 QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
                         }),
    };
    window.update();
    while (!progress->drawn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
}

/// Processor time of one thread, or of the whole process, in milliseconds.
class ProcessorClock {
public:
    /// The calling thread's clock.
    static ProcessorClock ofThisThread()
    {
        clockid_t clock = CLOCK_PROCESS_CPUTIME_ID;
        pthread_getcpuclockid(pthread_self(), &clock);
        return ProcessorClock(clock);
    }
    static ProcessorClock ofProcess() { return ProcessorClock(CLOCK_PROCESS_CPUTIME_ID); }

    double milliseconds() const
    {
        timespec now{};
        clock_gettime(m_clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

private:
    explicit ProcessorClock(clockid_t clock) : m_clock(clock) {}
    clockid_t m_clock;
};

inline double residentMegabytes()
{
    QFile pages("/proc/self/statm");
    pages.open(QIODevice::ReadOnly);
    return pages.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace velk::bench
