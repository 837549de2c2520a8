#include "platform/video/Mp4File.h"

#include <QCoreApplication>
#include <QLibrary>

namespace velk::video {
namespace {

struct Module {
    OpenEncoder open = nullptr;
    QString error;
};

/// Loaded once, from beside the program, and never unloaded.
const Module& encoderModule()
{
    static const Module module = [] {
        QLibrary library(QCoreApplication::applicationDirPath() + "/velkcup-mp4");
        auto open = reinterpret_cast<OpenEncoder>(library.resolve("velkOpenMp4Encoder"));
        return open ? Module{open, {}} : Module{nullptr, library.errorString()};
    }();
    return module;
}

} // namespace

Mp4File::Mp4File(const QString& path, const Format& format)
{
    const Module& module = encoderModule();
    if (module.open)
        m_encoder.reset(module.open(path, format));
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
