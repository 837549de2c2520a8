#pragma once

#include "platform/scene/Screen.h"
#include "trophy/stage/Backdrop.h"
#include "trophy/stage/Exhibit.h"
#include "trophy/stage/FrameTicker.h"
#include "trophy/state/Velkcup.h"

namespace velk {

/// What every screen that shows one trophy in 3-D does: it loads the trophy and its background, stands it
/// before the camera, fits it and moves the camera. Its scene holds a TrophyStage, a ResultCaption and a
/// LoadingError.
class StageScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool backdropBehind READ backdropBehind NOTIFY backdropBehindChanged)
    Q_PROPERTY(bool trophyAtHand READ trophyAtHand NOTIFY trophyAtHandChanged)

public:
    static constexpr float degreesPerSecond = 20;
    static constexpr QVector3D restCamera{0, 0.1f, 0};

    explicit StageScreen(const QString& name = {}) : Screen(name) {}

    world::Camera& cam() const;
    /// An overlay that covers the view hides it, so that it is not drawn for nothing.
    void setViewShown(bool shown) const { m_view.setShown(shown); }

    /// Whether a photo or a 3-D background stands behind the trophy. Either may be light or dark wherever the
    /// texts are, whatever the event says of it.
    bool backdropBehind() const { return backdrop.showsAny(); }
    /// The trophy stands on the stage: neither on its way nor replaced by the error. Only then can anything
    /// act on it.
    bool trophyAtHand() const { return !loadingCircle.shown() && !loadingErrorTxt.shown(); }

    Exhibit exhibit;
    QVector3D CamWantedPosition = restCamera;

protected:
    void start() override;
    void stop() override;

    /// Frames are only drawn while this holds.
    virtual bool isMoving() const;
    virtual void advance(float frameTime) = 0;
    /// Takes the camera that share of the way to `CamWantedPosition`.
    void glideCamera(float share);
    void turnBySelf(float frameTime);

    /// Empties the stage and fetches the trophy's object and faces. True when they stand in place, still
    /// hidden; false when the error is shown instead. The spinner is left for the caller to hide.
    Promise<bool> placeTrophy(const VelkcupPtr& trophy);
    /// Shows the placed trophy at the size that fits the screen, which is worked out once for each trophy.
    void revealTrophy(Velkcup& trophy);
    /// False when the trophy's background could not be loaded, and none is shown.
    Promise<bool> showBackground(const VelkcupPtr& trophy);
    /// Shows or hides the spinner.
    void setLoading(bool loading);
    bool loading() const { return loadingCircle.shown(); }
    void setTrophyMissing(bool missing);

    Backdrop backdrop{[this] { Q_EMIT backdropBehindChanged(); }};
    ui::Label txtEvent{this, "TextEvent"};
    ui::Label txtEpreuve{this, "TextEpreuve"};
    ui::Label txtUser{this, "TextUser"};
    ui::Label txtPlace{this, "TextPlace"};

Q_SIGNALS:
    void backdropBehindChanged();
    void trophyAtHandChanged();

private:
    Routine loadTrophy(VelkcupPtr trophy, Promise<bool> placed);
    Routine loadBackground(VelkcupPtr trophy, Promise<bool> shown);
    void clearStage();

    /// Shows or hides `object`, and says when the trophy comes to hand or goes.
    void setShown(const ui::Object& object, bool shown);

    ui::Object m_view{this, "cam"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object loadingErrorTxt{this, "loadingErrorTxt"};
    FrameTicker m_ticker{[this](float frameTime) { advance(frameTime); }};
};

} // namespace velk
