#pragma once

#include "trophy/stage/Gestures.h"
#include "trophy/stage/StageScreen.h"

#include <QElapsedTimer>

namespace velk {

/// A stage whose trophy can be handled: turned, zoomed, and examined with the controls out of the way.
/// Its scene is an ExamineStage.
class ExamineScreen : public StageScreen, public Gestures::Host {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of controllers")
    Q_PROPERTY(bool hideCanvas MEMBER hideCanvas NOTIFY hideCanvasChanged)
    /// The heights, in points from the top, that the trophy may reach as it turns in the normal view; both
    /// 0 while none stands.
    Q_PROPERTY(qreal trophyTop MEMBER m_trophyTop NOTIFY trophyPlaced)
    Q_PROPERTY(qreal trophyFoot MEMBER m_trophyFoot NOTIFY trophyPlaced)

public:
    using StageScreen::StageScreen;

    void setModeExaminer() override;
    Q_INVOKABLE void exitModeExaminer() override;
    /// Takes the gestures made on a TouchSurface: the scene's own, or that of an overlay.
    void listenTo(const ui::Object& touchSurface);

    ViewMode modeUI = ViewMode::Normal;
    bool tourne = true; ///< The trophy turns by itself.

Q_SIGNALS:
    void hideCanvasChanged();
    void trophyPlaced();

protected:
    void start() override;
    void stop() override;

    /// Ends a build, and finds the band of the screen that the trophy takes. The scans start at these shares
    /// of the screen's height.
    void finishBuild(double downFrom, double upFrom);

    QVector3D ObjScaleWanted;
    bool createFinished = false;

private:
    ViewMode mode() const override { return modeUI; }
    void onPresentationReset() override { canvasRetourExaminer.show(); }
    bool isMoving() const override;
    void advance(float frameTime) override;
    double now() const { return m_clock.elapsed() / 1000.0; }
    /// Finds the heights that the corners of the trophy's box reach as it turns about the vertical.
    void measureReach();

    ui::Object canvasRetourExaminer{this, "canvasRetourExaminer"};
    ui::Object m_touches{this, "Touches"};
    bool hideCanvas = false;
    Gestures m_gestures{*this, exhibit};
    QElapsedTimer m_clock;
    qreal m_trophyTop = 0;
    qreal m_trophyFoot = 0;
};

} // namespace velk
