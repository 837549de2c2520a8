#pragma once

#include "backend/call/Refusal.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

/// Turns a request into the outcome of a save. When it is accepted, `take` gets the reply and gives the
/// outcome, as a promise since it may save further; otherwise the outcome is false.
template <class Reply, class Take>
Promise<bool> saveOutcome(const Promise<Reply>& request, Take take)
{
    const Promise<bool> outcome;
    accepted(request).then(
        VelkUser::Instance().session(),
        [outcome, take](const Reply& reply) {
            take(reply).then(nullptr, [outcome](bool saved) { outcome.resolve(saved); });
        },
        [outcome](const Failure& error) {
            log::error("VelkTrialCreateManager | error : " + error.message());
            wizard().saveFailure = failureCause(error);
            outcome.resolve(false);
        });
    return outcome;
}

/// The same for a reply that holds the stored record, which only counts when it has an id.
template <class Record, class Take>
Promise<bool> whenStored(const Promise<VelkServerResponseGeneric<Record>>& request, Take take)
{
    return saveOutcome(request, [take](const VelkServerResponseGeneric<Record>& reply) {
        if (!reply.data.id.isEmpty())
            return take(reply.data);
        wizard().saveFailure = "refused";
        return Promise<bool>::resolved(false);
    });
}

inline Promise<bool> saved()
{
    return Promise<bool>::resolved(true);
}

/// A save that stopped before anything was sent, which must not be told with an earlier failure's cause.
inline Promise<bool> notSent()
{
    wizard().saveFailure.clear();
    return Promise<bool>::resolved(false);
}

} // namespace velk
