#include "trials/results/VelkUITrialUsersList.h"

#include "backend/call/Refusal.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "trials/results/ScoreFilters.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUITrialUsersList> scene(SceneNames::TRIAL_RESULTS, "trials/results/Results.qml");

VelkUITrialUsersList::VelkUITrialUsersList()
    : TrialScreen(ObjectNames::TRIAL_RESULTS_MANAGER),
      iUserList{
          {"key", &PanelUser::key},
          {"rowName",
           [](const PanelUser& row) -> QString { return "PU," + row.id + row.identity.pre_user_id; }},
          {"name", [](const PanelUser& row) { return row.shownName(); }},
          {"bib", [](const PanelUser& row) { return bibText(row.number); }},
          {"isTeam", &PanelUser::isTeam},
          {"result", [](const PanelUser& row) { return row.result(); }},
          {"awarded", &PanelUser::awarded},
          {"withheld", &PanelUser::withheld},
          {"mistyped", &PanelUser::mistyped},
          {"timeEntered", &PanelUser::timeEntered},
      }
{
}

void VelkUITrialUsersList::start()
{
    scrollViewObject.setModel(&iUserList);
    // The prompt is about the race on show, which may not be known yet.
    BoutonAide.hide();
    m_severalRaces = readContext();
    SetupDisplay();
    // The distribution status is known before the participants are asked for.
    knowPayment();
    if (m_severalRaces)
        loadRaces();
    else if (!CurrentTrial.id.isEmpty())
        showTrial();
}

void VelkUITrialUsersList::SetupDisplay()
{
    footer.setShown(privateFlow() || wizard().FromDisplayOwnEvents);
    toggleCalculePlace.setShown(!privateFlow());
}

/// Every way here can distribute, if only from the unsaved-results prompt, so the payment is known on each,
/// and not only from the own events. One who may not enter results distributes nothing, and is not asked.
void VelkUITrialUsersList::knowPayment()
{
    if (m_payment != Payment::NotAsked || !InputResultPermitted() || CurrentTrial.id.isEmpty())
        return;
    if (CurrentTrial.result_distribution_enabled || CurrentTrial.user_trial.super_admin)
        return setPayment(Payment::Paid);
    readPayment();
}

void VelkUITrialUsersList::readPayment()
{
    const auto status = accepted(
        VelkTrialsAPIClient::Instance().GetTrialResultDistributionSatus(accessToken(), CurrentTrial.id));
    if (status.succeeded())
        return setPayment(status.value().data ? Payment::Paid : Payment::Unpaid);
    log::error("VelkUITrialUsersList | Get trial info failed. TrialId : " + CurrentTrial.id);
    setPayment(Payment::Unknown);
    reportFailure(status.failure(), this, "isDistributionPaid", [this] { checkPaymentAgain(); });
}

void VelkUITrialUsersList::checkPaymentAgain()
{
    if (m_payment != Payment::Unknown)
        return;
    readPayment();
    if (m_payment == Payment::Unknown)
        return;
    if (!raceKnown())
        loadRaces();
    else
        offerPrompt();
}

void VelkUITrialUsersList::setPayment(Payment payment)
{
    m_payment = payment;
    Q_EMIT paymentChanged();
}

/// An unpaid event shows its races as anyone's, its distribution shut; from her own events, the organiser
/// meets the notice that asks her to pay for it, and no race. One whose payment is not known yet waits for it
/// beside its notice, which reads it again.
void VelkUITrialUsersList::loadRaces()
{
    if (m_payment == Payment::Unknown || (m_payment == Payment::Unpaid && wizard().FromDisplayOwnEvents))
        return;
    GetChildsTrials({"NoTrialFound", "NoConnexion..."});
}

void VelkUITrialUsersList::showTrial()
{
    m_edit.reset();
    iUserList.reset();
    valueChanged = false;
    m_format = ResultFormat(CurrentTrial.trial_type);
    // The previous filter must outlive the signal: a field may still point at it.
    const auto previousFilter = std::exchange(m_filter, filterFor(m_format));
    Q_EMIT trialChanged();

    m_sending.renew();
    toggleCalculePlace.setOn(true);
    loadingCircle3.hide();
    BoutonAide.setShown(CurrentTrial.trial_type.result_assignment_mode != "None");
    // A race may give rights that the event did not.
    knowPayment();
    Q_EMIT paymentChanged();
    offerPrompt();
    GetUsers();
}

/// The prompt belongs to the opening: over results already typed it is only in the way. It leads to a
/// distribution, and would hide that it is not paid for.
void VelkUITrialUsersList::offerPrompt()
{
    if (m_payment == Payment::Paid && !valueChanged)
        m_prompt.offer();
}

void VelkUITrialUsersList::GetUsers()
{
    NoParticipant.hide();
    loadingCircle.show();
    m_read.start();
    accepted(VelkTrialUsersAPIClient::Instance().GetTrialAndPreUsers(accessToken(), CurrentTrial.id))
        .always(m_load.get(), [this] { loadingCircle.hide(); })
        .then(
            m_load.get(),
            [this](const VelkTrialAndPreUsersResponse3& reply) { createImagesByUser(reply.data); },
            [this](const Failure& error) {
                log::error("VelkUITrialUsersList - GetUsers | error : " + error.message());
                showCounts(0, 0);
                showRows({}, ByName);
                showReadFailure("ResultsNotRead", error, "GetUsers");
            });
}

void VelkUITrialUsersList::readTrialAgain()
{
    // The connection overlay's one retry also stands for a payment that was lost just before.
    checkPaymentAgain();
    m_load.renew();
    GetUsers();
}

void VelkUITrialUsersList::createImagesByUser(const QList<VelkTrialUsersData2bis>& entries)
{
    const auto rows = std::make_shared<ResultRows>(CurrentTrial, VelkUser::Instance().userId);
    rows->addParticipants(entries);
    countLabel.compose(translation(rows->teamExist ? "NumberOfTeams" : "participants_NombreDeParticipants:"));
    showCounts(rows->shownLines, rows->lineCount);
    if (entries.isEmpty() && privateFlow())
        NoParticipant.compose(translation("NoParticipantsYet"));
    if (rows->teamExist)
        return createImagesByTeam(rows);
    showRows(rows->rows(), ByName);
    m_read.succeed();
}

/// The rows show only once they are all known, so that none is rebuilt under what the user types.
void VelkUITrialUsersList::createImagesByTeam(const std::shared_ptr<ResultRows>& rows)
{
    loadingCircle.show();
    accepted(VelkTrialUsersAPIClient::Instance().GetTrialTeams(accessToken(), CurrentTrial.id))
        .then(
            m_load.get(),
            [this, rows](const VelkTrialUsersResponse4& reply) {
                if (reply.data.isEmpty()) {
                    log::warning("VelkUITrialUsersList - GetTrialTeams | the trial has no team");
                    if (privateFlow())
                        NoParticipant.compose(translation("NoParticipantsYet"));
                }
                rows->addTeams(reply.data);
                m_read.succeed();
            },
            [this](const Failure& error) {
                log::error("VelkUITrialUsersList - GetTrialTeams | error : " + error.message());
                // The rows shown lack the teams without participants: that must not pass for the list.
                showReadFailure("ResultsTeamsNotRead", error, "GetTrialTeams", &TeamsNotRead);
            })
        .always(m_load.get(), [this, rows] {
            const QList<PanelUser> teams = rows->rows();
            const bool placesExist =
                std::ranges::any_of(teams, [](const PanelUser& row) { return !row.result().isEmpty(); });
            loadingCircle.hide();
            if (!teams.isEmpty())
                showCounts(int(teams.size()), std::max(rows->lineCount, int(teams.size())));
            showRows(teams, placesExist ? ByPlace : ByName);
        });
}

void VelkUITrialUsersList::retranslate()
{
    iUserList.update([](const PanelUser&) { return true; }, [](PanelUser& row) { row.reword(); });
    // The placeholders are worded too.
    Q_EMIT trialChanged();
}

void VelkUITrialUsersList::showRows(const QList<PanelUser>& rows, SortKey order)
{
    iUserList.reset(rows);
    ButtonResultats.compose([count = rows.size()] { return translate("ResultsCount", count); });
    ShowPanelsUser(order);
}

void VelkUITrialUsersList::ShowPanelsUser(SortKey order)
{
    finishEdit();
    const auto position = [order](const PanelUser& row) {
        if (order == ByPlace)
            return row.rank == 0 ? std::numeric_limits<int>::max() : row.rank;
        return order == ByName ? row.nameOrder : row.numberOrder;
    };
    iUserList.setFilter({});
    iUserList.sort([&position](const PanelUser& a, const PanelUser& b) { return position(a) < position(b); });
    scrollViewObject.scrollToTop();
    m_sortKey = order;
    Q_EMIT sorted();
}

void VelkUITrialUsersList::showMatching(const QString& key)
{
    finishEdit();
    iUserList.setFilter([key](const PanelUser& row) { return row.matches(key); });
}

QString VelkUITrialUsersList::onSelectSaisieResultat(int key)
{
    finishEdit();
    const PanelUser* row = iUserList.find([key](const PanelUser& row) { return row.key == key; });
    if (!row)
        return {};
    m_edit = {key, m_format.extractValuefromResult(row->result())};
    return m_format.kind() == ResultFormat::Kind::Time ? m_filter->rawAfterEdit({}, m_edit->value)
                                                       : m_edit->value;
}

void VelkUITrialUsersList::onValueResultChanged(int key, const QString& shownText)
{
    m_edit = {key, shownText, true};
    valueChanged = true;
}

void VelkUITrialUsersList::formatSaisieResultat(int key)
{
    if (m_edit && m_edit->key == key)
        finishEdit();
}

void VelkUITrialUsersList::finishEdit()
{
    const std::optional<Edit> edit = std::exchange(m_edit, std::nullopt);
    if (!edit)
        return;
    const bool isTime = m_format.kind() == ResultFormat::Kind::Time;
    // A text without a value, such as a lone place, stays as long as nothing is typed over it.
    const bool keepsText = !edit->typed && edit->value.isEmpty();
    if (keepsText && !isTime)
        return;
    const std::optional<QString> value =
        edit->typed && isTime ? m_format.completedTime(edit->value) : edit->value;
    iUserList.update([&edit](const PanelUser& row) { return row.key == edit->key; },
                     [&](PanelUser& row) {
                         row.timeEntered = isTime;
                         if (keepsText)
                             return;
                         row.mistyped = !value;
                         row.setTyped(value.value_or(""));
                     });
}

void VelkUITrialUsersList::whenFreeToLeave(Action action)
{
    finishEdit();
    if (!valueChanged)
        return action();
    dropPreview();
    redir = std::move(action);
    m_prompt.hide();
    PanelSavePerfomances.show();
}

void VelkUITrialUsersList::onContinuewithoutSaving()
{
    hidePanelBloc();
    valueChanged = false;
    if (const Action next = std::exchange(redir, {}))
        next();
}

QString VelkUITrialUsersList::sceneOfFlow() const
{
    return !privateFlow() && wizard().FromCreatePublicTrial ? SceneNames::TRIAL_CREATE
                                                            : TrialScreen::sceneOfFlow();
}

void VelkUITrialUsersList::hidePanelBloc()
{
    TrialScreen::hidePanelBloc();
    m_prompt.hide();
    for (const ui::Object* panel :
         {&PanelSavePerfomances, &PanelNoDistribution, &PanelDistributionReussie, &PanelDistributionEnCours,
          &PanelDistributionDone, &PanelEchecDeDistribution})
        panel->hide();
}

} // namespace velk
