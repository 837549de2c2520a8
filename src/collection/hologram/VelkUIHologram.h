/*
 * Lets the hologram scene drive four camera views and a set of panels. The scene calls the
 * invokable methods: a slider change leads to `placeCameras`, which reads both sliders itself, and
 * other methods mainly show or hide objects of the scene. `HideSquare` is state for the scene to
 * bind to; the class itself makes no decision from it.
 */
#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Four views of the viewer's trophy, mirrored, for a transparent pyramid that stands on the screen.
class VelkUIHologram : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool HideSquare MEMBER HideSquare NOTIFY hideSquareChanged)

public:
    VelkUIHologram() : Screen("VelkUIHologramManager") {}

    // Goes through the property rather than the member, as a plain assignment would not emit
    // `hideSquareChanged`.
    Q_INVOKABLE void TapToShow() { setProperty("HideSquare", false); }
    Q_INVOKABLE void TapToHide() { setProperty("HideSquare", true); }
    // Either slider moves all four cameras, since the distance and the height go into each
    // position.
    Q_INVOKABLE void OnSliderDistChange() { placeCameras(); }
    Q_INVOKABLE void OnSliderHeightChange() { placeCameras(); }

    void showPanelInfo();
    // Closing also stores whether the tutorial was seen, so `CanvasRondOrange` must be in its
    // final state before this call.
    Q_INVOKABLE void hidePanelInfo();
    Q_INVOKABLE void showRondOrange() { CanvasRondOrange.show(); }
    Q_INVOKABLE void hideRondOrange() { CanvasRondOrange.hide(); }

    Q_INVOKABLE void showRondGris() { CanvasRondGris.show(); }
    Q_INVOKABLE void hideRondGris() { CanvasRondGris.hide(); }
    Q_INVOKABLE void showNoirOpacite() { CanvasNoirOpacite.show(); }
    Q_INVOKABLE void hideNoirOpacite() { CanvasNoirOpacite.hide(); }
    Q_INVOKABLE void showRA() { CanvasRA.show(); }
    Q_INVOKABLE void hideRA() { CanvasRA.hide(); }
    // A toggle: a second call hides the object again, while `hideRARond` hides it whatever its
    // state.
    Q_INVOKABLE void showRARond() { CanvasRARond.setShown(!CanvasRARond.shown()); }
    Q_INVOKABLE void hideRARond() { CanvasRARond.hide(); }
    Q_INVOKABLE void showExaminer() { CanvasExaminer.show(); }
    Q_INVOKABLE void hideExaminer() { CanvasExaminer.hide(); }
    Q_INVOKABLE void showExaminerRond() { CanvasExaminerRond.setShown(!CanvasExaminerRond.shown()); }
    Q_INVOKABLE void hideExaminerRond() { CanvasExaminerRond.hide(); }
    Q_INVOKABLE void showHolo() {}
    Q_INVOKABLE void hideHolo() { CanvasHolo.hide(); }

Q_SIGNALS:
    void hideSquareChanged();

protected:
    void start() override;

private:
    void placeCameras();

    // The strings name objects of the scene, so a rename there must be made here too.
    ui::Object CanvasRA{this, "CanvasRA"};
    ui::Object CanvasRARond{this, "CanvasRARond"};
    ui::Object CanvasHolo{this, "CanvasHolo"};
    ui::Object CanvasExaminer{this, "CanvasExaminer"};
    ui::Object CanvasExaminerRond{this, "CanvasExaminerRond"};
    ui::Object CanvasRondOrange{this, "CanvasRondOrange"};
    ui::Object CanvasRondGris{this, "CanvasRondGris"};
    ui::Object CanvasPanelInfo{this, "CanvasPanelInfo"};
    ui::Object CanvasNoirOpacite{this, "CanvasNoirOpacite"};
    ui::Object sliderDist{this, "sliderDist"};
    ui::Object sliderHeight{this, "sliderHeight"};
    ui::Object bottomCam{this, "bottomCam"};
    ui::Object topCam{this, "topCam"};
    ui::Object rightCam{this, "rightCam"};
    ui::Object leftCam{this, "leftCam"};
    bool HideSquare = false;
};

} // namespace velk
