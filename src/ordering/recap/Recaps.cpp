/*
 * Composes the two recaps: the public one with a section per trial, a sponsor and the visibility,
 * the private one with its single trial folded into the general section. Small builders turn a
 * record into groups of lines; each SetupDisplay joins them, adds the sections in display order,
 * and starts or queues the reads. Lines whose content comes later are added as placeholders, and a
 * read finds its line by name, so both sides must use the same one. The organisers are read
 * outside the queue, since their line carries no mark to count.
 */
#include "ordering/recap/Recaps.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/trials/VelkTrialHelper.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

using namespace RecapHelper;
using enum RecapPanel::Need;
using Panels = QList<RecapPanel>;

const SceneRegistration<VelkUITrialCreateRecap> publicScene(SceneNames::TRIAL_CREATE_RECAP,
                                                            "ordering/recap/Recap.qml");
const SceneRegistration<VelkUITrialCreatePrivateRecap> privateScene(SceneNames::TRIAL_CREATE_PRIVATE_RECAP,
                                                                    "ordering/recap/Recap.qml");

RecapPanel field(const VelkTrialsData& trial, const QString& name, RecapPanel::Need need)
{
    // The lambda holds its own copy of the record, as the text is asked again after a change of
    // language, when the caller's reference may be gone.
    return DisplayContent(
        name, [trial, name] { return GetContentToDisplay(trial, name); }, need);
}

/// A setting told by one of several fixed texts, whose name is also its key.
RecapPanel statement(const QString& name)
{
    // There is no label and no mark; the name alone picks the words, so "TxtNoNumeroSaisie" reads
    // the key "RecapTxtNoNumeroSaisie".
    return {.name = name, .text = translation("Recap" + name)};
}

RecapPanel picture(const QString& name)
{
    // No mark is set, so a picture that was never chosen is not counted; the line opens all the
    // same.
    return {.name = name, .text = translation("Recap" + name), .alwaysOpens = true, .glyph = "add_a_photo"};
}

RecapPanel moment(const QString& name, const QString& stored)
{
    return DisplayContent(
        name,
        [stored] {
            // An empty date must return before the space and the time are added, or the text would
            // never be empty and the Optional mark never set.
            const QString date = VelkUIHelp::GetShownDate(stored);
            return date.isEmpty() ? date : date + " " + VelkUIHelp::GetTime(stored);
        },
        Optional);
}

RecapPanel audience(const QString& name, const QString& labelKey, int status)
{
    // The status goes into the name as well: 2 turns "PanelTxtVisibiliteListe" into
    // "PanelTxtVisibiliteListe2" and names everybody, while 1 adds nothing and names the
    // participants. Any other value, 0 included, falls to "3" and the organisers.
    const QString suffix = status == 1 ? "" : status == 2 ? "2" : "3";
    const char* who = status == 1   ? "VisibilityParticipants"
                      : status == 2 ? "VisibilityEverybody"
                                    : "VisibilityOrganisers";
    return {name + suffix, translation(labelKey), translation(who)};
}

Panels generalities(const VelkTrialsData& event)
{
    // One stored moment fills two lines of different weight: an empty day is an error, an empty
    // time only a warning.
    return {picture("PanelTrialPicture"),
            field(event, "PanelEventName", Required),
            field(event, "PanelDescription", Optional),
            field(event, "PanelAddress", Optional),
            DisplayContent(
                "PanelDate", [date = event.date] { return VelkUIHelp::GetShownDate(date); }, Required),
            DisplayContent(
                "PanelTime", [date = event.date] { return VelkUIHelp::GetTime(date); }, Optional)};
}

Panels designation(const VelkTrialsData& trial)
{
    return {field(trial, "PanelTrialType", Required), field(trial, "PanelResultType", Optional),
            field(trial, "PanelResultFormat", Optional), field(trial, "PanelVictoryCondition", Optional)};
}

Panels registration(const VelkTrialsData& trial)
{
    Panels panels{statement(trial.use_bib_number ? "TxtNumeroSaisie" : "TxtNoNumeroSaisie")};
    // The line is added only when there is a label to show, so a request without one leaves no
    // line and no mark.
    if (trial.info_1_requested && !trial.info_1_label.isEmpty())
        panels << DisplayContent("TxtinfoComplementaire1", trial.info_1_label);
    return panels << moment("PanelDateEvent", trial.date) << moment("PanelOuvertureEvent", trial.opening_date)
                  << moment("PanelClosingDate", trial.closing_date);
}

Panels teams(const VelkTrialsData& trial)
{
    return {DisplayTeamCountContent(int(trial.teams.size())),
            statement(trial.team_requested ? "TxtDemanderSelection" : "TxtNepasDemanderSelection"),
            DisplayContent("PanelParticipationForm", trial.team_label, Optional)};
}

Panels invitations(const VelkTrialsData& trial)
{
    // With `false`, an address that is filled in is shown as it stands, without a check. The
    // private recap has it checked afterwards through checkSender().
    return {DisplaySenderEmail(trial.control_email, false),
            {.name = "PanelMailInvitation", .text = [trial] { return GetEmailInvitationsConfigText(trial); }},
            {.name = "PanelMailResultat", .text = [trial] { return GetEmailResultsConfigText(trial); }},
            RecapLines::awaited("PanelInvitesCount")};
}

Panels visibility(const VelkTrialsData& event)
{
    return {statement(event.is_public ? "PanelTxtVisibilite" : "PanelTxtNoVisibilite"),
            statement(event.limited_registration ? "PanelTxtRestreinte" : "PanelTxtNoRestreinte"),
            audience("PanelTxtVisibiliteListe", "RecapWhoSeesParticipants", event.participants_list_status),
            audience("PanelTxtVisibiliteTrophies", "RecapWhoSeesTrophies", event.trophies_list_status),
            audience("PanelTxtVisibiliteResult", "RecapWhoSeesResults", event.results_status),
            field(event, "PanelCode", Optional),
            field(event, "PanelCG", Optional)};
}

RecapPanel organisersLine(Words text = {})
{
    // Made without `need`, so an empty line does not count as missing; `alwaysOpens` keeps it open
    // to taps anyway.
    RecapPanel panel = DisplayContent("PanelOrganizers", std::move(text));
    panel.alwaysOpens = true;
    return panel;
}

} // namespace

void VelkUITrialCreateRecap::SetupDisplay(const VelkTrialsData& event)
{
    RecapLines* general = addSection("PanelInfosGenerales", translation("RecapGeneral"),
                                     generalities(event) << organisersLine());
    loadPicture(general, "PanelTrialPicture", event.id);
    GetThenDisplayTrialOrganizers(general, event.id, "RecapNoOrganiser");
    DisplayTrials(event);
    // Sections are numbered as they are added, so the trials push these two down: three child
    // trials take 2 to 4, the sponsor becomes 5 and the visibility 6.
    RecapLines* sponsor =
        addSection("Sponsor", translation("RecapSponsorSection"),
                   {picture("PanelSponsorPicture"), field(event, "PanelSponsorName", Optional),
                    field(event, "PanelSponsorSite", Optional)});
    loadPicture(sponsor, "PanelSponsorPicture", event.sponsor.id);
    addSection("Visibilite", translation("RecapVisibilitySection"), visibility(event));
}

void VelkUITrialCreateRecap::DisplayTrials(VelkTrialsData event)
{
    // Below two children the event is its own trial. It gets order 1, set on the by-value copy so
    // that the wizard's record stays as it is, and `theEvent` instead of a child's position.
    if (event.children_trials_count < 2) {
        event.order = 1;
        return DisplayTrial(event, event.name, VelkTrialCreateManager::theEvent);
    }
    QList<VelkTrialsData> trials;
    for (const TrialPtr& trial : std::as_const(wizard().ChildsTrial))
        trials << *trial;
    // `childNum` is the position in `ChildsTrial`, which a later tap hands to wizard().record().
    for (int childNum = 0; childNum < trials.size(); ++childNum)
        DisplayTrial(trials[childNum], VelkUIHelp::GetSubtrialNameToDisplay(trials[childNum], trials),
                     childNum);
}

void VelkUITrialCreateRecap::DisplayTrial(const VelkTrialsData& trial, const QString& name, int childNum)
{
    Panels panels = designation(trial) + registration(trial);
    panels << statement(trial.use_teams ? "TxtEpreuveEquipe" : "TxtEpreuvePasEquipe");
    if (trial.use_teams)
        panels << teams(trial);
    panels << organisersLine() << invitations(trial) << RecapLines::awaited("PanelNbreInvite")
           << RecapLines::awaited(medalsPlace);
    RecapLines* lines = addSection(
        QString::number(trial.order), [name] { return translate("RecapTrialSection", name); }, panels,
        childNum);
    // These calls replace, by name, lines that were put into `panels` above: the organisers, both
    // counts and the medals. The section must exist first, as its model is what they write to.
    GetThenDisplayTrialOrganizers(lines, trial.id, "RecapNoTrialOrganiser");
    GetInvitesNumber(lines, trial.id);
    GetParticipantsNumber(lines, "PanelNbreInvite", trial.id);
    GetTrialTrophies(lines, trial.id);
}

void VelkUITrialCreateRecap::GetThenDisplayTrialOrganizers(RecapLines* lines, const QString& trialId,
                                                           const QString& nobodyKey)
{
    if (trialId.isEmpty())
        return;
    const auto show = [lines, nobodyKey](const VelkUserTrialResponse& reply) {
        QList<VelkUserTrial> others;
        // The signed-in user is left out, so an event with only that user's rights shows the
        // `nobodyKey` text.
        std::ranges::copy_if(reply.data, std::back_inserter(others), [](const VelkUserTrial& rights) {
            return rights.user_id != VelkUser::Instance().userId;
        });
        lines->replace("PanelOrganizers",
                       {organisersLine(others.isEmpty() ? translation(nobodyKey) : [others] {
                           // The rights are translated texts, so the list itself is kept and
                           // worded again on each call, one organiser per line.
                           QStringList texts;
                           for (const VelkUserTrial& rights : others)
                               texts << rights.user.first_name + " " + rights.user.last_name + ", " +
                                            GetOrganizerRightsText(rights);
                           return texts.join('\n');
                       })});
    };
    accepted(VelkTrialCreateAPIClient::Instance().GetOrganizers(accessToken(), trialId))
        .then(this, show, [lines](const Failure& error) {
            log::error("VelkUITrialCreateRecap | error : " + error.message());
            // An empty line would pass for an event without other organisers.
            lines->replace("PanelOrganizers",
                           {organisersLine(byCause(error, "RecapOrganisersLost", "RecapOrganisersNotRead"))});
        });
}

void VelkUITrialCreatePrivateRecap::SetupDisplay(const VelkTrialsData& event)
{
    Panels general = generalities(event);
    general << field(event, "PanelTrialName", Required) << designation(event)
            << field(event, "PanelCode", Required);
    // Teams get a section of their own below; without them this one statement stands here. The
    // recap thus has four sections or three.
    if (!event.use_teams)
        general << statement("TxtEpreuvePasEquipe");
    loadPicture(addSection("PanelInfosGenerales", translation("RecapGeneral"), general), "PanelTrialPicture",
                event.id);
    if (event.use_teams)
        addSection("PanelEquipes", translation("TrialTeams"), teams(event));

    RecapLines* guests =
        addSection("Invitations", translation("RecapInvitationsSection"), invitations(event));
    // The queued reads run in the order of these calls: sender, guests, participants, medals. Each
    // has its line in a section that is already added.
    checkSender(guests, event.control_email);
    GetInvitesNumber(guests, event.id);
    RecapLines* participants =
        addSection("PanelParticipants", translation("RecapParticipantsSection"),
                   {RecapLines::awaited("PanelParticipantsCount"), RecapLines::awaited(medalsPlace)});
    GetParticipantsNumber(participants, "PanelParticipantsCount", event.id);
    GetTrialTrophies(participants, event.id);
}

} // namespace velk
