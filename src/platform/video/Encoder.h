#pragma once

#include <QImage>

namespace velk::video {

struct Format {
    QSize size{480, 640}; ///< Both even.
    int framesPerSecond = 30;
    int bitRate = 5'909'760;
    int keyFrameSeconds = 3;
    int sampleRate = 44'100; ///< Of the one sound channel.
};

/// What the encoder module makes. It is a module of its own, loaded by the first recording, because its
/// libraries would otherwise be loaded, and searched for every symbol, at each start.
class Encoder {
public:
    virtual ~Encoder() = default;
    virtual void append(const QImage& frame) = 0;
    /// The error; empty when the file is complete.
    virtual QString finish() = 0;
};

/// The module's one entry, `velkOpenMp4Encoder`.
using OpenEncoder = Encoder* (*)(const QString& path, const Format& format);

} // namespace velk::video
