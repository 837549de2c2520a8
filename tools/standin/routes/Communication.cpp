/*
 * Configures the automatic mails of a trial, sends test and template mails on request, and
 * launches events. The flags `send_mail_1` to `send_mail_4` on a trial record switch its mails.
 * launchEvent checks that the event is complete, collects the addresses of guests from the event
 * and its races, records the launch and then sends the invitations. Apart from mailStatus, the
 * handlers go through managedTrial and so need `trial_access`.
 */
#include "standin/model/Accounts.h"
#include "standin/model/Participants.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

#include <span>

namespace velk::standin {
namespace {

struct AutomaticMail {
    const char* key;
    const char* subject;
};

// The keys must match those picked in configureMails. The order matters too, since mailStatus
// drops the first entry for a private event.
constexpr AutomaticMail automaticMails[] = {{"send_mail_1", "Dans une semaine"},
                                            {"send_mail_2", "Dans trois jours"},
                                            {"send_mail_3", "C'est demain"},
                                            {"send_mail_4", "Vos résultats"}};

/// 0 when no mail is on, 2 when all are, else 1. A private event has no first mail.
Reply mailStatus(Call& call)
{
    const Json& event = trialOf(call);
    const Rows races = racesOf(call.db, event);
    // Collects which values occur. Both mean a mixture and give 1, true alone gives 2 and false
    // alone gives 0. A race with only `send_mail_2` on yields both values, hence 1.
    std::set<bool> states;
    // An event without races is judged by its own switches.
    for (const Json* race : races.empty() ? Rows{&event} : races) {
        // The flag converts to 0 or 1, the number of entries to skip.
        for (const AutomaticMail& mail : std::span(automaticMails).subspan(flag(event, "private_event")))
            states.insert(flag(*race, mail.key));
    }
    return ok(states.size() == 2 ? 1 : states.contains(true) ? 2 : 0);
}

Reply configureMails(Call& call)
{
    const Json switches = pick(call.body, "send_mail_1 send_mail_2 send_mail_3 send_mail_4");
    // The address is stored as `control_email`, though request and reply call it `email`.
    call.db.trials.update(managedTrial(call), with(switches, {{"control_email", text(call.body, "email")}}));
    return ok(with(switches, pick(call.body, "email")));
}

Reply sendTestMails(Call& call)
{
    const Json& trial = managedTrial(call);
    // Only mails switched on in this very record are tested; the switches of its races are not
    // looked at.
    for (const AutomaticMail& mail : automaticMails) {
        if (flag(trial, mail.key))
            sendMail(call.db, text(call.body, "email"), std::string("[Test] ") + mail.subject,
                     text(trial, "event_name"));
    }
    return ok();
}

Reply sendGuestTemplate(Call& call)
{
    // managedTrial runs while the arguments are evaluated, so a caller without the right is
    // refused before a mail goes out.
    sendMail(call.db, text(call.body, "send_to"), "Modèle de liste des inscrits",
             text(managedTrial(call), "event_name"));
    return ok();
}

Reply sendResultTemplate(Call& call)
{
    const Json& trial = managedTrial(call);
    if (text(trial, "trial_type_id").empty())
        throw Refusal{"TRIAL_TYPE_NOT_FOUND"};
    sendMail(call.db, text(call.body, "send_to"), "Modèle de saisie des résultats",
             text(trial, "event_name"));
    return ok();
}

/// Complete enough to launch: a name, and a result type for each race.
bool isComplete(const Database& db, const Json& event)
{
    const Rows races = racesOf(db, event);
    // A single race without a type makes the event incomplete. An event without races needs a type
    // of its own.
    return !text(event, "event_name").empty() &&
           std::ranges::none_of(races.empty() ? Rows{&event} : races,
                                [](const Json* race) { return text(*race, "trial_type_id").empty(); });
}

Reply launchEvent(Call& call)
{
    Database& db = call.db;
    const Json& event = managedTrial(call);
    // Checked even when the body does not ask for a launch, so a trial run reports an incomplete
    // event as well.
    if (!isComplete(db, event))
        throw Refusal{"TRIAL_INCOMPLETE"};

    // A set, so that a guest of several races gets one invitation. It stays empty unless
    // `send_mails` is on.
    std::set<std::string> addresses;
    for (const Json* part : familyOf(db, event)) {
        for (const Json* guest : guestsOf(db, *part)) {
            if (flag(call.body, "send_mails") && !text(*guest, "email").empty())
                addresses.insert(text(*guest, "email"));
        }
    }
    // Without `launch` nothing is recorded or sent, and the reply still gives the number of
    // addresses collected. An event that is already launched is not launched again, and its guests
    // get no second mail from here.
    if (flag(call.body, "launch") && !isLaunched(db, event)) {
        launch(db, event, call.user);
        for (const std::string& address : addresses)
            sendMail(db, address, "Invitation : " + text(event, "event_name"),
                     "Code de l'événement : " + text(event, "code"));
    }
    return ok({{"trial", trialView(call, event)}, {"mails_sent_count", addresses.size()}});
}

} // namespace

Routes communicationRoutes()
{
    return {
        {"GET /trials/communication/config/{}/status", mailStatus},
        {"POST /trials/communication/config/{}", configureMails, JsonBody},
        {"POST /trials/communication/templates/{}", sendTestMails, JsonBody},
        {"POST /trials/preusers/file/template/{}", sendGuestTemplate, JsonBody},
        {"POST /trials/results/file/template/{}", sendResultTemplate, JsonBody},
        {"POST /trials/launch/{}", launchEvent, JsonBody},
    };
}

} // namespace velk::standin
