/*
 * Turns the records of an event or trial into the texts of recap lines, and maps a line back to
 * the scene that edits it. A panel name is the key to both halves: it picks the content, the
 * label's translation and the scene. The DisplayContent functions ask a text once, and an empty
 * answer puts the mark `need` on the line. The texts themselves stay functions, which lets a line
 * be worded again in another language.
 */
#include "ordering/recap/RecapHelper.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "trophy/state/TrialHelper.h"

#include <QUuid>

namespace velk::RecapHelper {
namespace {

/// "a, b et c."
QString enumerated(QStringList parts)
{
    // `parts` must not be empty, since takeLast needs an element; both callers test this first. A
    // single part gets only the full stop.
    const QString last = parts.takeLast();
    return (parts.isEmpty() ? last : parts.join(", ") + " " + translate("RecapAnd") + " " + last) + ".";
}

/// The translations of the keys whose condition holds.
QStringList those(std::initializer_list<std::pair<bool, const char*>> candidates)
{
    QStringList kept;
    for (const auto& [holds, key] : candidates) {
        if (holds)
            kept << translate(key);
    }
    return kept;
}

Words countText(int count, const char* key)
{
    // No words at all for zero or a negative count: said() then yields an empty text, and
    // DisplayContent marks the line instead of showing a zero.
    if (count < 1)
        return {};
    return [count, key] { return translate(key, count); };
}

} // namespace

QString GetContentToDisplay(const VelkTrialsData& trial, const QString& panel)
{
    const TrialTypeItem& type = trial.trial_type;
    if (panel == "PanelResultFormat")
        return TrialHelper::ToDisplayableFormat(&type, true);
    if (panel == "PanelResultType")
        return type.result_assignment_mode.isEmpty() ? QString() : translate(type.result_assignment_mode);
    // `highest_score_wins` has a value even when no type is chosen, so an empty id has to give an
    // empty text first; otherwise a trial without a type would show a rule.
    if (panel == "PanelVictoryCondition")
        return type.id.isEmpty()
                   ? ""
                   : translate(type.highest_score_wins ? "RecapHighestWins" : "RecapLowestWins");
    const QHash<QString, QString> contents{
        {"PanelEventName", trial.event_name},
        {"PanelDescription", trial.description},
        {"PanelAddress", GetAddress(trial)},
        {"PanelTrialName", trial.name},
        {"PanelTrialType", type.name},
        {"PanelPrefix", type.prefix},
        {"PanelSuffix", type.suffix},
        {"PanelCategory", trial.category.name},
        {"PanelSponsorName", trial.sponsor.name},
        {"PanelSponsorSite", trial.sponsor.url},
        {"PanelCode", trial.code},
        {"PanelCG", trial.terms_and_conditions_url},
    };
    return contents.value(panel);
}

QString GetAddress(const VelkTrialsData& trial)
{
    // Only the parts that are filled in, so that a city alone reads without stray commas.
    const auto joined = [](QStringList parts, const QString& separator) {
        // Trimming comes before the removal, so a part made of blanks drops out too. Number 12,
        // street "Main", no zip code, city "Lyon" and no country give "12 Main, Lyon".
        for (QString& part : parts)
            part = part.trimmed();
        parts.removeAll("");
        return parts.join(separator);
    };
    return joined({joined({trial.address_number, trial.address_street}, " "),
                   joined({trial.address_zip_code, trial.city}, " "), trial.country},
                  ", ");
}

QString GetEmailInvitationsConfigText(const VelkTrialsData& trial)
{
    const bool isPrivate = trial.private_event;
    QStringList days;
    // The seven-day mail counts for public events only. A private event with the first two flags
    // set lists three days alone, and one with just the first reads as having no invitations.
    for (const auto& [sent, before] :
         {std::pair{trial.send_mail_1 && !isPrivate, 7}, {trial.send_mail_2, 3}, {trial.send_mail_3, 1}}) {
        if (sent)
            days << translate("RecapDaysBefore", QString::number(before));
    }
    if (days.isEmpty())
        return translate(isPrivate ? "RecapNoInvitesPrivate" : "RecapNoInvitesPublic");
    return translate(isPrivate ? "RecapInvitesPrivate" : "RecapInvitesPublic", enumerated(days));
}

QString GetEmailResultsConfigText(const VelkTrialsData& trial)
{
    return translate(trial.send_mail_4 ? "RecapResultsMails" : "RecapNoResultsMails");
}

QString GetOrganizerRightsText(const VelkUserTrial& organiser)
{
    const QStringList rights = those({{organiser.grant_trial_access_permitted, "RecapRightEdit"},
                                      {organiser.add_pro_users_permitted, "RecapRightOrganisers"},
                                      {organiser.add_users_permitted, "RecapRightParticipants"},
                                      {organiser.add_trophies_permitted, "RecapRightTrophies"},
                                      {organiser.input_results_permitted, "RecapRightResults"}});
    return translate("RecapRights") + (rights.isEmpty() ? QString() : " " + enumerated(rights));
}

QString GetRankText(int lower, int upper)
{
    // Equality is tested before the open end, because 0 to 0 means everybody and would otherwise
    // read as "from place 0". So 3 to 3 is one place, and 4 to 0 is place 4 and beyond.
    if (lower == upper)
        return lower == 0 ? translate("RecapMedalEverybody") : translate("RecapMedalPlace", placeText(lower));
    if (upper == 0)
        return translate("RecapMedalFrom", placeText(lower));
    return translate("RecapMedalBetween", placeText(lower), placeText(upper));
}

bool IsThereTrophyForEveryone(const QList<VelkTrialTrophy>& medals)
{
    // Every place from `covered` on has a medal.
    int covered = std::numeric_limits<int>::max();
    // Each pass lets a range that touches the covered part extend it downwards, until a pass adds
    // nothing, so the order of the medals does not matter. For 1-1, 2-3 and 4-0, `covered` goes to
    // 4, then 2, then 1. With 2-2 instead of 2-3 it stays at 4, as place 3 is open.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const VelkTrialTrophy& medal : medals) {
            const int lower = int(medal.lower_bound);
            const int upper = int(medal.upper_bound);
            if (lower < covered && (upper == 0 || upper >= covered - 1)) {
                covered = lower;
                grew = true;
            }
        }
    }
    // A lower bound of 0 also reaches the first place. An empty list leaves `covered` at its start
    // value and gives false.
    return covered < 2;
}

QString GetSceneToOpen(const QString& panel, bool privateEvent)
{
    using Scene = SceneNames;
    const char* privateForm = Scene::TRIAL_CREATE_PRIVATE_EPREUVE;
    const std::pair<QStringList, const char*> editors[]{
        {{"PanelEventName", "PanelDescription", "PanelTrialName", "PanelTrialType", "PanelResultFormat",
          "PanelVictoryCondition", "PanelResultType"},
         privateEvent ? privateForm : Scene::TRIAL_CREATE_EPREUVE},
        {{"PanelCode"}, privateEvent ? privateForm : Scene::TRIAL_CREATE_VISIBILITE},
        {{"PanelAddress"}, Scene::TRIAL_CREATE_ADDRESS},
        {{"PanelTeamCount", "PanelParticipationForm"}, Scene::TRIAL_CREATE_TEAM},
        {{"PanelInvitesCount"}, Scene::TRIAL_CREATE_INVITES},
        {{"PanelSenderEmail"}, Scene::TRIAL_CREATE_COMMUNICATION},
        {{"PanelNoTrophy", "PanelIncompleteTrophy"}, Scene::TRIAL_MEDAL_ATTRIBUTION},
        {{"PanelClosingDate"}, Scene::TRIAL_CREATE_DATES},
        {{"PanelSponsorName", "PanelSponsorSite"}, Scene::TRIAL_CREATE_SPONSOR},
        {{"PanelTrialPicture"}, Scene::TRIAL_PICTURE_CHOOSE},
        {{"PanelSponsorPicture"}, Scene::SPONSOR_PICTURE_CHOOSE},
        {{"PanelCG"}, Scene::TRIAL_CREATE_CG},
        {{"PanelOrganizers"}, Scene::TRIAL_CREATE_ORGA},
    };
    for (const auto& [panels, scene] : editors) {
        if (panels.contains(panel))
            return scene;
    }
    // Medal lines carry the medal's id as their name, so a name that parses as a UUID opens the
    // preview. Other unlisted names give an empty scene.
    return QUuid::fromString(panel).isNull() ? "" : Scene::TROPHY_PREVIEW;
}

QString said(const Words& words)
{
    return words ? words() : QString();
}

Words asIs(const QString& text)
{
    return [text] { return text; };
}

RecapPanel DisplayContent(const QString& name, Words text, RecapPanel::Need need)
{
    // The mark is settled here, before `text` is moved away, and is not worked out again when the
    // words are asked later.
    const bool empty = said(text).isEmpty();
    return {name, translation("Recap" + name), std::move(text), empty ? need : RecapPanel::Free};
}

RecapPanel DisplayContent(const QString& name, const QString& text, RecapPanel::Need need)
{
    return DisplayContent(name, asIs(text), need);
}

RecapPanel DisplayTeamCountContent(int count)
{
    return DisplayContent("PanelTeamCount", countText(count, "RecapTeams"), RecapPanel::Required);
}

RecapPanel DisplayInvitesNumber(int count, bool privateEvent)
{
    return DisplayContent("PanelInvitesCount",
                          countText(count, privateEvent ? "RecapGuests" : "RecapRegistrants"),
                          RecapPanel::Optional);
}

QString participantsText(int count)
{
    return translate("RecapRegisteredPeople", count);
}

RecapPanel DisplaySenderEmail(const QString& email, bool notFound)
{
    const bool usable = !email.isEmpty() && !notFound;
    RecapPanel panel = DisplayContent(
        "PanelSenderEmail", usable ? Words([email] { return translate("RecapSender", email); }) : Words(),
        RecapPanel::Required);
    // Only the text changes: the line was made without words, so it keeps its Required mark and
    // still counts as an error.
    if (notFound)
        panel.text = translation("RecapUnknownEmail");
    return panel;
}

} // namespace velk::RecapHelper
