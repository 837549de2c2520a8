/*
 * Lists the participants of the trial on show and sends the requests to certify, hide, remove or
 * notify them. `showTrial` clears what belonged to the trial before, then `GetUsers` reads the new
 * lines and `showUsers` filters, sorts and counts them. Callbacks tied to `m_load` belong to that
 * one trial. A row is changed only once the server has accepted the change, and is found again by
 * user id when the reply comes.
 */
#include "trials/participants/VelkUITrialUserParticipantList.h"

#include "backend/call/Refusal.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClientGeneric.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trials/common/TrialRules.h"

namespace velk {

const SceneRegistration<VelkUITrialUserParticipantList> scene(SceneNames::TRIAL_USER_LIST,
                                                              "trials/participants/Participants.qml");

VelkUITrialUserParticipantList::VelkUITrialUserParticipantList()
    : TrialScreen(ObjectNames::TRIAL_PARTICIPANTS_MANAGER),
      iUserList{
          {"userId", [](const Row& row) { return row.user.id; }},
          {"name", &Row::name},
          {"info", &Row::info},
          {"bib", [](const Row& row) { return bibText(row.registration.bib_number); }},
          {"email", [](const Row& row) { return row.user.email; }},
          {"managed", [this](const Row& row) { return manages(row.user); }},
          {"verified", [](const Row& row) { return row.registration.verified; }},
          {"hidden", [](const Row& row) { return row.registration.hidden; }},
      }
{
}

void VelkUITrialUserParticipantList::start()
{
    scrollViewObject.setModel(&iUserList);
    // The default of 1 shows the panel until `OnClickPanelCertifier` stores 0.
    PanelCertifier.setShown(service<Preferences>().integer(PreferenceKeys::SHOW_CERTIFY_PANEL, 1) != 0);
    // An event of several races has its races read first; a single trial is shown at once, unless
    // it has no id, in which case nothing is read.
    if (readContext())
        GetChildsTrials({"BandNoTrial", "BandOffline"});
    else if (!CurrentTrial.id.isEmpty())
        showTrial();
}

void VelkUITrialUserParticipantList::showTrial()
{
    iUserList.reset();
    // Left set, this would make the notify button of the new trial lead back to the list of trials
    // instead of notifying anyone.
    participantsAvertis = false;
    TextButtonAvertir.compose(translation("ParticipantsNotify"));
    // A notification still on its way belongs to the trial before.
    setNotifying(false);
    Q_EMIT trialChanged();
    GetUsers();
}

void VelkUITrialUserParticipantList::GetUsers()
{
    NoParticipant.hide();
    loadingCircle.show();
    m_read.start();
    accepted(VelkTrialUsersAPIClient::Instance().GetTrialUsers(accessToken(), CurrentTrial.id))
        .always(m_load.get(), [this] { loadingCircle.hide(); })
        .then(
            m_load.get(),
            [this](const VelkTrialUsersResponse3& reply) {
                // The rows go in before the read is declared done, because `ButtonValider` takes a
                // ready read to mean that they are the trial's.
                showUsers(reply.data);
                m_read.succeed();
            },
            [this](const Failure& error) {
                showUsers({});
                showReadFailure("ParticipantsNotRead", error, "GetUsers");
            });
}

bool VelkUITrialUserParticipantList::manages(const VelkTrialUsersData& user) const
{
    const QString& me = VelkUser::Instance().userId;
    // Someone without the right to add users still manages the lines they registered and their
    // own. The test on `me` matters when no user id is known: an empty id would otherwise equal an
    // empty `registered_by_user_id` and match the lines of strangers.
    return AddUserPermitted() || (!me.isEmpty() && (user.registered_by_user_id == me || user.id == me));
}

void VelkUITrialUserParticipantList::showUsers(const QList<VelkTrialUsersData2>& participants)
{
    // An open list shows its participants to the viewer; a closed one only those the viewer
    // manages. Hidden lines need a right on the trial, or to be the viewer's own.
    const bool open = isOpenTo(CurrentTrial.participants_list_status, CurrentTrial.participating);
    const bool seesHidden = AddUserPermitted() || CurrentTrial.user_trial.add_trophies_permitted;
    QSet<QString> listed;
    QList<Row> rows;
    QStringList names;
    for (const auto& [user, registration, result] : participants) {
        if (listed.contains(user.id) || !(open || manages(user)))
            continue;
        // Counted before the hidden test, so a hidden participant is in the count but not in the
        // rows. Take 5 participants in a closed list and a viewer without rights who registered 2
        // others, one of them hidden: 1 row appears and `showCounts` gets 2 and 5.
        listed << user.id;
        if (registration.hidden && !seesHidden && registration.user_id != VelkUser::Instance().userId)
            continue;
        names << user.last_name + " " + user.first_name;
        // The line breaks keep the parts of the key apart: a name ending in "n" followed by the
        // bib 12 is not found by "n12".
        rows.append({user, registration, names.last(), infoOf(registration),
                     searchKey(names.last()) + '\n' + searchKey(bibText(registration.bib_number)) + '\n' +
                         searchKey(user.email)});
    }
    // `places` gives, for each name, its position once sorted: for C, A, B it is 2, 0, 1, so the
    // first row moves to slot 2. Names and rows have to be filled in step, as both are read by the
    // same index.
    const QList<int> places = alphabeticalPlaces(names);
    QList<Row> sorted(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index)
        sorted[places[index]] = std::move(rows[index]);
    iUserList.reset(std::move(sorted));

    showCounts(int(listed.size()), int(participants.size()));
    if (participants.isEmpty() && privateFlow())
        NoParticipant.compose(translation("NoInvitationConfirmed"));
    showRowCount();
}

QString VelkUITrialUserParticipantList::infoOf(const VelkTrialUsersData3& registration) const
{
    // Teams count only if the trial has some and asks for one; otherwise `info1` is shown. With
    // teams, a missing number gives an empty text, and an unknown one also leaves a warning in the
    // log.
    if (CurrentTrial.teams.isEmpty() || !CurrentTrial.team_requested)
        return registration.info1;
    if (registration.team_number.isEmpty())
        return {};
    const auto team = std::ranges::find(CurrentTrial.teams, registration.team_number, &VelkTeam::team_number);
    if (team != CurrentTrial.teams.end())
        return team->team_name;
    log::warning("Numéro d'équipe inconnu:" + registration.team_number);
    return {};
}

void VelkUITrialUserParticipantList::showRowCount() const
{
    ButtonParticipants.compose(
        [count = iUserList.all().size()] { return translate("TrialsParticipantsCount", count); });
}

void VelkUITrialUserParticipantList::showMatching(const QString& key)
{
    iUserList.setFilter([key](const Row& row) { return key.isEmpty() || row.key.contains(key); });
}

const VelkUITrialUserParticipantList::Row* VelkUITrialUserParticipantList::rowOf(const QString& id) const
{
    return iUserList.find([&id](const Row& row) { return row.user.id == id; });
}

void VelkUITrialUserParticipantList::change(const QString& id, const std::function<void(Row&)>& edit)
{
    iUserList.update([&id](const Row& row) { return row.user.id == id; }, edit);
}

void VelkUITrialUserParticipantList::setVerified(const QString& id, bool verified)
{
    const Row* row = rowOf(id);
    if (!row)
        return;
    // The request takes the registration's id, while the reply finds the row again by user id: the
    // pointer may be stale by then.
    accepted(VelkTrialUsersAPIClient::Instance().SetTrialUserVerified(accessToken(), row->registration.id,
                                                                      verified))
        .then(
            m_load.get(),
            [this, id, verified](const auto&) {
                change(id, [verified](Row& row) { row.registration.verified = verified; });
            },
            notChanged(m_notCertified, "SetTrialUserVerified"));
}

std::function<void(const Failure&)> VelkUITrialUserParticipantList::notChanged(const ui::Object& popup,
                                                                               const QString& operation)
{
    // `popup` is held by reference and must live as long as the callback, so pass a member of the
    // screen; `operation` is copied.
    return [&popup, operation](const Failure& error) {
        log::error("VelkUITrialUserParticipantList " + operation + " | error : " + error.message());
        // The row keeps its former state: only a saved change is shown.
        showFailure(popup, error);
    };
}

void VelkUITrialUserParticipantList::ToggleHideParticipant(const QString& id)
{
    const Row* row = rowOf(id);
    if (!row)
        return;
    // The wanted state is fixed at the click, so the reply sets that value and does not flip
    // whatever the row then holds.
    const bool hide = !row->registration.hidden;
    accepted(
        VelkTrialUsersAPIClientGeneric::Instance().HideTrialUserParticipation(row->registration.id, hide))
        .then(
            m_load.get(),
            [this, id, hide](const auto&) {
                change(id, [hide](Row& row) { row.registration.hidden = hide; });
            },
            notChanged(m_notHidden, "HideTrialUserParticipation"));
}

void VelkUITrialUserParticipantList::deleteParticipant(const QString& id)
{
    if (const Row* row = rowOf(id)) {
        userIdToDelete = id;
        PanelConfirmDeleteParticipant.setText(row->name);
        PanelConfirmDeleteParticipant.show();
    }
}

void VelkUITrialUserParticipantList::deleteParticipantConfirmed()
{
    if (std::exchange(m_removing, true))
        return;
    const QList<VelkTrialUserBody> users{{.id = userIdToDelete}};
    // A reply that removed no one is refused too.
    const auto removedOne = [](const VelkDeleteTrialUsersResponse& reply) {
        return reply.data.deleted_users.size() == 1;
    };
    // `m_removing` is released under `this`, not `m_load`: `showTrial` does not reset it, so after
    // a change of trial in mid-request it would stay set and block each later removal.
    accepted(VelkTrialUsersAPIClient::Instance().DeleteTrialUsers(accessToken(), CurrentTrial.id, users),
             removedOne)
        .always(this, [this] { m_removing = false; })
        .then(
            m_load.get(),
            [this, id = userIdToDelete](const VelkDeleteTrialUsersResponse&) {
                // This is the id as it was sent; `userIdToDelete` may name someone else by now.
                iUserList.removeIf([&id](const Row& row) { return row.user.id == id; });
                showRowCount();
                clearSearchFilter();
                hidePanelBloc();
            },
            [this](const Failure& error) {
                reportFailure(error, m_load.get(), "deleteParticipant",
                              [this] { deleteParticipantConfirmed(); });
                // Over the question, which stays for another try.
                showRefusal(m_notRemoved, error);
            });
}

void VelkUITrialUserParticipantList::ButtonValider()
{
    // Until the races and rows are in, the list to notify is not the trial's.
    if (!m_read.ready() || m_notifying)
        return;
    // Once the participants are notified, the same button leads back to the list of trials.
    if (participantsAvertis)
        return scenes().load(SceneNames::TRIAL_LIST);
    if (!AddUserPermitted())
        return;
    VelkTrialUserListBody body{.send_mail = toggleEmail.isOn(), .send_sms = toggleSms.isOn()};
    for (const Row& row : iUserList.all()) {
        body.users.append({.email = row.user.email,
                           .first_name = row.user.first_name,
                           .last_name = row.user.last_name,
                           .phone_number = row.user.phone_number,
                           .bib_number = row.registration.bib_number});
    }
    AvertirParticipants(body);
}

void VelkUITrialUserParticipantList::AvertirParticipants(const VelkTrialUserListBody& body)
{
    setNotifying(true);
    // A reply that does not say whom it reached is refused too.
    const auto counted = [](const VelkTrialUsersResponse2& reply) { return reply.hasData; };
    accepted(VelkTrialUsersAPIClient::Instance().SetTrialUsers(accessToken(), CurrentTrial.id, body), counted)
        .always(m_load.get(), [this] { setNotifying(false); })
        .then(
            m_load.get(),
            [this](const VelkTrialUsersResponse2& reply) {
                // With 2 added, 1 added and registered and 0 unsure the total is 3, shown as a
                // success; a total of 0 brings the failure panel.
                showNotified(reply.data.added_users_count + reply.data.added_and_registered_users_count +
                             reply.data.unsure_users_count);
            },
            [this, body](const Failure& error) {
                reportFailure(error, m_load.get(), "AvertirParticipants",
                              [this, body] { AvertirParticipants(body); });
                showRefusal(m_notNotified, error);
            });
}

void VelkUITrialUserParticipantList::showNotified(int count)
{
    // `participantsAvertis` stays false here, so the button can still send the notification again.
    if (count <= 0)
        return PanelEchecAvertissement.show();
    participantsAvertis = true;
    TextButtonAvertir.compose(translation("ParticipantsBack"));
    AvertissementReussi.compose([=, this] { return translate("ParticipantsWarned", count); });
    AvertissementReussi.show();
}

void VelkUITrialUserParticipantList::setNotifying(bool notifying)
{
    // The signal goes out only when the value changes, so the reset in `showTrial` is silent when
    // no notification was under way.
    if (std::exchange(m_notifying, notifying) != notifying)
        Q_EMIT notifyingChanged();
}

void VelkUITrialUserParticipantList::OnClickPanelCertifier()
{
    service<Preferences>().setInteger(PreferenceKeys::SHOW_CERTIFY_PANEL, 0);
    PanelCertifier.hide();
}

void VelkUITrialUserParticipantList::hidePanelBloc()
{
    TrialScreen::hidePanelBloc();
    AvertissementReussi.hide();
    PanelEchecAvertissement.hide();
    PanelConfirmDeleteParticipant.hide();
}

} // namespace velk
