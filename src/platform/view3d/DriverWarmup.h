#pragma once

#include "platform/async/Routine.h"

#include <QQuickWindow>

#include <atomic>
#include <functional>
#include <memory>

namespace velk::view3d {

/// The software driver compiles a shader for each kind of texture whose mipmaps it makes, as every 3-D view
/// does for its maps: 60 to 110 ms of the render thread for each kind, which the first trophy would wait
/// for. A kind is whether the width and whether the height are powers of two. This has the driver make the
/// mipmaps of a tiny texture of each kind, one at a time, while `ready` holds and the window has drawn
/// nothing for a while, so that no frame waits behind it; then it stops for good. A child of the window.
class DriverWarmup : public QObject {
    Q_OBJECT

public:
    /// What a texture's job on the render thread tells, read on the main thread. A window that draws
    /// without OpenGL needs none; one that is not drawing drops the job unrun.
    enum Outcome { Pending, Made, NotOpenGL, Unrun };

    DriverWarmup(QQuickWindow& window, std::function<bool()> ready);

    bool isDone() const { return m_done; }
    /// The kinds that the driver has made, out of four.
    int warmed() const { return m_warmed; }

private:
    Routine warm();
    /// Whether the window has drawn nothing since the last look, and `ready` holds.
    bool isStill();

    QQuickWindow& m_window;
    std::function<bool()> m_ready;
    bool m_drew = true;
    bool m_done = false;
    int m_warmed = 0;
    std::shared_ptr<std::atomic<Outcome>> m_job;
};

} // namespace velk::view3d
