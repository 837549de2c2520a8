#pragma once

#include "benchmark/Measures.h"

#include <QList>
#include <QMutex>
#include <QQuickWindow>
#include <QThread>

namespace velk::bench {

/// One figure a frame, added on whichever thread draws and read on the main one.
class FrameLog {
public:
    void add(double milliseconds)
    {
        const QMutexLocker lock(&m_mutex);
        m_frames << milliseconds;
    }
    QList<double> milliseconds() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_frames;
    }

private:
    mutable QMutex m_mutex;
    QList<double> m_frames;
};

/// For each frame of a window, the main thread's processor time since the frame before, less the drawing
/// when the render loop draws on the main thread. Waiting costs nothing, so neither does the load of other
/// programs. Made on the main thread.
class MainThreadWork : public FrameLog {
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
                    add(now - *m_frameEnd - drawing);
                m_frameEnd = now;
                m_drawingFrom.reset();
            },
            Qt::DirectConnection);
    }

private:
    QThread* m_main;
    ProcessorClock m_clock = ProcessorClock::ofThisThread();
    std::optional<double> m_frameEnd;
    std::optional<double> m_drawingFrom;
    QObject m_context;
};

/// The processor time of the thread that draws a window, once it has drawn a frame: under software
/// rendering, this is where shaders are compiled. Made on the main thread.
class DrawingThreadClock {
public:
    explicit DrawingThreadClock(QQuickWindow& window)
    {
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &m_context,
            [this] {
                if (!m_clock)
                    m_clock = ProcessorClock::ofThisThread();
            },
            Qt::DirectConnection);
        awaitDrawn(window);
    }

    double milliseconds() const { return m_clock->milliseconds(); }

private:
    /// Set once, before the first frame that the constructor awaits is swapped.
    std::optional<ProcessorClock> m_clock;
    QObject m_context;
};

/// For each frame of a window, the processor time of every thread of the process since the frame before:
/// under software rendering, what drawing it costs, whatever else the machine is doing.
class FrameCost : public FrameLog {
public:
    explicit FrameCost(QQuickWindow& window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &m_context,
            [this] {
                const double now = m_clock.milliseconds();
                if (m_frameEnd)
                    add(now - *m_frameEnd);
                m_frameEnd = now;
            },
            Qt::DirectConnection);
    }

private:
    ProcessorClock m_clock = ProcessorClock::ofProcess();
    std::optional<double> m_frameEnd;
    QObject m_context;
};

} // namespace velk::bench
