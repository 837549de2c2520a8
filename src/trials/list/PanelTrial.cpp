/*
 * Turns a trial record into a row of the list. The constructor parses the date and settles the
 * offer once, from the trial, the clock and the user's collection, so a later change has to be
 * written into the row by its owner. The texts are worked out from these fields on each call.
 */
#include "trials/list/PanelTrial.h"

#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Clock.h"
#include "trials/common/TrialRules.h"
#include "wizard/state/TrialDates.h"

namespace velk {
namespace {

bool isClosed(const VelkTrialsData& trial)
{
    // Both are compared as written, whatever their zones.
    const QDateTime closing = readServerDate(trial.closing_date);
    const QDateTime now = service<Clock>().nowLocal();
    // A closing date that cannot be read counts as open. The test is strict: with a closing at
    // 18:00:00, a clock at exactly 18:00:00 still gives an open trial.
    return closing.isValid() && std::pair(now.date(), now.time()) > std::pair(closing.date(), closing.time());
}

PanelTrial::Offer offerFor(const VelkTrialsData& trial)
{
    using enum PanelTrial::Offer;
    const auto isOfTrial = [&trial](const VelkEventPtr& event) { return event->trialId == trial.id; };
    // Only a trial without races is matched here, ahead of the closing test, so a result already
    // owned wins over joining. A row with races gets this offer later, from `createImages`.
    if (trial.children_trials_count < 1 && std::ranges::any_of(VelkUser::Instance().EventList, isOfTrial))
        return SeeTrophy;
    if (isClosed(trial))
        return trial.participating ? AccessTrophy : RecoverTrophy;
    return trial.participating ? AlreadyIn : Join;
}

} // namespace

PanelTrial::PanelTrial(const VelkTrialsData& trial)
    : Trial(trial), TrialDate(readServerDate(trial.date)), offer(offerFor(trial))
{
}

QString PanelTrial::caption() const
{
    switch (offer) {
    case Offer::SeeTrophy:
        return translate("Text_VoirMonTrophee");
    case Offer::AccessTrophy:
        return translate("AccessMyTrophy");
    case Offer::RecoverTrophy:
        return translate("RecoverMyTrophy");
    case Offer::AlreadyIn:
        return translate("ImAlreadyParticipating");
    case Offer::Join:
        break;
    }
    return translate("AttendingButton");
}

QString PanelTrial::detail() const
{
    return Trial.children_trials_count < 1
               ? Trial.name
               : QString::number(Trial.children_trials_count) + " " + translate("Trials");
}

QString PanelTrial::dateText() const
{
    return TrialDate.isValid() ? translate("On") + " " + spelledDate(Trial.date) : QString();
}

bool PanelTrial::matches(const QString& key) const
{
    const auto contains = [&key](const QString& text) { return searchKey(text).contains(key); };
    return key.isEmpty() || contains(Trial.event_name) || contains(Trial.name) ||
           contains(Trial.description) || contains(dateText());
}

} // namespace velk
