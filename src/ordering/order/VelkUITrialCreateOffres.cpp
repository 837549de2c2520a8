/*
 * Drives the offer overlay, where one medal offer and two options are picked. On start it selects
 * the standard offer, then asks for the catalogue, copies the prices into the shared wizard holder
 * and writes them on the labels. The pricesArrived signal then lets the quote overlay recompute
 * from the same holder. The basket is not stored but assembled from the toggles whenever it is
 * asked for.
 */
#include "ordering/order/VelkUITrialCreateOffres.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkConnectionManager.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/hub/HandOver.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateOffres> scene(SceneNames::TRIAL_CREATE_OFFER,
                                                       "ordering/order/Offers.qml");

constexpr int previewFromOffers = 3;
constexpr int exampleRank = 5;

void logFailure(const Failure& error)
{
    log::error("VelkUITrialCreateOffres | error : " + error.message());
}

void previewExample(const VelkSingleTrophyResponse& reply)
{
    using Settings = VelkParameters;
    auto& manager = VelkcupManager::Instance();
    manager.SetTrophyToDisplay(reply.data, true);
    manager.SetAssociatedUserResultValues(
        Settings::DEMO_TROPHY_FIRSTNAME, Settings::DEMO_TROPHY_LASTNAME, Settings::DEMO_TROPHY_GENDER,
        exampleRank, nullptr, [] { return placeText(exampleRank) + " " + Settings::DEMO_TROPHY_TIME; });
    // Both keys are written before the load, so a scene that reads them while starting finds this
    // one.
    service<Preferences>().setText(Settings::PREVIOUS_PREVIEW_SCENE, Settings::TRIAL_CREATE_OFFER);
    service<Preferences>().setText(Settings::PREVIOUS_SCENE, Settings::TRIAL_CREATE_OFFER);
    scenes().load(Settings::TROPHY_PREVIEW);
}

} // namespace

void VelkUITrialCreateOffres::start()
{
    // Done before the request, so basket() already has an offer while prices are on their way, or
    // if they fail to come.
    choose(Offer::Standard);
    const auto showItems = [this](const VelkItemResponse& reply) {
        for (const VelkItems& entry : reply.data)
            showItem(entry.item);
        // Emitted once after the whole reply, so a listener does not price a basket from a
        // half-filled holder. A failed request emits nothing.
        Q_EMIT pricesArrived();
    };
    accepted(VelkTrialCreateAPIClient::Instance().GetItems(accessToken(), ""))
        .then(this, showItems, logFailure);
}

void VelkUITrialCreateOffres::showItem(const VelkItem& item) const
{
    auto& holder = wizard();
    ItemPrice* price = holder.priceOf(item.short_designation);
    // A designation for which the holder has no price is skipped.
    if (!price)
        return;
    // Only the base price changes here; reductions held in the same ItemPrice stay as they are.
    price->priceHT = item.excluding_taxes_price;
    const double value = price->priceHT;
    // priceOf points at the holder's own member, so comparing addresses tells which price it is.
    // The text functions capture copies and so do not depend on the reply staying alive.
    if (price == &holder.supplPrice)
        return supplLabel.compose([value] { return translate("OfferBeyond", amount(value)); });
    if (price == &holder.gravurePrice)
        return gravure.compose([value, name = item.full_designation] {
            return translate("OfferPerMedal", name, amount(value));
        });
    const QHash<const ItemPrice*, const ui::Label*> labels{{&holder.standardPrice, &standardMedal},
                                                           {&holder.customPrice, &customMedal},
                                                           {&holder.creationPrice, &creationMedal},
                                                           {&holder.serenitePrice, &serenite}};
    // The map must have an entry for each price that gets this far, since a const QHash answers an
    // absent key with a null pointer. The extra-medal and engraving prices have already returned
    // above.
    labels[price]->compose([value, name = item.full_designation] { return name + " - " + amount(value, 0); });
}

Basket VelkUITrialCreateOffres::basket() const
{
    // The two booleans are positional, serenity before engraving; swapping them would still
    // compile.
    return {m_offer, serenite.isOn(), gravure.isOn(), wizard().nbreParticipants};
}

// Keeps the three medal toggles exclusive: choosing Custom turns customMedal on and the other two
// off. Choosing it again leaves it on, unlike the two options, which flip.
void VelkUITrialCreateOffres::choose(Offer offer)
{
    m_offer = offer;
    standardMedal.setOn(offer == Offer::Standard);
    customMedal.setOn(offer == Offer::Custom);
    creationMedal.setOn(offer == Offer::Creation);
}

void VelkUITrialCreateOffres::showDetail(Offer offer) const
{
    panelStandard.setShown(offer == Offer::Standard);
    panelCustom.setShown(offer == Offer::Custom);
    panelCreation.setShown(offer == Offer::Creation);
}

void VelkUITrialCreateOffres::onClickCatalogue()
{
    wizard().FromCreatePrivateTrial = false;
    browseCatalogue(previewFromOffers, sceneName());
}

void VelkUITrialCreateOffres::onClickCreationCustumMedal()
{
    openMedalDesigner(SceneNames::TRIAL_CREATE_ACCUEIL, sceneName());
}

void VelkUITrialCreateOffres::onClickMedalCreationExample()
{
    accepted(VelkTrialsAPIClient::Instance().GetTrophyByName(accessToken(),
                                                             VelkParameters::OfferExampleTrophyName))
        .then(this, previewExample, logFailure);
}

} // namespace velk
