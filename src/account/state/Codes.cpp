/*
 * Tells a participant's code from an event's by its shape, and finds the one event that has a
 * given code.
 */
#include "account/state/Codes.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"

namespace velk {

std::optional<ParticipantCode> ParticipantCode::read(const QString& text)
{
    // 1234A56 gives phone 1234 and codeA A56. indexOf finds the first A, so 12A4A56 is turned
    // down, its first being at 2.
    if (text.size() != 7 || text.indexOf('A') != 4)
        return std::nullopt;
    return ParticipantCode{text.left(4), text.mid(4)};
}

Promise<VelkTrialsResponse> findEventByCode(const QString& code)
{
    const TrialsParameters filter{
        .open_trials = true, .closed_trials = true, .participated = true, .code = code};
    const Promise<VelkTrialsResponse> found;
    // No owner is passed, so the answer does not hang on a screen. No event, or two, rejects with
    // NoSuchCode; other failures are passed on as they came.
    accepted(VelkTrialsAPIClient::Instance().GetTrials("", filter, false))
        .then(
            nullptr,
            [found](const VelkTrialsResponse& reply) {
                if (reply.data.size() == 1)
                    found.resolve(reply);
                else
                    found.reject(NoSuchCode("no single event has this code"));
            },
            [found](const Failure& error) {
                log::error("VelkUIIdentification - GetTrialsByCode | error : " + error.message());
                found.reject(error);
            });
    return found;
}

QString codeFailureCause(const Failure& error)
{
    return error.as<NoSuchCode>() ? QString() : failureCause(error);
}

} // namespace velk
