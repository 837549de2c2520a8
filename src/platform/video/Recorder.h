#pragma once

#include "platform/async/Promise.h"
#include "platform/video/Mp4File.h"

#include <QThreadPool>

#include <atomic>

namespace velk::video {

/// Makes an MP4 on a thread of its own, so that no call waits for the encoder. A recording that is destroyed
/// before it has finished leaves no file.
class Recorder : public QObject {
public:
    Recorder(const QString& path, const Format& format);
    ~Recorder() override;

    /// Whether the encoder keeps up. Frames appended while it does not pile up in memory.
    bool isReady() const { return m_waiting < 8; }
    void append(const QImage& frame);
    /// Gives the path of the complete file.
    Promise<QString> finish();

private:
    QString m_path;
    Mp4File m_file;
    Promise<QString> m_finished;
    std::atomic<int> m_waiting = 0;
    QThreadPool m_worker;
};

} // namespace velk::video
