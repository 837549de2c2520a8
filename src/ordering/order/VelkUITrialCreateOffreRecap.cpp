/*
 * Sums up the quote, places the order and then offers three ways to go on. The amounts, the codes
 * and the customer are read from the quote and address screens, which must still be open for an
 * order to be sent. A successful order leaves its event in TrialOrdered, and every later step
 * depends on it: the event is either opened for editing, or deleted while a request goes out by
 * mail in its place. The loading circle marks a request under way and blocks a second order as
 * well as leaving.
 */
#include "ordering/order/VelkUITrialCreateOffreRecap.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "ordering/order/VelkUITrialCreateOffresAdresse.h"
#include "ordering/order/VelkUITrialCreateOffresDevis.h"
#include "platform/device/Browser.h"
#include "platform/device/Log.h"
#include "wizard/hub/HandOver.h"
#include "wizard/state/TrialDrafts.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateOffreRecap> scene(SceneNames::TRIAL_CREATE_OFFER_RECAP,
                                                           "ordering/order/OrderRecap.qml");

constexpr double depositShare = 0.3;

void logFailure(const Failure& error)
{
    log::error("VelkUITrialCreateOffreRecap | error : " + error.message());
}

/// The ordered event is filled in from scratch.
VelkTrialsData blanked(const VelkOrderResponseData& receipt)
{
    // Only the fields copied below survive from the stored trial; the rest keep the values of a
    // blank event. The id is taken from the order and not from the trial.
    const VelkTrialsData& stored = receipt.trial;
    VelkTrialsData event = drafts::blankEvent(false);
    event.id = receipt.order.trial_id;
    event.address_number = stored.address_number;
    event.address_street = stored.address_street;
    event.address_zip_code = stored.address_zip_code;
    event.image_id = stored.image_id;
    event.teams = stored.teams;
    event.user_trial = stored.user_trial;
    event.app_services = stored.app_services;
    event.automatic_distribution = stored.automatic_distribution;
    event.automatic_distribution_done = stored.automatic_distribution_done;
    event.result_distribution_date = stored.result_distribution_date;
    event.trial_automatic_label = stored.trial_automatic_label;
    event.is_result_editable = stored.is_result_editable;
    return event;
}

// Builds the plain text of the mail, one fact to a line with CRLF ends. The address lines are
// added only while the address screen is open.
QString requestText(const QString& eventId)
{
    const VelkUser& user = VelkUser::Instance();
    QStringList lines{"Utilisateur: " + user.nom + " " + user.prenom,
                      "email user:" + user.email + " / " + user.emailNotConfirmed,
                      "Téléphone user:" + user.phoneNumber, "id:" + QString::number(user.id),
                      "Demande de devis pour l'évènement id=" + eventId};
    if (const auto* address = scenes().find<VelkUITrialCreateOffresAdresse>()) {
        const VelkCustomer customer = address->customer();
        lines << "business_name =" + customer.business_name << "address_number =" + customer.address_number
              << "address_street_1 =" + customer.address_street_1
              << "address_street_2 =" + customer.address_street_2
              << "address_zip_code =" + customer.address_zip_code << "address_city =" + customer.address_city
              << "address_country =" + customer.address_country;
    }
    return lines.join("\r\n") + "\r\n";
}

} // namespace

void VelkUITrialCreateOffreRecap::start()
{
    const auto* devis = scenes().find<VelkUITrialCreateOffresDevis>();
    // Without the quote screen there is nothing to sum up, and the labels stay as they are.
    if (!devis)
        return;
    // A price or a promotion may still be on its way.
    connect(devis, &VelkUITrialCreateOffresDevis::quoteChanged, this,
            &VelkUITrialCreateOffreRecap::showQuote);
    // The signal tells only of later changes, so the first display needs a call of its own.
    showQuote();
}

void VelkUITrialCreateOffreRecap::showQuote()
{
    // The pointer is not tested here: start() has done so before the first call, and later calls
    // come from a signal of that very screen.
    const auto* devis = scenes().find<VelkUITrialCreateOffresDevis>();
    const Quote& quote = devis->quote();
    const Basket& basket = devis->basket();
    labelMedal.compose(quote.labelMedal);
    labelMedalSuppl.compose(quote.labelMedalSuppl);
    // The number is copied, because basket refers to data of another screen and the text may be
    // made again later.
    labelParticipants.compose(
        [participants = basket.participants] { return translate("SummaryParticipants", participants); });
    labelGravure.compose(translation(basket.engraving ? "SummaryEngravingWithResult" : "SummaryEngraving"));
    labelSerenite.compose(translation(basket.serenity ? "SummarySerenity" : "SummaryNoSerenity"));
    tarifTotal.compose(amountOf(quote.Total));
    // The deposit is a share of the total after discounts: a total of 200 gives 60.
    tarifAcompte.compose(amountOf(quote.Total * depositShare));
}

void VelkUITrialCreateOffreRecap::onValidCommand()
{
    const auto* devis = scenes().find<VelkUITrialCreateOffresDevis>();
    const auto* address = scenes().find<VelkUITrialCreateOffresAdresse>();
    // The conditions box is checked first, so that it gets marked when it is not ticked, even if
    // something else would stop the order too.
    if (!ui::markFaults({{incorrectGeneralConditions, cgVente.isOn()}}) || !devis || !address ||
        loadingCircle.shown())
        return;
    // The lines come from the same quote that the labels show, so what is ordered matches the
    // amounts on display.
    const VelkOrderBody order{true, address->customer(), devis->quote().items, devis->promotionCode(),
                              devis->distributorCode()};
    // From here until the answer, onValidCommand() and OnBack() do nothing. The circle is hidden
    // before the handlers run, so that a repeat offered after a failure is not refused.
    loadingCircle.show();
    accepted(VelkTrialCreateAPIClient::Instance().OrderPublicTrial(accessToken(), order))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [this](const VelkOrderResponse& reply) {
                // Kept for onContinue(), whose branches edit this event or ask for its deletion.
                TrialOrdered = blanked(reply.data);
                panelCommandeValidee.show();
            },
            [this](const Failure& error) {
                logFailure(error);
                reportFailure(error, this, "onValidCommand", [this] { onValidCommand(); });
                showRefusal(m_notOrdered, error);
            });
}

void VelkUITrialCreateOffreRecap::onContinue()
{
    // The digits are tested in order, so a choice holding both counts as 1. One with neither, an
    // empty one included, falls through to onReceiveDevisbyMail().
    if (Choice.contains('1'))
        editOrderedEvent();
    else if (Choice.contains('2'))
        onAskforContact();
    else
        onReceiveDevisbyMail();
}

void VelkUITrialCreateOffreRecap::editOrderedEvent() const
{
    // The event is made current, both in general and for the wizard, before the scene that edits
    // it is loaded.
    makeCurrentTrial(TrialOrdered);
    wizard().SetCurrentTrial(TrialOrdered);
    // This flag decides whether VelkUITrialUserMedals::retourEvenements() searches the user's own
    // events again before it returns to the list.
    wizard().FromDisplayOwnEvents = wizard().DisplayOwnTrials;
    scenes().load(SceneNames::TRIAL_CREATE);
}

// Gives up the order just made and sends a request by mail instead. It needs the id in
// TrialOrdered, so it may only follow a successful onValidCommand().
void VelkUITrialCreateOffreRecap::requestInstead(const QString& subject)
{
    loadingCircle.show();
    // Takes away the panel that confirmed the order, and the outcome of an earlier attempt, before
    // a new outcome is shown.
    hideBlocs();
    auto& client = VelkTrialCreateAPIClient::Instance();
    // The deletion runs beside the mail and nothing waits for it. A failure is only logged, so
    // what the user sees depends on the mail alone.
    accepted(client.DeleteTrial(accessToken(), TrialOrdered.id)).then(nullptr, {}, logFailure);
    const VelkUser& user = VelkUser::Instance();
    accepted(client.SendMailToAdmin(accessToken(),
                                    {subject + user.nom + " " + user.prenom, requestText(TrialOrdered.id)}))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this, [this](const VelkEmptyResponse&) { PanelDemandSended.show(); },
            [this](const Failure& error) { showFailure(PanelSendError, error); });
}

void VelkUITrialCreateOffreRecap::OnclickConditionsVentes()
{
    const QString& page = VelkParameters::SalesTermsUrl;
    // An empty setting falls back to the page /cgv under the web address from the start
    // parameters.
    service<Browser>().open(page.isEmpty() ? VelkParameters::Start().webUrl + "/cgv" : page);
}

void VelkUITrialCreateOffreRecap::hideBlocs()
{
    for (const ui::Object* popup : {&PanelSendError, &PanelDemandSended, &panelCommandeValidee})
        popup->hide();
}

void VelkUITrialCreateOffreRecap::OnBack()
{
    // Leaving now would hide an order that went through, and invite a second one.
    if (!loadingCircle.shown())
        unloadScene();
}

} // namespace velk
