#pragma once

#include "benchmark/Measures.h"

#include <QList>
#include <QQuickWindow>
#include <QThread>

namespace velk::bench {

/// For each frame of a window, the main thread's processor time since the frame before, less the drawing
/// when it happens on the main thread (as it does under software rendering, and never on a phone). Waiting
/// costs nothing, so neither does the load of other programs. Made on the main thread.
class MainThreadWork {
public:
    explicit MainThreadWork(QQuickWindow& window) : m_main(QThread::currentThread())
    {
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &m_context,
            [this] {
                if (QThread::currentThread() == m_main)
                    m_drawingFrom = m_clock.milliseconds();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &m_context,
            [this] {
                const double now = m_clock.milliseconds();
                const double drawing = m_drawingFrom ? now - *m_drawingFrom : 0;
                if (m_frameEnd)
                    m_frames << now - *m_frameEnd - drawing;
                m_frameEnd = now;
                m_drawingFrom.reset();
            },
            Qt::DirectConnection);
    }

    const QList<double>& milliseconds() const { return m_frames; }

private:
    QThread* m_main;
    ProcessorClock m_clock = ProcessorClock::ofThisThread();
    std::optional<double> m_frameEnd;
    std::optional<double> m_drawingFrom;
    QList<double> m_frames;
    QObject m_context;
};

/// For each frame of a window, the processor time of every thread of the process since the frame before:
/// under software rendering, what drawing it costs, whatever else the machine is doing.
class FrameCost {
public:
    explicit FrameCost(QQuickWindow& window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &m_context,
            [this] {
                const double now = m_clock.milliseconds();
                if (m_frameEnd)
                    m_frames << now - *m_frameEnd;
                m_frameEnd = now;
            },
            Qt::DirectConnection);
    }

    const QList<double>& milliseconds() const { return m_frames; }

private:
    ProcessorClock m_clock = ProcessorClock::ofProcess();
    std::optional<double> m_frameEnd;
    QList<double> m_frames;
    QObject m_context;
};

} // namespace velk::bench
