/*
 * Renders the trophy's rotation frame by frame into an offscreen view and feeds the images to a
 * video recorder. The constructor sets the scene: a camera, two logos and the stage's own exhibit,
 * moved close to the lens. record() then hands its promise to the shoot() coroutine, which draws,
 * appends and turns until the last frame, and settles the promise once the recorder has finished
 * the file.
 */
#include "collection/share/TrophyFilm.h"

#include "kit/base/AppLogo.h"
#include "platform/service/Service.h"
#include "trophy/stage/StageScreen.h"

#include <QElapsedTimer>

namespace velk {
namespace {

// The camera looks from z = 4, so the trophy is 0.5 ahead of it and the logos are 4 ahead, behind
// the trophy.
constexpr float cameraDepth = 4;
constexpr float trophyDepth = 4.5f;
constexpr float logoDepth = 8;
constexpr int secondsPerHalfTurn = 9;
/// From so close, a narrower lens would crop the trophy.
constexpr float fieldOfView = 72;

} // namespace

TrophyFilm::TrophyFilm(StageScreen& stage, QQuickItem& beside, const QImage& sponsorLogo, const QString& path)
    : m_stage(&stage), m_view(beside, format.size), m_recorder(path, format)
{
    m_camera.setPosition({0, 0, cameraDepth});
    m_camera.setFieldOfView(fieldOfView);
    m_camera.setAspect(float(format.size.width()) / format.size.height());
    hangLogo(sponsorLogo, Corner::Left);
    hangLogo(appLogo(256), Corner::Right);
    service<world::World>().add(m_logos);

    Exhibit& exhibit = stage.exhibit;
    exhibit.resetToRest();
    for (world::Node* node : exhibit.nodes())
        node->setPosition({exhibit.origineP.x(), exhibit.origineP.y(), trophyDepth});
}

TrophyFilm::~TrophyFilm()
{
    if (m_stage)
        m_stage->exhibit.resetToRest();
}

Promise<QString> TrophyFilm::record()
{
    const Promise<QString> done;
    shoot(done);
    return done;
}

void TrophyFilm::hangLogo(const QImage& logo, Corner corner)
{
    if (logo.isNull())
        return;
    // The logo is fitted into 1.6 by 0.7 units: 400 x 100 pixels become 1.6 x 0.4, which gives the
    // sprite 100 / 0.4 = 250 pixels per unit.
    const QSizeF size = QSizeF(logo.size()).scaled(1.6, 0.7, Qt::KeepAspectRatio);
    const bool left = corner == Corner::Left;
    const QVector3D toCentre(left ? size.width() / 2 : -size.width() / 2, -size.height() / 2, 0);
    world::Node& plane = m_logos.add(world::Node::sprite({}, logo, logo.height() / size.height()));
    // The anchor is the logo's outer top corner, so half the logo's size is added to reach its
    // centre.
    plane.setPosition(m_camera.pointAt({left ? 0.04 : 0.96, 0.97}, logoDepth - cameraDepth) + toCentre);
}

Routine TrophyFilm::shoot(Promise<QString> done)
{
    // Three faces need two changes of face, so two half-turns of 9 seconds: 18 seconds of film.
    const int frames = (m_stage->exhibit.nbFaces - 1) * secondsPerHalfTurn * format.framesPerSecond;
    const QVector3D step = m_camera.up() * StageScreen::degreesPerSecond / format.framesPerSecond;
    QElapsedTimer recordingClock;
    recordingClock.start();

    for (int taken = 0; taken < frames; ++taken) {
        // Even when behind time, the screen gets its turn between two frames.
        const double due = double(taken) / format.framesPerSecond - recordingClock.elapsed() / 1000.0;
        co_await seconds(std::max(due, 0.002));
        while (!m_recorder.isReady())
            co_await nextFrame();
        const Promise<QImage> drawn = m_view.render(service<world::World>(), m_camera);
        co_await drawn;
        // The stage can go during any of the waits above, so it is checked again before its
        // exhibit is touched.
        if (!m_stage) {
            done.reject(Error("the trophy left the stage"));
            co_return;
        }
        const QImage frame = drawn.value();
        m_recorder.append(frame);
        // Turning comes after the append, so the first frame shows the trophy at rest.
        m_stage->exhibit.turn(step, m_camera);
        Q_EMIT frameTaken(frame, qreal(taken + 1) / frames);
    }
    m_recorder.finish().then(
        nullptr, [done](const QString& path) { done.resolve(path); },
        [done](const Failure& failure) { done.reject(failure); });
}

} // namespace velk
