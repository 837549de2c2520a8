/*
 * Declares the confirmation screen of an order, which places it or asks for contact instead.
 * onAskforContact and onReceiveDevisbyMail both end in requestInstead and differ only in the
 * subject they hand over. The selected choice is a notifying QML property, while the panels and
 * labels are bound to scene objects by name.
 */
#pragma once

#include "backend/creation/CreationReplies.h"
#include "frame/core/VelkParameters.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Places the order, which creates an event. The organiser then goes on with that event, or gives it up for
/// a call or a written quote.
class VelkUITrialCreateOffreRecap : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString choice MEMBER Choice NOTIFY choiceChanged)

public:
    Q_INVOKABLE void onValidCommand();
    // Goes through the meta-object rather than assigning Choice, because the generated setter of a
    // MEMBER property emits choiceChanged when the value differs. A direct assignment would leave
    // QML bindings stale, and repeating the current value emits nothing.
    Q_INVOKABLE void ToggleChoice(const QString& button) { setProperty("choice", button); }
    Q_INVOKABLE void onContinue();
    Q_INVOKABLE void onDemandSucceed() { scenes().load(SceneNames::TRIAL_CREATE_ACCUEIL); }
    Q_INVOKABLE void OnclickConditionsVentes();
    Q_INVOKABLE void hideBlocs();
    Q_INVOKABLE void OnBack();

Q_SIGNALS:
    void choiceChanged();

protected:
    void start() override;

private:
    void showQuote();
    void editOrderedEvent() const;
    void onAskforContact() { requestInstead("DEMANDE DE CONTACT POUR DEVIS "); }
    void onReceiveDevisbyMail() { requestInstead("DEMANDE DE DEVIS PDF "); }
    void requestInstead(const QString& subject);

    VelkTrialsData TrialOrdered;
    // Initial selection, in place before a binding first reads it, so it needs no signal.
    QString Choice = "Choix1";
    ui::Toggle cgVente{this, "cgVente"};
    ui::Object incorrectGeneralConditions{this, "incorrectGeneralConditions"};
    ui::Object panelCommandeValidee{this, "panelCommandeValidee"};
    ui::Object PanelDemandSended{this, "PanelDemandSended"};
    ui::Object PanelSendError{this, "PanelSendError"};
    ui::Object m_notOrdered{this, "NotOrdered"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Label labelMedal{this, "labelMedal"};
    ui::Label labelMedalSuppl{this, "labelMedalSuppl"};
    ui::Label labelParticipants{this, "labelParticipants"};
    ui::Label labelGravure{this, "labelGravure"};
    ui::Label labelSerenite{this, "labelSerenite"};
    ui::Label tarifTotal{this, "tarifTotal"};
    ui::Label tarifAcompte{this, "tarifAcompte"};
};

} // namespace velk
