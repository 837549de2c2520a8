#pragma once

#include "platform/async/Routine.h"
#include "platform/video/Recorder.h"
#include "platform/view3d/OffscreenView.h"

#include <QPointer>

namespace velk {

class StageScreen;

/// Films the trophy from close by as it makes a half-turn for each change of face, under the sponsor's logo
/// and the app's. Frames are drawn unseen in the window of `beside`, one for each tick of the film's own
/// clock, so a slow device takes longer but makes the same film. Destroying it puts the trophy back, unless
/// its stage has gone with it, and abandons an unfinished file.
class TrophyFilm : public QObject {
    Q_OBJECT

public:
    /// `sponsorLogo` may be null.
    TrophyFilm(StageScreen& stage, QQuickItem& beside, const QImage& sponsorLogo, const QString& path);
    ~TrophyFilm() override;

    /// Gives the path of the MP4.
    Promise<QString> record();

Q_SIGNALS:
    /// `progress` runs from 0 to 1.
    void frameTaken(const QImage& frame, qreal progress);

private:
    enum class Corner { Left, Right };

    void hangLogo(const QImage& logo, Corner corner);
    Routine shoot(Promise<QString> done);

    static constexpr video::Format format{};

    /// The stage holds the trophy, which the film must not touch once the stage is gone.
    QPointer<StageScreen> m_stage;
    world::Camera m_camera;
    world::Node m_logos;
    view3d::OffscreenView m_view;
    video::Recorder m_recorder;
};

} // namespace velk
