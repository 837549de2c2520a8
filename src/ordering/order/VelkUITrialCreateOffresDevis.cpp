/*
 * Computes and shows the quote for the offers overlay's basket. A change of participants, a new
 * promotion code and the arrival of prices all lead to showDevis(), which rebuilds basket and
 * quote from the wizard's prices. Promotions live in those shared prices, so they are cleared
 * before another code is looked up. Listeners learn of a new result through quoteChanged.
 */
#include "ordering/order/VelkUITrialCreateOffresDevis.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "ordering/order/VelkUITrialCreateOffres.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateOffresDevis> scene("TrialCreateOffresDevis",
                                                            "ordering/order/QuotePage.qml");

void clearPromotions()
{
    auto& holder = wizard();
    // Goes over pointers so that the holder's own prices are reset. The designated initialiser
    // keeps priceHT and lets the other members fall back to their defaults, which drops both
    // reductions.
    for (ItemPrice* price : {&holder.standardPrice, &holder.customPrice, &holder.creationPrice,
                             &holder.serenitePrice, &holder.gravurePrice, &holder.supplPrice})
        *price = {.priceHT = price->priceHT};
}

void takePromotions(const VelkItemResponse& reply)
{
    for (const auto& [item, promo] : reply.data) {
        // Takes only the reductions from the reply and keeps the base price already held. Items
        // unknown to the holder are skipped.
        if (ItemPrice* price = wizard().priceOf(item.short_designation))
            *price = {price->priceHT, promo.percentage_reduction, promo.flat_reduction};
    }
}

} // namespace

void VelkUITrialCreateOffresDevis::start()
{
    // This overlay can open before the catalogue has answered; the connection redraws the quote
    // once the prices are in.
    if (const auto* offers = scenes().find<VelkUITrialCreateOffres>())
        connect(offers, &VelkUITrialCreateOffres::pricesArrived, this,
                &VelkUITrialCreateOffresDevis::showDevis);
    nbParticipants.setText(QString::number(wizard().nbreParticipants));
    // Drops reductions left in the wizard by an earlier visit and draws the first quote.
    onChangeCodePromo("");
}

void VelkUITrialCreateOffresDevis::onChangeNbreParticipants(const QString& text)
{
    bool readable = false;
    const int number = text.toInt(&readable);
    // Typing "12" prices 12 participants. For text that is no number, toInt gives 0, so the marker
    // shows and the quote is priced for 1.
    wizard().nbreParticipants = readable ? number : 1;
    incorrectNbre.setShown(number <= 0);
    showDevis();
}

void VelkUITrialCreateOffresDevis::onChangeCodePromo(const QString& text)
{
    // The reply handlers hang on this renewed object instead of on the screen, which gives each
    // lookup its own context. It is renewed before the empty test, so emptying the field does so
    // too.
    QObject* lookup = m_promotionLookup.renew();
    promotionUnchecked.hide();
    clearPromotions();
    // Shows the quote without reductions at once; it stands if the code is empty or refused.
    showDevis();
    if (text.isEmpty())
        return;
    // takePromotions only writes to the shared prices, so the quote is drawn again when the lookup
    // has ended.
    accepted(VelkTrialCreateAPIClient::Instance().GetItems(accessToken(), text))
        .then(lookup, takePromotions,
              [this](const Failure& error) {
                  log::info("VelkUITrialCreateOffresDevis | no promotion : " + error.message());
                  // A refusal is a code the back end does not know; any other failure checked nothing.
                  if (!error.as<Refusal>())
                      showFailure(promotionUnchecked, error);
              })
        .always(lookup, [this] { showDevis(); });
}

void VelkUITrialCreateOffresDevis::onContinue()
{
    if (ui::markFaults({{incorrectNbre, wizard().nbreParticipants > 0}}))
        scenes().add("TrialCreateOffresAdresse");
}

void VelkUITrialCreateOffresDevis::showDevis()
{
    const auto* offers = scenes().find<VelkUITrialCreateOffres>();
    // Without the offers screen there is no basket, and the previous quote stays.
    if (!offers)
        return;
    const auto& holder = wizard();
    m_basket = offers->basket();
    // The prices are positional: three medal offers, serenity, engraving, then extra medals.
    m_quote = quoteFor(m_basket, {holder.standardPrice, holder.customPrice, holder.creationPrice,
                                  holder.serenitePrice, holder.gravurePrice, holder.supplPrice});
    labelMedal.compose(m_quote.labelMedal);
    tarifMedal.compose(amountOf(m_quote.medals));
    labelMedalSuppl.compose(m_quote.labelMedalSuppl);
    tarifMedalSuppl.compose(amountOf(m_quote.extraMedals));
    tarifGravure.compose(amountOf(m_quote.engraving));
    tarifSerenite.compose(amountOf(m_quote.serenity));
    LabelRemise.setShown(m_quote.discount > 0);
    tarifRemise.compose([discount = m_quote.discount] { return "- " + amount(discount); });
    tarifTotal.compose(amountOf(m_quote.Total));
    // Emitted last, so listeners that read basket() and quote() get a matching pair.
    Q_EMIT quoteChanged();
}

} // namespace velk
