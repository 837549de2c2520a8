/*
 * Builds the trial records that the wizard edits and turns a record into the request body for the
 * back end. Apart from the clock read in blankEvent, the results depend on the arguments alone.
 * Copying and folding share one helper, which separates the fields that belong to a single record
 * from those that may pass to another. A field added to the record has to be sorted there, and
 * listed in getTrialBody if it is to be sent.
 */
#include "wizard/state/TrialDrafts.h"

#include "platform/device/Clock.h"
#include "platform/service/Service.h"
#include "wizard/state/TrialDates.h"

namespace velk::drafts {
namespace {

constexpr auto defaultCategoryId = "6e0985bf-56e8-4b49-a7c1-35097edaf963";
constexpr int visibleToEverybody = 2;

/// A record with the settings of `settings`, and with what only one record can have taken from `identity`.
VelkTrialsData withIdentity(VelkTrialsData settings, const VelkTrialsData& identity)
{
    // A field not assigned here follows `settings`. If the id were left out, a copied trial would
    // keep the id of its source, and saving the copy would update that source instead of creating
    // a trial.
    settings.id = identity.id;
    settings.code = identity.code;
    settings.image_id = identity.image_id;
    settings.address_number = identity.address_number;
    settings.address_street = identity.address_street;
    settings.address_zip_code = identity.address_zip_code;
    settings.parent_trial_id = identity.parent_trial_id;
    settings.children_trials_count = identity.children_trials_count;
    settings.teams = identity.teams;
    settings.user_trial = identity.user_trial;
    settings.launched_trial = identity.launched_trial;
    // With no category id, getTrialBody sends the default one. copyOfTrial sets its own order
    // afterwards, while a folded event stays at 0.
    settings.category = {};
    settings.order = 0;
    return settings;
}

} // namespace

VelkTrialsData blankEvent(bool privateEvent)
{
    VelkTrialsData event;
    // One reading of the clock serves all three dates, so they are equal to the millisecond.
    event.date = event.opening_date = event.closing_date = storedDate(service<Clock>().nowUtc());
    event.participants_list_status = event.trophies_list_status = event.results_status = visibleToEverybody;
    event.send_mail_1 = event.send_mail_2 = event.send_mail_3 = event.send_mail_4 = true;
    event.private_event = privateEvent;
    return event;
}

VelkTrialsData blankTrial(const VelkTrialsData& event, int order)
{
    // Starting from a blank event gives the trial the present moment as its dates, not the
    // event's.
    VelkTrialsData trial = blankEvent(false);
    trial.name = QString("<Nouvelle épreuve %1>").arg(order);
    trial.order = order;
    trial.parent_trial_id = event.id;
    trial.description = event.description;
    trial.event_name = event.event_name;
    trial.city = event.city;
    trial.country = event.country;
    trial.sponsor = event.sponsor;
    trial.trial_type = event.trial_type;
    trial.terms_and_conditions_url = event.terms_and_conditions_url;
    trial.gps_long = event.gps_long;
    trial.gps_lat = event.gps_lat;
    return trial;
}

VelkTrialsData copyOfTrial(const VelkTrialsData& source, const VelkTrialsData& event, const QString& name,
                           int order)
{
    // The identity names nothing but the parent, which clears the source's id, code, image, street
    // address and teams.
    VelkTrialsData trial = withIdentity(source, {.parent_trial_id = event.id});
    trial.name = name;
    trial.order = order;
    for (const VelkTeam& team : source.teams) {
        // Either text is enough: a team with number "7" and no name is copied, a wholly blank one
        // is dropped. The nil id makes the copy a new team, so the source keeps its own.
        if (!team.team_name.isEmpty() || !team.team_number.isEmpty())
            trial.teams.append({.id = nilId, .team_number = team.team_number, .team_name = team.team_name});
    }
    return trial;
}

void foldInto(VelkTrialsData& event, const VelkTrialsData& trial)
{
    // When `event` is an EditedTrial, only its VelkTrialsData part is assigned, so its save
    // counter and pending creation survive.
    event = withIdentity(trial, event);
}

VelkTrialCreateItem getTrialBody(const VelkTrialsData& trial)
{
    // The body has neither id nor teams: update() passes the id beside it, and teams travel
    // through storeTeams().
    return {
        .name = trial.name,
        .description = trial.description,
        .date = trial.date,
        .opening_date = trial.opening_date,
        .closing_date = trial.closing_date,
        .event_name = trial.event_name.isEmpty() ? "<Nouvel Evènement>" : trial.event_name,
        .address_number = trial.address_number,
        .address_street = trial.address_street,
        .address_zip_code = trial.address_zip_code,
        .city = trial.city,
        .country = trial.country,
        .sponsor_id = trial.sponsor.id,
        .trial_type_id = trial.trial_type.id,
        .category_id = trial.category.id.isEmpty() ? defaultCategoryId : trial.category.id,
        .subname = trial.subname,
        .order = trial.order,
        .terms_and_conditions_url = trial.terms_and_conditions_url,
        .code = trial.code,
        .use_bib_number = trial.use_bib_number,
        .bib_number_requested = trial.bib_number_requested,
        .info_1_useful = trial.info_1_useful,
        .info_1_label = trial.info_1_label,
        .info_1_requested = trial.info_1_requested,
        .info_2_useful = trial.info_2_useful,
        .info_2_label = trial.info_2_label,
        .info_2_requested = trial.info_2_requested,
        .parent_trial_id = trial.parent_trial_id,
        .participants_list_status = trial.participants_list_status,
        .trophies_list_status = trial.trophies_list_status,
        .results_status = trial.results_status,
        .gps_long = trial.gps_long,
        .gps_lat = trial.gps_lat,
        .participating = trial.participating,
        .children_trials_count = trial.children_trials_count,
        .is_public = trial.is_public,
        .limited_registration = trial.limited_registration,
        .team_requested = trial.team_requested,
        .use_teams = trial.use_teams,
        .team_label = trial.team_label,
        .bib_label = trial.bib_label,
        .control_email = trial.control_email,
        .send_mail_1 = trial.send_mail_1,
        .send_mail_2 = trial.send_mail_2,
        .send_mail_3 = trial.send_mail_3,
        .send_mail_4 = trial.send_mail_4,
        .private_event = trial.private_event,
        .automatic_distribution = trial.automatic_distribution,
        .automatic_distribution_done = trial.automatic_distribution_done,
        .result_distribution_date = trial.result_distribution_date,
        .trial_automatic_label = trial.trial_automatic_label,
        .is_result_editable = trial.is_result_editable,
    };
}

} // namespace velk::drafts
