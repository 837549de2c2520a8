#pragma once

#include "trophy/stage/Exhibit.h"
#include "trophy/stage/ScreenFit.h"

namespace velk {

enum class ViewMode { Normal = 1, Examine = 2, Presentation = 3 };

/// One finger's way across the normal view.
struct Stroke {
    QVector2D travel;
    double duration = 0;
    bool trophyTouch = false; ///< It began within the trophy's band.

    bool isTap() const { return travel.length() < 25; }
    bool isInstant() const { return duration < 0.02; }
    bool isSwipe() const { return !isInstant() && travel.length() > 150 && !trophyTouch; }
};

/// Turns touches into turns, zooms and rolls of the exhibit, and into requests to its screen. Positions are
/// canvas pixels with y up; times are seconds.
class Gestures {
public:
    class Host {
    public:
        virtual ViewMode mode() const = 0;
        virtual void setModeExaminer() = 0;
        virtual void exitModeExaminer() = 0;
        /// A tap in the presentation has put the trophy back to rest.
        virtual void onPresentationReset() = 0;

        // In the normal view only
        virtual void onStroke(const Stroke& stroke) = 0;
        virtual void onDrag() {}
        virtual void onZoomIn() {}

    protected:
        ~Host() = default;
    };

    Gestures(Host& host, Exhibit& exhibit) : m_host(host), m_exhibit(exhibit) {}

    void begin(QVector2D position, double now);
    void move(QVector2D travel, const world::Camera& camera, double now);
    void end(QVector2D position, double now);
    /// Each vector runs from the first finger to the second.
    void moveTwo(QVector2D before, QVector2D after, double now);
    /// `spread` is how far the fingers moved apart.
    void pinch(float spread, double now);
    void twist(float degrees, double now);

    /// Whether the trophy has been left alone long enough to turn by itself again.
    bool isIdle(double now) const { return now - lastManualManipulationTime > 2; }

    TouchBand band;

private:
    bool isNormal() const { return m_host.mode() == ViewMode::Normal; }
    void noteManipulation(double now);
    void endExamining(const Stroke& stroke, double now);

    static constexpr double longAgo = -3;

    Host& m_host;
    Exhibit& m_exhibit;
    bool beganDefil = false; ///< The finger came down in the normal view.
    bool trophyTouch = false;
    double beganDefilTime = 0;
    QVector2D beganDefilPos;
    QVector2D vectorPrec;
    double lastClickTime = longAgo;
    double lastManualManipulationTime = longAgo;
};

/// A light tap of the motor, on the phones that do it well.
void tickSelection();

} // namespace velk
