/*
 * Edits one co-organiser, chosen through a name search, and stores or withdraws their rights. The
 * screen works on wizard().currentUserTrial, which is empty for a new organiser until a suggestion
 * is tapped. The ids found when the form is filled are kept apart, so that saving can tell a
 * changed user from changed rights. OnClickOK() checks the form before the base class calls
 * save(), and save() relies on that check.
 */
#include "wizard/organisers/VelkUITrialCreateOrgaInfo.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "wizard/organisers/OrganiserRights.h"

namespace velk {
namespace {

constexpr int suggestionCount = 3;

const SceneRegistration<VelkUITrialCreateOrgaInfo> scene(VelkParameters::TRIAL_CREATE_ORGA_INFO,
                                                         "wizard/organisers/TrialCreateOrgaInfo.qml");

} // namespace

// Without existing rights, the initial ids stay empty and the delete panel is hidden. The subtitle
// is set only when the edited trial is not the wizard's current one.
void VelkUITrialCreateOrgaInfo::fill()
{
    if (const TrialPtr trial = wizard().editedTrial(); trial != wizard().currentTrial)
        subTitle.setText(trial->name);
    const std::optional<VelkUserTrial>& rights = wizard().currentUserTrial;
    PanelPoubelle.setShown(rights.has_value());
    if (!rights)
        return;
    initialUserId = rights->user_id;
    initialUserTrialId = rights->id;
    organizerName.setText(rights->user.last_name + " " + rights->user.first_name);
    participants.setOn(rights->add_users_permitted);
    medal.setOn(rights->add_trophies_permitted);
    results.setOn(rights->input_results_permitted);
    organizer.setOn(rights->add_pro_users_permitted);
    eventAccess.setOn(rights->grant_trial_access_permitted);
}

// Switching this toggle off takes the organizer toggle with it.
void VelkUITrialCreateOrgaInfo::onClickEventOn()
{
    eventAccess.setOn(false);
    organizer.setOn(false);
}

// Old suggestions go at once, and the scope is renewed so that a reply to an earlier text is not
// shown. An emptied field starts no search.
void VelkUITrialCreateOrgaInfo::onFieldValueChange(const QString& text)
{
    organizerError.hide();
    suggest({});
    m_search.renew();
    if (!text.isEmpty())
        SearchUser(m_search);
}

Routine VelkUITrialCreateOrgaInfo::SearchUser(Owner)
{
    co_await nextFrame();
    // One request runs at a time. The field is read after this wait, so the search uses the text
    // as it stands then.
    co_await until([this] { return !m_searchInFlight; });
    // Only the first two words count: "a b c" searches for "a" and "b". Splitting an empty text
    // still gives one empty word, so words[0] exists.
    const QStringList words = organizerName.text().split(' ');
    const UserSearchBody2 body{words[0], words.value(1, ""), VelkParameters::ClientId,
                               VelkParameters::ClientSecret};
    if (body.first_name.isEmpty() && body.last_name.isEmpty())
        co_return;
    m_searchInFlight = true;
    // The flag is cleared through `this`, while the reply goes through m_search. Were both tied to
    // m_search, renewing it during a request could leave the flag set and hold up later searches.
    accepted(VelkTrialCreateAPIClient::Instance().SearchUser(accessToken(), body))
        .always(this, [this] { m_searchInFlight = false; })
        .then(
            m_search.get(), [this](const VelkUsersResponse& reply) { suggest(reply.data); },
            [this](const Failure& error) {
                reportFailure(error, this, "SearchUser", [this] { SearchUser(m_search); });
            });
}

void VelkUITrialCreateOrgaInfo::suggest(const QList<VelkUsersResponseData>& users)
{
    preOrganizersList = users.mid(0, suggestionCount);
    QStringList labels;
    for (const VelkUsersResponseData& user : std::as_const(preOrganizersList)) {
        const QString label =
            user.last_name + " " + user.first_name + " " + VelkUIHelp::GetBirthDate(user.birthdate);
        // A repeated label is blanked, not dropped, so that positions still match
        // preOrganizersList. Labels A, A, B become A, empty, B, and a tap on number 2 still picks
        // the third user.
        labels << (labels.contains(label) ? "" : label);
    }
    setProperty("suggestions", labels);
}

// A number outside the current suggestions is ignored. With rights already present only `user_id`
// changes; `user` keeps its name, which the delete prompt shows.
void VelkUITrialCreateOrgaInfo::onClickUser(int num)
{
    if (num < 0 || num >= preOrganizersList.size())
        return;
    const VelkUsersResponseData user = preOrganizersList[num];
    organizerName.setText(user.last_name + " " + user.first_name);
    std::optional<VelkUserTrial>& rights = wizard().currentUserTrial;
    if (!rights) {
        rights = {.trial_id = wizard().editedTrial()->id, .trial_access = true};
        rights->user.id = user.id;
        rights->user.first_name = user.first_name;
        rights->user.last_name = user.last_name;
    }
    rights->user_id = user.id;
    organizerError.hide();
    suggest({});
}

bool VelkUITrialCreateOrgaInfo::grantsSomething() const
{
    return participants.isOn() || medal.isOn() || results.isOn() || organizer.isOn() || eventAccess.isOn();
}

// A changed form needs a user first, then at least one right or the user's consent to grant none.
// An unchanged form skips both checks and simply leaves.
void VelkUITrialCreateOrgaInfo::OnClickOK()
{
    const std::optional<VelkUserTrial>& rights = wizard().currentUserTrial;
    if (_ValueChanged && (!rights || rights->user_id.isEmpty()))
        organizerError.show();
    else if (_ValueChanged && _CheckIfNoRightsSelected && !grantsSomething())
        BlocNoRightsSelected.show();
    else
        WizardSection::OnClickOK();
}

void VelkUITrialCreateOrgaInfo::OnClickContinueNoRightSelected()
{
    // Cleared before OnClickOK() runs again, which would otherwise reopen the same question. It
    // stays cleared, so a retried save does not ask either.
    _CheckIfNoRightsSelected = false;
    HideBlocNoRightsSelected();
    OnClickOK();
}

// Needs currentUserTrial to be set, which OnClickOK() has checked. If the form opened on user "7"
// with rights "42", saving "7" passes no id to withdraw, while saving "9" passes "42". For a new
// organiser the initial id is empty, so nothing is withdrawn.
Promise<bool> VelkUITrialCreateOrgaInfo::save()
{
    const VelkUserTrialCreateBody body{.user_id = wizard().currentUserTrial->user_id,
                                       .trial_access = true,
                                       .grant_trial_access_permitted = eventAccess.isOn(),
                                       .add_users_permitted = participants.isOn(),
                                       .add_trophies_permitted = medal.isOn(),
                                       .input_results_permitted = results.isOn(),
                                       .add_pro_users_permitted = organizer.isOn()};
    return organisers::grant(wizard().editedTrial(), body,
                             body.user_id == initialUserId ? "" : initialUserTrialId);
}

void VelkUITrialCreateOrgaInfo::OnClickDeleteOrga()
{
    const std::optional<VelkUserTrial>& rights = wizard().currentUserTrial;
    if (!rights || saving())
        return;
    BlocSuppressionOrgaName.setText(rights->user.first_name + " " + rights->user.last_name);
    BlocSuppression.show();
}

// Withdraws the rights the form was opened with, even if another user has been picked since. The
// spinner makes saving() true, so OK starts no save in the meantime.
void VelkUITrialCreateOrgaInfo::OnClickConfirmDelete()
{
    BlocSuppression.hide();
    loadingCircle.show();
    organisers::withdraw(initialUserTrialId).then(this, [this](bool done) {
        loadingCircle.hide();
        done ? leave() : showFailure(m_removalFailed, wizard().saveFailure);
    });
}

} // namespace velk
