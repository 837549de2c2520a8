/*
 * Declares the offer overlay, which the rest of the order depends on while it stays loaded. The
 * quote overlay finds it by type, listens to pricesArrived and reads basket(), and the address
 * overlay keeps its draft in billingAddress. Medal clicks go through choose(), which allows one
 * offer at a time, while the detail panels follow showDetail() and leave the selection alone.
 */
#pragma once

#include "frame/core/VelkParameters.h"
#include "ordering/order/Quote.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The first overlay of an order: one medal offer and two options. The later ones read it where it lies.
class VelkUITrialCreateOffres : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateOffres() : Screen("TrialCreateOffresManager") {}

    /// The choice, for the holder's number of participants.
    Basket basket() const;

    Q_INVOKABLE void OnClickStandardMedal() { choose(Offer::Standard); }
    Q_INVOKABLE void OnClickCustomMedal() { choose(Offer::Custom); }
    Q_INVOKABLE void OnClickCreationMedal() { choose(Offer::Creation); }
    Q_INVOKABLE void OnClickSerenite() { serenite.setOn(!serenite.isOn()); }
    Q_INVOKABLE void OnClickGravure() { gravure.setOn(!gravure.isOn()); }
    Q_INVOKABLE void onClickSeeStandard() { showDetail(Offer::Standard); }
    Q_INVOKABLE void onClickSeeCustom() { showDetail(Offer::Custom); }
    Q_INVOKABLE void onClickSeeCreation() { showDetail(Offer::Creation); }
    // None matches no detail panel, so showDetail hides all three.
    Q_INVOKABLE void hideBlocs() { showDetail(Offer::None); }
    // Added rather than loaded, because the following overlays look this screen up through
    // scenes().find.
    Q_INVOKABLE void launchEvent() { scenes().add("TrialCreateOffresDevis"); }
    Q_INVOKABLE void OnBack() { unloadScene(); }
    Q_INVOKABLE void onClickServicePlus() { scenes().add(SceneNames::SERVICE_PLUS); }
    Q_INVOKABLE void onClickCatalogue();
    Q_INVOKABLE void onClickCreationCustumMedal();
    Q_INVOKABLE void onClickMedalCreationExample();

    /// Kept here while the address screen is closed.
    VelkCustomer billingAddress;

Q_SIGNALS:
    void pricesArrived();

protected:
    void start() override;

private:
    void choose(Offer offer);
    void showDetail(Offer offer) const;
    void showItem(const VelkItem& item) const;

    // None only until start() chooses the standard offer.
    Offer m_offer = Offer::None;
    // The toggle names differ from the detail panels below only in the case of the first letter:
    // PanelStandard is selected, panelStandard is shown. QML names are case-sensitive.
    ui::Toggle standardMedal{this, "PanelStandard"};
    ui::Toggle customMedal{this, "PanelCustom"};
    ui::Toggle creationMedal{this, "PanelCreation"};
    ui::Toggle serenite{this, "PanelSerenite"};
    ui::Toggle gravure{this, "PanelGravure"};
    ui::Label supplLabel{this, "supplLabel"};
    ui::Object panelStandard{this, "panelStandard"};
    ui::Object panelCustom{this, "panelCustom"};
    ui::Object panelCreation{this, "panelCreation"};
};

} // namespace velk
