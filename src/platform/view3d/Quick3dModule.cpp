// The 3-D module: all that links Quick 3D. It finds the world's code in the program, which exports it.

#include "platform/device/Log.h"
#include "platform/view3d/Quick3d.h"
#include "platform/view3d/Stage.h"

#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtMath>

namespace velk::view3d {
namespace {

class StageMirror final : public Mirror {
public:
    StageMirror(QQmlEngine& engine, QQuickItem& parent, bool behind) : m_stage(engine, parent, behind) {}

    void mirror(const world::World& world, const world::Camera& camera) override
    {
        m_stage.mirror(world, camera);
    }
    void mirror(const std::vector<world::Node*>& roots, world::Lighting lighting,
                const world::Camera& camera) override
    {
        m_stage.mirror(roots, lighting, camera);
    }
    void awaitFrameEnd() const override { m_stage.awaitFrameEnd(); }
    void setShown(bool shown) const override { m_stage.setShown(shown); }
    void setMagnification(qreal magnification) override { m_stage.setMagnification(magnification); }
    void setFrame(const QRect& frame) override { m_stage.setFrame(frame); }
    bool isWornOut() const override { return m_stage.isWornOut(); }

private:
    Stage m_stage;
};

/// A hidden item of the window and the stage that draws on it, which the window's render thread draws with
/// the window's own context when asked for a grab. Tried: a context of its own, drawn on this thread, crashed
/// llvmpipe about once in a hundred videos, whose texture uploads on the render thread read the other
/// context's state as it changed. It lasts as long as the window, and off-screen views take turns with it:
/// Quick 3D 6.4 keeps what a destroyed view uploaded, by the addresses of its meshes and textures, and hands
/// it to whatever another view of the window later makes at those addresses.
class Canvas final : public QObject {
public:
    /// One of the window's that no view holds, made if need be.
    static Canvas& lend(QQuickWindow& window, QQmlEngine& engine)
    {
        Canvas* free = nullptr;
        for (QObject* child : window.children()) {
            if (auto* canvas = dynamic_cast<Canvas*>(child); canvas && !canvas->m_lent)
                free = canvas;
        }
        Canvas& lent = free ? *free : *new Canvas(window, engine);
        lent.m_lent = true;
        return lent;
    }

    /// Empty again, for the next view.
    void giveBack()
    {
        m_stage.clear();
        m_lent = false;
    }

    QQuickItem& item() const { return *qobject_cast<QQuickItem*>(m_item.get()); }
    Stage& stage() { return m_stage; }

private:
    Canvas(QQuickWindow& window, QQmlEngine& engine)
        : QObject(&window), m_item(Resources(engine).create(
                                "OffscreenCanvas", {{"parent", QVariant::fromValue(window.contentItem())}})),
          m_stage(engine, item())
    {
    }

    std::unique_ptr<QObject> m_item;
    Stage m_stage;
    bool m_lent = false;
};

/// The least length in points, at least `pixels` long, that is a whole number of pixels at `ratio`: a view of
/// that length lays each of its pixels on one of the picture's. Else the nearest above.
int pointsHolding(int pixels, qreal ratio)
{
    constexpr int tries = 64;
    const int least = qCeil(pixels / ratio - 1e-9);
    for (int points = least; points < least + tries; ++points) {
        if (std::abs(points * ratio - std::round(points * ratio)) < 1e-3)
            return points;
    }
    return least;
}

/// Draws on the window's canvas, which it holds from its first picture to its end.
class CanvasPainter final : public Painter {
public:
    CanvasPainter(QQuickItem& beside, QSize pixels, const QColor& background, QQmlEngine& engine)
        : m_beside(&beside), m_engine(engine), m_pixels(pixels), m_background(background)
    {
    }

    ~CanvasPainter() override
    {
        if (!m_canvas)
            return;
        // The render thread may be drawing the last picture, into its grab.
        m_canvas->stage().awaitFrameEnd();
        m_grab.reset();
        m_canvas->giveBack();
    }

    void render(const world::World& world, const world::Camera& camera, Drawn drawn) override
    {
        if (!m_canvas && m_beside && m_beside->window()) {
            m_canvas = &Canvas::lend(*m_beside->window(), m_engine);
            m_canvas->item().setProperty("color", m_background);
        }
        if (!m_canvas) {
            drawn({});
            return;
        }
        QQuickItem& canvas = m_canvas->item();
        // The view draws at its size times the window's ratio, which need not give whole pixels: it is drawn
        // a little larger, and the grab keeps the picture's part of it, pixel for pixel.
        const QQuickWindow* window = canvas.window();
        const qreal ratio = window ? window->effectiveDevicePixelRatio() : 1;
        canvas.setSize(QSizeF(m_pixels) / ratio);
        Stage& stage = m_canvas->stage();
        stage.setFrame(
            QRect(0, 0, pointsHolding(m_pixels.width(), ratio), pointsHolding(m_pixels.height(), ratio)));
        stage.mirror(world, camera);
        // Kept until the next, so that it is not destroyed from within its own signal.
        m_grab = canvas.grabToImage(m_pixels);
        if (!m_grab) {
            drawn({});
            return;
        }
        QObject::connect(m_grab.get(), &QQuickItemGrabResult::ready, &m_receiver,
                         [result = m_grab.get(), drawn = std::move(drawn)] { drawn(result->image()); });
    }

private:
    QPointer<QQuickItem> m_beside;
    QQmlEngine& m_engine;
    QSize m_pixels;
    QColor m_background;
    QPointer<Canvas> m_canvas;
    /// Ends the grabs' calls with this painter.
    QObject m_receiver;
    QSharedPointer<QQuickItemGrabResult> m_grab;
};

} // namespace
} // namespace velk::view3d

extern "C" Q_DECL_EXPORT velk::view3d::Mirror* velkOpenStage(QQmlEngine& engine, QQuickItem& parent,
                                                             bool behind)
{
    return new velk::view3d::StageMirror(engine, parent, behind);
}

extern "C" Q_DECL_EXPORT velk::view3d::Painter* velkOpenPainter(QQuickItem& beside, QSize pixels,
                                                                const QColor& background)
{
    QQmlEngine* engine = qmlEngine(&beside);
    if (!engine) {
        velk::log::error("OffscreenView | the item is not made by QML");
        return nullptr;
    }
    return new velk::view3d::CanvasPainter(beside, pixels, background, *engine);
}
