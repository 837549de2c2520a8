#pragma once

#include "platform/video/Encoder.h"

#include <memory>

namespace velk::video {

/// Writes pictures as an H.264 MP4 with a silent sound track, which some services insist on. Every call
/// blocks. After a failure it does nothing, and `finish` tells why.
class Mp4File {
public:
    Mp4File(const QString& path, const Format& format);
    ~Mp4File();

    void append(const QImage& frame);
    /// The error; empty when the file is complete.
    QString finish();

private:
    std::unique_ptr<Encoder> m_encoder;
    QString m_error;
};

} // namespace velk::video
