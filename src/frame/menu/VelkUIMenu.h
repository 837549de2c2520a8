/*
 * Declares the controller behind the menu scene: QML calls the invokable methods, and the private
 * helpers and UI handles serve them. The prompt for codes and the end of a registration each have
 * a member object of their own, which is made with the menu and goes with it.
 */
#pragma once

#include "frame/menu/EventCodePrompt.h"

namespace velk {

// Only named here: its one use is a reference parameter, so the full type need not be included.
struct RegistrationOutcome;

/// The main menu: leads to every main screen, and takes the code of an event or of a participant.
class VelkUIMenu : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// The tag of the highlighted item, or none.
    Q_PROPERTY(QString selectedItem MEMBER m_selectedItem NOTIFY selectionChanged)

public:
    Q_INVOKABLE void GotoCollectionScene();
    Q_INVOKABLE void GotoCategoriesScene();
    Q_INVOKABLE void GotoProfilScene();
    Q_INVOKABLE void GotoTrialsScene();
    Q_INVOKABLE void GotoTrialCreateAccueilScene();
    Q_INVOKABLE void GotoCatalogueScene();
    Q_INVOKABLE void GoToOfferTrophyScene();
    Q_INVOKABLE void GoToTrophyRecoverScene();
    Q_INVOKABLE void GotoInscriptionScene();
    Q_INVOKABLE void GotoCheckInscriptionScene();
    Q_INVOKABLE void GotoAproposScene();
    Q_INVOKABLE void GotoSettingsScene();
    Q_INVOKABLE void GotoIdentificationScene();
    /// The seventh tap empties the cache of bundles.
    Q_INVOKABLE void clickAPropos();

    Q_INVOKABLE void OnClickCode();
    Q_INVOKABLE void HideBlocCodeEvent();
    Q_INVOKABLE void RegisterWithCode();
    Q_INVOKABLE void HideSuccessfulRegistrationPopup();

Q_SIGNALS:
    void selectionChanged();

protected:
    void start() override;
    void stop() override;

private:
    void showProfile();
    void _SelectMenuItem(const QString& sceneName);
    void _ToggleCodeHighlight(bool highlight);
    static bool ViderCache();
    void LoginWithCode(const QString& phone, const QString& codeA);
    void formatSceneRegistration(const VelkTrialsData& trial);
    void registrationMeCallBack(const RegistrationOutcome& outcome);

    // Assigning this member in C++ does not notify bindings by itself, since a MEMBER property
    // signals only the writes made through the property; such code must emit selectionChanged.
    QString m_selectedItem;
    int cptClicks = 0;
    // Built in this order, each with `this`, when the Screen base is ready but the members further
    // down are not; a constructor here must not reach for those.
    EventCodePrompt m_codePrompt{this};
    RegistrationDone m_registrationDone{this};
    ui::Picture ProfilImage{this, "ProfilImage"};
    ui::Label PrenomNom{this, "PrenomNom"};
    ui::Label AproposTxt{this, "AproposTxt"};
    ui::Object PanelMenuInscription{this, "PanelMenuInscription"};
    ui::Object PanelMenuCheckInscription{this, "PanelMenuCheckInscription"};
};

} // namespace velk
