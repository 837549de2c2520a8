#include "platform/view3d/DriverWarmup.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QRunnable>

namespace velk::view3d {
namespace {

/// How long the window must have drawn nothing before a texture's shader is compiled, which holds up any
/// frame asked for meanwhile.
constexpr double stillSeconds = 0.3;

/// The four kinds, those of pictures first: their sides are seldom powers of two.
constexpr QSize kinds[] = {{12, 12}, {16, 16}, {16, 12}, {12, 16}};

/// Makes the mipmaps of a texture of one kind, on the render thread between frames, with the context that
/// draws the window. It tells how it went when it is deleted, whether it ran or not.
class MipmapJob : public QRunnable {
public:
    using Outcome = DriverWarmup::Outcome;

    MipmapJob(QSize size, std::shared_ptr<std::atomic<Outcome>> outcome)
        : m_size(size), m_outcome(std::move(outcome))
    {
    }

    ~MipmapJob() override
    {
        if (*m_outcome == DriverWarmup::Pending)
            *m_outcome = DriverWarmup::Unrun;
        // The main thread tests its conditions after a round of events, so it is given one.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [] {}, Qt::QueuedConnection);
    }

    void run() override
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context) {
            *m_outcome = DriverWarmup::NotOpenGL;
            return;
        }
        QOpenGLExtraFunctions& gl = *context->extraFunctions();
        GLint bound = 0;
        gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        GLuint texture = 0;
        gl.glGenTextures(1, &texture);
        gl.glBindTexture(GL_TEXTURE_2D, texture);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width(), m_size.height(), 0, GL_RGBA,
                        GL_UNSIGNED_BYTE, nullptr);
        gl.glGenerateMipmap(GL_TEXTURE_2D);
        gl.glBindTexture(GL_TEXTURE_2D, GLuint(bound));
        gl.glDeleteTextures(1, &texture);
        *m_outcome = DriverWarmup::Made;
    }

private:
    QSize m_size;
    std::shared_ptr<std::atomic<Outcome>> m_outcome;
};

} // namespace

DriverWarmup::DriverWarmup(QQuickWindow& window, std::function<bool()> ready)
    : QObject(&window), m_window(window), m_ready(std::move(ready))
{
    // Told on the render thread.
    connect(
        &window, &QQuickWindow::frameSwapped, this, [this] { m_drew = true; }, Qt::QueuedConnection);
    warm();
}

bool DriverWarmup::isStill()
{
    return !std::exchange(m_drew, false) && m_ready();
}

Routine DriverWarmup::warm()
{
    for (const QSize size : kinds) {
        do {
            // A window that keeps drawing is looked at again a while later, which costs next to nothing.
            while (!isStill()) {
                co_await until([this] { return m_ready(); });
                m_drew = false;
                co_await seconds(stillSeconds);
            }
            m_job = std::make_shared<std::atomic<Outcome>>(Pending);
            m_window.scheduleRenderJob(new MipmapJob(size, m_job), QQuickWindow::NoStage);
            co_await until([this] { return *m_job != Pending; });
            // A job dropped unrun waits for the window to draw again, say once the app is back in front.
            if (*m_job == Unrun)
                co_await until([this] { return m_drew; });
        } while (*m_job == Unrun);
        if (*m_job == NotOpenGL)
            break;
        ++m_warmed;
    }
    m_done = true;
    disconnect(&m_window, nullptr, this, nullptr);
}

} // namespace velk::view3d
