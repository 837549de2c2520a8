#pragma once

#include "platform/scene/Screen.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

class TrophyFilm;
class VelkUITrophy;

/// Turns the viewer beneath it into a card, and shares that as a photo or the turning trophy as a video.
class VelkUIFacebookPublication : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(bool lightBackground MEMBER m_lightBackground NOTIFY changed)

public:
    VelkUIFacebookPublication();
    ~VelkUIFacebookPublication() override;

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void takeGif();
    Q_INVOKABLE void gotoSiteSponsor();
    Q_INVOKABLE void quitter() { unloadScene(); }

    Q_INVOKABLE void showOpacite() { CanvasOpacite.show(); }
    Q_INVOKABLE void hideOpacite() { CanvasOpacite.hide(); }
    Q_INVOKABLE void showNoConnexion() { CanvasNoConnexion.show(); }
    Q_INVOKABLE void hideNoConnexion() { CanvasNoConnexion.hide(); }
    Q_INVOKABLE void showChargement() { CanvasChargement.show(); }
    Q_INVOKABLE void hideChargement() { CanvasChargement.hide(); }
    Q_INVOKABLE void hideBlocEnregistrementReussi() { EnregistrementReussi.hide(); }

Q_SIGNALS:
    void changed();

protected:
    void start() override;
    void stop() override;

private:
    void writeCard();
    Routine loadSponsorLogo();
    void placeSponsorLogo();
    Routine recordVideo();
    void StartRecording();
    void StopRecording();
    /// Tells the back end, even after this screen has closed, when the share is completed.
    /// Says so on this screen when the share could not be made.
    void logWhenCompleted(const Promise<bool>& share);

    ui::Picture ProfilImage{this, "ProfilImage"};
    ui::Object panelMilieu{this, "panelMilieu"};
    ui::Object panelVideoLoading{this, "panelVideoLoading"};
    ui::Object CanvasOpacite{this, "CanvasOpacite"};
    ui::Object CanvasNoConnexion{this, "CanvasNoConnexion"};
    ui::Object CanvasChargement{this, "CanvasChargement"};
    ui::Object EnregistrementReussi{this, "EnregistrementReussi"};
    ui::Object VideoNotMade{this, "VideoNotMade"};
    ui::Object ShareNotSaved{this, "ShareNotSaved"};
    ui::Picture ImageLogoSponsor1{this, "ImageLogoSponsor1"};
    ui::Picture ImageLogoSponsor2{this, "ImageLogoSponsor2"};
    ui::Picture ImageLogoSponsor3{this, "ImageLogoSponsor3"};
    ui::Object ImageLogoVelkcup{this, "ImageLogoVelkcup"};
    ui::Object ImageLogoVelkcupHaut{this, "ImageLogoVelkcupHaut"};
    ui::Label m_user{this, "TextUserFB"};
    ui::Label m_team{this, "TextEquipeFB"};
    ui::Label m_eventAndTrial{this, "TextEventEpreuveFB"};
    ui::Label m_place{this, "TextPlaceResultatFB"};
    ui::Picture m_videoFrame{this, "VideoFrame"};
    ui::Object m_touches{this, "ShareTouches"};

    QPointer<VelkUITrophy> m_viewer;
    VelkEventPtr m_event;
    QImage spriteSponsor;
    bool m_sponsorSettled = false; ///< Its logo has come, or will not.
    bool videoEncours = false;
    std::unique_ptr<TrophyFilm> m_film;
    qreal m_progress = 0;
    bool m_lightBackground = false;
};

} // namespace velk
