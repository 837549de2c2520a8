/*
 * Drives the screen that lists the people invited to a trial and lets an organiser search, add and
 * delete them. start() asks the trial choice for a trial, GetPreUser() reads its people, and
 * showPeople() turns the reply into sorted rows of the list model. The reads and the registration
 * form use trialToShow, so start() must have filled it first. A deletion that succeeds takes its
 * row out in place, whereas a confirmed addition loads the scene again and so reads the whole list
 * anew.
 */
#include "wizard/guests/VelkUITrialCreateInvitations.h"

#include "account/state/RegistrationForm.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"

#include <QCollator>

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateInvitations> scene(VelkParameters::TRIAL_CREATE_INVITES,
                                                            "wizard/guests/TrialCreateInvitations.qml");

// Chooses between the person's own info1 and the name of their team, which is used when the trial
// asks for teams and has some. With teams "7" (Red) and "9" (Blue), team number "9" gives Blue and
// "12" gives an empty text.
QString infoOf(const VelkPreUsersResponseData& person, const VelkTrialsData& trial)
{
    if (!trial.team_requested || trial.teams.isEmpty())
        return person.info1;
    const auto team = std::ranges::find(trial.teams, person.team_number, &VelkTeam::team_number);
    // The end iterator is tested first because it must not be dereferenced. An empty team number
    // gives an empty text even if some team in the list has an empty number too.
    return team == trial.teams.end() || person.team_number.isEmpty() ? "" : team->team_name;
}

// The last name comes first in `name`, and showPeople() sorts on that field, so the list runs by
// last name and then by first name.
PreUserPanel rowOf(const VelkPreUsersResponseData& person, const VelkTrialsData& trial)
{
    return {.id = person.id,
            .name = person.last_name + " " + person.first_name,
            .number = bibText(person.bib_number),
            .email = person.email,
            .info = infoOf(person, trial)};
}

} // namespace

VelkUITrialCreateInvitations::VelkUITrialCreateInvitations()
    : Screen(VelkParameters::CREATE_TRIAL_INVITES_MANAGER), iPreUserList{{"guestId", &PreUserPanel::id},
                                                                         {"name", &PreUserPanel::name},
                                                                         {"number", &PreUserPanel::number},
                                                                         {"email", &PreUserPanel::email},
                                                                         {"info", &PreUserPanel::info}}
{
}

void VelkUITrialCreateInvitations::start()
{
    scrollContent.setModel(&iPreUserList);
    if (!privateFlow())
        useRegistrantWording();
    trialToShow = m_choice.open();
    // Nothing below may run without a trial, since both the import and GetPreUser() dereference
    // trialToShow.
    if (!trialToShow) {
        // The choice has reported it; reading again opens the scene anew.
        if (m_choice.unread())
            m_read.fail([scene = sceneName()] { scenes().load(scene); });
        return;
    }
    // AddUserPermitted depends on trialToShow, so the signal must follow the assignment; a binding
    // evaluated earlier has seen false.
    Q_EMIT trialChanged();
    // The second argument is true only if the wizard is not displaying private events and this is
    // not the reload made by onConfirmSaveOk(), which sets invitationReshow.
    m_import.setTrial(trialToShow->id, !wizard().DisplayPrivateEvents && !wizard().invitationReshow);
    GetPreUser();
}

// Called by start() for an event outside the private flow. The private flow keeps the texts the
// scene came with, so the import panel has to be switched together with the labels here.
void VelkUITrialCreateInvitations::useRegistrantWording()
{
    TxtTitre.compose(translation("RegistrantsList"));
    TxtButton.compose(translation("RegistrantAdd"));
    TxtAstuce.compose(translation("RegistrantsTip"));
    m_import.useRegistrantWording();
}

void VelkUITrialCreateInvitations::OnChildSelect(int dropdownIndex)
{
    if (!TrialChoice::isShown(dropdownIndex))
        m_choice.switchTo(dropdownIndex);
}

// The failure branch passes this same method as the retry, so another try starts the read state
// and the loading sign again before it sends the request.
void VelkUITrialCreateInvitations::GetPreUser()
{
    m_read.start();
    m_reading.show();
    accepted(VelkTrialCreateAPIClient::Instance().GetPreUsers(accessToken(), trialToShow->id))
        .always(this, [this] { m_reading.hide(); })
        .then(
            this,
            [this](const VelkPreUsersResponse& reply) {
                m_read.succeed();
                showPeople(reply.data);
            },
            [this](const Failure& error) {
                m_read.fail(error, [this] { GetPreUser(); },
                            {.origin = this, .operation = "SearchPreUser", .popup = &m_notRead});
            });
}

// Keeps the first entry for each id: a reply with ids a, b, a gives two rows. An empty id counts
// like any other, so of several people without an id only the first gets a row.
void VelkUITrialCreateInvitations::showPeople(const QList<VelkPreUsersResponseData>& people)
{
    QList<PreUserPanel> rows;
    QSet<QString> seen;
    for (const VelkPreUsersResponseData& person : people) {
        if (!seen.contains(person.id))
            rows << rowOf(person, *trialToShow);
        seen << person.id;
    }
    // The collator orders names by the rules of the chosen language, where a plain comparison
    // would put accented letters after z. The sort is stable, so people with the same name stay in
    // the order of the reply.
    std::ranges::stable_sort(rows, QCollator(QLocale(I18n::GetLocale())), &PreUserPanel::name);
    iPreUserList.reset(rows);
    showCount();
}

// The key and the number are captured by value: the text keeps the count of this moment until
// something composes it again. Twelve people in the private flow give GuestsCountPrivate with
// "12".
void VelkUITrialCreateInvitations::showCount()
{
    NbreInvitations.compose(
        [key = privateFlow() ? "GuestsCountPrivate" : "GuestsCountPublic",
         count = QString::number(iPreUserList.all().size())] { return translate(key, count); });
}

void VelkUITrialCreateInvitations::OnClickRecherche()
{
    searchZone.setShown(!searchZone.shown());
    // shown() is read after the switch above. Closing the field also clears the filter; otherwise
    // rows would stay hidden with no visible search to explain it.
    searchZone.shown() ? searchZone.focus() : clearSearchFilter();
}

void VelkUITrialCreateInvitations::SetSearchFilter()
{
    // The key is worked out once, when the filter is set, so later typing has no effect until this
    // method is called again. An empty key is contained in every text and lets all rows through.
    iPreUserList.setFilter([key = searchKey(searchZone.text())](const PreUserPanel& row) {
        return searchKey(row.name).contains(key) || searchKey(row.number).contains(key) ||
               searchKey(row.email).contains(key);
    });
    scrollContent.scrollToTop();
}

void VelkUITrialCreateInvitations::clearSearchFilter()
{
    // The field must be emptied first, because SetSearchFilter() takes its key from it.
    searchZone.clear();
    SetSearchFilter();
}

void VelkUITrialCreateInvitations::OnClickAddPreUser()
{
    // This also covers the case of no trial, for which AddUserPermitted() is false, so the
    // dereference below has a value.
    if (!AddUserPermitted())
        return;
    RegistrationConfiguration form =
        registrationFor(*trialToShow, RegistrationMode::PreUserRegistration,
                        [this](const RegistrationOutcome& outcome) { registrationCallBack(outcome); });
    form.title = translate(privateFlow() ? "GuestsAddPrivate" : "GuestsAddPublic");
    openRegistrationForm(this, std::move(form));
}

// The form closes whatever the outcome. On success only the panel with the new name appears; the
// row itself arrives when onConfirmSaveOk() loads the scene again.
void VelkUITrialCreateInvitations::registrationCallBack(const RegistrationOutcome& outcome)
{
    closeRegistrationForm();
    if (!outcome.success)
        return;
    ParticipantJustAdded.setText(outcome.participant.first_name + " " + outcome.participant.last_name);
    PanelEnregistrementReussi.show();
}

void VelkUITrialCreateInvitations::onConfirmSaveOk()
{
    wizard().invitationReshow = true;
    scenes().load(sceneName());
}

// Sends nothing yet: it keeps the id for deleteParticipantConfirmed(), which runs once the
// question is answered.
void VelkUITrialCreateInvitations::deletePreUser(const QString& Id)
{
    preUserIdToDelete = Id;
    PanelConfirmDeletePreUser.show();
}

void VelkUITrialCreateInvitations::deleteParticipantConfirmed()
{
    // exchange() sets the flag and returns its former value, so a second press while a request is
    // under way leaves here instead of sending the deletion twice.
    if (std::exchange(m_deleting, true))
        return;
    // A reply that removed no one is refused too.
    const auto removedOne = [](const VelkDeletePreUsersResponse& reply) {
        return reply.data.deleted_users_count == 1;
    };
    // The success handler captures its own copy of the id, so it removes the row this request was
    // about even if preUserIdToDelete has changed by the time the reply comes.
    accepted(VelkTrialCreateAPIClient::Instance().DeletePreUsers(accessToken(), {{preUserIdToDelete}}),
             removedOne)
        .always(this, [this] { m_deleting = false; })
        .then(
            this, [this, id = preUserIdToDelete](const VelkDeletePreUsersResponse&) { removeRow(id); },
            [this](const Failure& error) {
                reportFailure(error, this, "deleteParticipantConfirmed",
                              [this] { deleteParticipantConfirmed(); });
                // Over the question, which stays for another try.
                showRefusal(m_notRemoved, error);
            });
}

// Updates the list without another read. The count is taken after the removal, so the label shows
// the new number.
void VelkUITrialCreateInvitations::removeRow(const QString& id)
{
    iPreUserList.removeIf([&id](const PreUserPanel& row) { return row.id == id; });
    NbreInvitations.compose(
        [count = iPreUserList.all().size()] { return translate("TrialsParticipantsCount", count); });
    scrollContent.scrollToTop();
    hidePanelBloc();
}

void VelkUITrialCreateInvitations::hidePanelBloc()
{
    PanelConfirmDeletePreUser.hide();
    PanelEnregistrementReussi.hide();
    m_import.hidePanels();
}

} // namespace velk
