/*
 * Fills the list of trials, adds to it what a code finds, and filters it by text or by code. Rows
 * come from the server or, in own mode, from the wizard's list; either way `addRows` inserts and
 * sorts them, and `createImages` then completes them one by one. Replies find their row again by
 * trial id, as the rows can move or go while a request runs. Code searches run one at a time
 * behind `GetTrialsByCodeFinished`, and a search waiting for its turn reads the field only when
 * that turn comes.
 */
#include "trials/list/VelkUITrialsList.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/PictureDecoder.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialsList> scene(SceneNames::TRIAL_LIST, "trials/list/TrialList.qml");

constexpr int shortestCode = 3;
constexpr int pictureSide = 320;

Promise<VelkTrialsResponse> searchTrials(const QString& code = {})
{
    const TrialsParameters filter{
        .open_trials = true, .closed_trials = true, .participated = true, .code = code};
    return accepted(VelkTrialsAPIClient::Instance().GetTrials(accessToken(), filter, true));
}

} // namespace

VelkUITrialsList::VelkUITrialsList()
    : SearchableScreen(ObjectNames::TRIAL_LIST_MANAGER),
      iTrialList{
          {"trialId", [](const PanelTrial& row) { return row.Trial.id; }},
          {"eventName", [](const PanelTrial& row) { return row.Trial.event_name; }},
          {"description", [](const PanelTrial& row) { return row.Trial.description; }},
          {"launched", [](const PanelTrial& row) { return !row.Trial.launched_trial.id.isEmpty(); }},
          {"editable",
           [](const PanelTrial& row) { return row.Trial.user_trial.grant_trial_access_permitted; }},
          {"joined", [](const PanelTrial& row) { return row.offer == PanelTrial::Offer::AlreadyIn; }},
          {"detail", &PanelTrial::detail},
          {"dateText", &PanelTrial::dateText},
          {"caption", &PanelTrial::caption},
          {"picture", &PanelTrial::picture},
      },
      m_ownMode(wizard().DisplayOwnTrials)
{
}

void VelkUITrialsList::start()
{
    scrollViewObject.setModel(&iTrialList);
    // Own mode shows the trials that the wizard already holds, so nothing is read and the tutorial
    // is not offered.
    if (m_ownMode) {
        TitleText.compose(
            translation(wizard().DisplayPrivateEvents ? "OwnPrivateEvents" : "OwnPublicEvents"));
        createImages(addRows(wizard().UserOwnTrials));
        return;
    }
    GetTrials();
    if (VelkUITuto::TutoToShow("TutoEvent"))
        HideTuto();
}

void VelkUITrialsList::stop()
{
    // The constructor copies this flag into `m_ownMode`, so a flag left set would open the next
    // list in own mode too.
    wizard().DisplayOwnTrials = false;
}

void VelkUITrialsList::OnClickReturn()
{
    if (m_ownMode)
        scenes().load(SceneNames::TRIAL_CREATE_ACCUEIL);
}

void VelkUITrialsList::GetTrials()
{
    m_read.start();
    loadingCircle.show();
    searchTrials()
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [this](const VelkTrialsResponse& reply) {
                m_read.succeed();
                createImages(addRows(reply.data));
            },
            [this](const Failure& error) {
                m_read.fail(error, [this] { GetTrials(); },
                            {.origin = this, .operation = "GetTrials", .popup = &m_notRead});
            });
}

QStringList VelkUITrialsList::addRows(const QList<VelkTrialsData>& trials)
{
    QSet<QString> added;
    for (const VelkTrialsData& trial : trials) {
        // A trial that already has a row keeps it as it is, and its id is not returned, so
        // `createImages` does not ask for its picture twice.
        if (row(trial.id))
            continue;
        iTrialList.append(PanelTrial(trial));
        added << trial.id;
    }
    iTrialList.sort([](const PanelTrial& a, const PanelTrial& b) { return a.TrialDate > b.TrialDate; });
    noTrial.setShown(iTrialList.all().isEmpty());

    // The ids are collected after the sort, so that pictures load in the order of the rows. With a
    // 2023 row present and trials of 2022 and 2024 added, the result is the 2024 id, then the 2022
    // one.
    QStringList ids;
    for (const PanelTrial& row : iTrialList.all()) {
        if (added.contains(row.Trial.id))
            ids << row.Trial.id;
    }
    return ids;
}

/// Completes the rows one after the other, so that one picture is in flight at a time.
Routine VelkUITrialsList::createImages(QStringList ids)
{
    // The screen outlives a sign-out by a moment, and its next request would ask for a token again.
    const QPointer session = VelkUser::Instance().session();
    for (const QString& id : ids) {
        if (!session)
            co_return;
        // The row can have been deleted while the picture before it was awaited.
        if (!row(id))
            continue;
        // Results are matched by race, so `offerFor` could not tell for an event. The answer comes
        // on its own while the picture loads; one result at a race is enough to offer the trophy.
        if (row(id)->Trial.children_trials_count >= 1) {
            findRaceResults(id, "SetButtonVoirMonTropheeDependOnChildsData",
                            [this, id](const QList<VelkEventPtr>&) {
                                change(id, [](PanelTrial& row) { row.offer = PanelTrial::Offer::SeeTrophy; });
                            });
        }
        const Promise<QImage> picture = decodePictureAside(
            VelkTrialsAPIClient::Instance().GetTrialPicture(accessToken(), id), pictureSide);
        co_await picture;
        if (picture.succeeded())
            change(id, [&picture](PanelTrial& row) { row.picture = picture.value(); });
    }
}

void VelkUITrialsList::findRaceResults(const QString& id, const QString& operation,
                                       std::function<void(const QList<VelkEventPtr>&)> onFound)
{
    // Matches the races of the reply with the user's collection by trial id. With races 7, 8 and 9
    // and a result at 8 only, `onFound` gets one result; with none it is not called, and a row
    // keeps its offer.
    const auto take = [onFound](const VelkTrialsResponse& reply) {
        const auto& collection = VelkUser::Instance().EventList;
        QList<VelkEventPtr> results;
        for (const VelkTrialsData& race : reply.data) {
            if (const auto found = std::ranges::find(collection, race.id, &VelkEvent::trialId);
                found != collection.end())
                results << *found;
        }
        if (!results.isEmpty())
            onFound(results);
    };
    accepted(VelkTrialsAPIClient::Instance().GetChildsTrials(accessToken(), {.open_trials = true}, id, true))
        .then(this, take, [=, this](const Failure& error) {
            reportFailure(error, this, operation, [=, this] { findRaceResults(id, operation, onFound); });
        });
}

const PanelTrial* VelkUITrialsList::row(const QString& id) const
{
    return iTrialList.find([&id](const PanelTrial& row) { return row.Trial.id == id; });
}

void VelkUITrialsList::change(const QString& id, const std::function<void(PanelTrial&)>& edit)
{
    iTrialList.update([&id](const PanelTrial& row) { return row.Trial.id == id; }, edit);
}

void VelkUITrialsList::showMatching(const QString& key)
{
    iTrialList.setFilter([key](const PanelTrial& row) { return row.matches(key); });
}

Routine VelkUITrialsList::HideTuto()
{
    tutoEvent.show();
    co_await seconds(8);
    tutoEvent.hide();
}

void VelkUITrialsList::finishTutorial()
{
    VelkUITuto::TutoDone("TutoEvent");
    tutoEvent.hide();
}

void VelkUITrialsList::OnCodeChange()
{
    // From three characters on, each edit searches without complaining of an unknown code, since
    // the user may still be typing. Below that, as with "AB", the code filter is lifted at once.
    if (codeHaut.text().size() >= shortestCode) {
        codeModified(false);
        return;
    }
    setCodeApplied(false);
    SetCodeFilter({});
}

void VelkUITrialsList::OnClickCodeOk()
{
    finishTutorial();
    codeModified(true);
}

void VelkUITrialsList::clearCodeFilter()
{
    codeHaut.clear();
    OnCodeChange();
}

void VelkUITrialsList::codeModified(bool showErrorMessage)
{
    // Renewing the scope drops the search that is still waiting, but not one already sent. If
    // "ABC" is in flight while "ABCD" and "ABCDE" are typed, the next request is for "ABCDE"
    // alone.
    searchAfterTheOneInFlight(Owner{m_nextSearch.renew()}, showErrorMessage);
}

Routine VelkUITrialsList::searchAfterTheOneInFlight(Owner, bool showErrorMessage)
{
    co_await until([this] { return GetTrialsByCodeFinished; });
    // The field may have been shortened or cleared during the wait.
    if (codeHaut.text().size() < shortestCode)
        co_return;
    finishTutorial();
    GetTrialsByCode(codeHaut.text(), showErrorMessage);
}

void VelkUITrialsList::GetTrialsByCode(const QString& code, bool showErrorMessage)
{
    const auto show = [this, code, showErrorMessage](QList<VelkTrialsData> trials) {
        PanelNoEventWithThisCode.setShown(trials.isEmpty() && showErrorMessage);
        if (trials.isEmpty())
            return;
        // Whoever found a trial by its code is not asked for it again.
        for (VelkTrialsData& trial : trials)
            trial.limited_registration = false;
        createImages(addRows(trials));
        // The trials found stay in the list even if the code has been erased meanwhile, but the
        // list is then not filtered by it.
        if (codeHaut.text().size() < shortestCode)
            return;
        // The text search and the code both set the filter of the same model, so the search is
        // cleared before the code's filter goes in.
        clearSearchFilter();
        SetCodeFilter(code);
        setCodeApplied(true);
    };
    GetTrialsByCodeFinished = false;
    loadingCircle.show();
    searchTrials(code)
        .always(this,
                [this] {
                    // Released on success and failure alike; otherwise a search waiting in
                    // `searchAfterTheOneInFlight` would not go on.
                    GetTrialsByCodeFinished = true;
                    loadingCircle.hide();
                })
        .then(
            this, [show](const VelkTrialsResponse& reply) { show(reply.data); },
            [=, this](const Failure& error) {
                reportFailure(error, this, "GetTrialsByCode",
                              [=, this] { GetTrialsByCode(code, showErrorMessage); });
                // Unanswered, the code is not known to be wrong.
                PanelNoEventWithThisCode.hide();
                if (showErrorMessage)
                    showRefusal(m_codeNotChecked, error);
            });
}

void VelkUITrialsList::SetCodeFilter(const QString& code)
{
    // An empty code lets each row through. Otherwise part of a code is enough: "ABC" also keeps a
    // trial whose code is "ABCD".
    iTrialList.setFilter([key = searchKey(code)](const PanelTrial& row) {
        return key.isEmpty() || searchKey(row.Trial.code).contains(key);
    });
    scrollViewObject.scrollToTop();
}

void VelkUITrialsList::setCodeApplied(bool applied)
{
    m_codeApplied = applied;
    Q_EMIT codeAppliedChanged();
}

void VelkUITrialsList::hideBlocsPanel()
{
    m_registrationDone.hide();
    for (const ui::Object* panel :
         {&PanelNoPublicInfo, &PanelDejaParticipant, &panelCodeEvent, &PanelNoEventWithThisCode})
        panel->hide();
}

} // namespace velk
