/*
 * Lists the co-organisers of the wizard's edited trial and lets the user open, add or remove one.
 * On start the organisers are requested, or an empty list is shown when the trial has no id yet,
 * and the reply becomes numbered rows. A tap passes a row's number back, and the delete mode
 * decides whether that row is opened or its rights are withdrawn. The detail screen learns whom it
 * edits from wizard().currentUserTrial, so that is set before navigating.
 */
#include "wizard/organisers/VelkUITrialCreateOrga.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "wizard/organisers/OrganiserRights.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateOrga> scene(VelkParameters::TRIAL_CREATE_ORGA,
                                                     "wizard/organisers/TrialCreateOrga.qml");

// Captures the number by value, so the predicate can be used after this call has returned.
auto numbered(int num)
{
    return [num](const PanelOrganizerCreate& row) { return row.num == num; };
}

QString nameOf(const PanelOrganizerCreate& row)
{
    return row.userTrial.user.first_name + " " + row.userTrial.user.last_name;
}

} // namespace

VelkUITrialCreateOrga::VelkUITrialCreateOrga()
    : Screen("TrailCreateOrgaManager"), iOrganizerList{{"num", &PanelOrganizerCreate::num},
                                                       {"name", &nameOf},
                                                       {"removing", &PanelOrganizerCreate::removing}}
{
}

void VelkUITrialCreateOrga::start()
{
    const TrialPtr trial = wizard().editedTrial();
    subTitle.setText(trial->name);
    scrollContent.setModel(&iOrganizerList);
    if (trial->id.isEmpty())
        showRows({});
    else
        GetUsersTrial(trial->id);
}

// The reading indicator is hidden on success and on failure alike. A retry asks for the same
// trial, since `trialId` is captured by value.
void VelkUITrialCreateOrga::GetUsersTrial(const QString& trialId)
{
    m_read.start();
    m_reading.show();
    accepted(VelkTrialCreateAPIClient::Instance().GetOrganizers(accessToken(), trialId))
        .always(this, [this] { m_reading.hide(); })
        .then(
            this, [this](const VelkUserTrialResponse& reply) { showRows(reply.data); },
            [this, trialId](const Failure& error) {
                m_read.fail(error, [this, trialId] { GetUsersTrial(trialId); },
                            {.origin = this, .operation = "GetUsersTrial", .popup = &m_notRead});
            });
}

// Numbers come from the rows kept so far, so leaving out the signed-in user makes no gap: for A,
// the user, B the rows are A = 0 and B = 1. An empty list also ends the read as a success.
void VelkUITrialCreateOrga::showRows(const QList<VelkUserTrial>& organisers)
{
    QList<PanelOrganizerCreate> rows;
    for (const VelkUserTrial& organiser : organisers) {
        if (organiser.user_id != VelkUser::Instance().userId)
            rows.append({int(rows.size()), organiser});
    }
    iOrganizerList.reset(rows);
    m_read.succeed();
}

void VelkUITrialCreateOrga::OnClickUserTrial(int num)
{
    const PanelOrganizerCreate* row = iOrganizerList.find(numbered(num));
    if (!row)
        return;
    if (!m_deleting)
        return openDetail(row->userTrial);
    // One tap on the dustbin allows one removal: the delete mode ends here without waiting for the
    // reply.
    DeleteUserTrial(num);
    onClickCross();
}

// `num` must belong to a row, because the result of find() is used unchecked. The row stays in the
// list, marked as removing, until the withdrawal has succeeded; a failure clears the mark. The
// reply finds the row again by number and so holds no pointer into a list that may have changed.
void VelkUITrialCreateOrga::DeleteUserTrial(int num)
{
    iOrganizerList.update(numbered(num), [](PanelOrganizerCreate& row) { row.removing = true; });
    organisers::withdraw(iOrganizerList.find(numbered(num))->userTrial.id).then(this, [this, num](bool done) {
        if (done)
            return iOrganizerList.removeIf(numbered(num));
        iOrganizerList.update(numbered(num), [](PanelOrganizerCreate& row) { row.removing = false; });
        showFailure(m_removalFailed, wizard().saveFailure);
    });
}

void VelkUITrialCreateOrga::openDetail(std::optional<VelkUserTrial> userTrial)
{
    wizard().currentUserTrial = std::move(userTrial);
    wizard().NavigateForward(sceneName(), VelkParameters::TRIAL_CREATE_ORGA_INFO);
}

} // namespace velk
