/*
 * Forwards to an encoder from a loadable module; without it, frames are dropped and finish returns
 * the loading error.
 */
#include "platform/video/Mp4File.h"

#include "platform/service/Module.h"

namespace velk::video {

Mp4File::Mp4File(const QString& path, const Format& format)
{
    // Looked up once per process, so a failure also holds for later files.
    static const ModuleEntry module = moduleEntry("velkcup-mp4", "velkOpenMp4Encoder");
    if (module.function)
        m_encoder.reset(reinterpret_cast<OpenEncoder>(module.function)(path, format));
    else
        m_error = "no video encoder: " + module.error;
}

Mp4File::~Mp4File() = default;

void Mp4File::append(const QImage& frame)
{
    if (m_encoder)
        m_encoder->append(frame);
}

QString Mp4File::finish()
{
    return m_encoder ? m_encoder->finish() : m_error;
}

} // namespace velk::video
