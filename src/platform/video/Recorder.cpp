/*
 * Feeds an Mp4File from a single worker thread, so frames are encoded in the order of append and
 * finish runs after them; the outcome is posted back to the recorder's own thread.
 */
#include "platform/video/Recorder.h"

#include <QFile>

namespace velk::video {

Recorder::Recorder(const QString& path, const Format& format) : m_path(path), m_file(path, format)
{
    m_worker.setMaxThreadCount(1);
}

Recorder::~Recorder()
{
    // Queued frames are dropped, but a running task uses this object and must end first.
    m_worker.clear();
    m_worker.waitForDone();
    if (!m_finished.succeeded())
        QFile::remove(m_path);
}

void Recorder::append(const QImage& frame)
{
    ++m_waiting;
    m_worker.start([this, frame] {
        m_file.append(frame);
        --m_waiting;
    });
}

Promise<QString> Recorder::finish()
{
    m_worker.start([this] {
        const auto settle = [finished = &m_finished, path = m_path, error = m_file.finish()] {
            if (error.isEmpty())
                finished->resolve(path);
            else
                finished->reject(Error(error));
        };
        QMetaObject::invokeMethod(this, settle, Qt::QueuedConnection);
    });
    return m_finished;
}

} // namespace velk::video
