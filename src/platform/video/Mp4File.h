#pragma once

#include <QImage>

#include <memory>

namespace velk::video {

struct Format {
    QSize size{480, 640}; ///< Both even.
    int framesPerSecond = 30;
    int bitRate = 5'909'760;
    int keyFrameSeconds = 3;
    int sampleRate = 44'100; ///< Of the one sound channel.
};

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
    class Encoder;
    std::unique_ptr<Encoder> m_encoder;
};

} // namespace velk::video
