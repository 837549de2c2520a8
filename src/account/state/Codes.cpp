#include "account/state/Codes.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "platform/device/Log.h"

namespace velk {

std::optional<ParticipantCode> ParticipantCode::read(const QString& text)
{
    if (text.size() != 7 || text.indexOf('A') != 4)
        return std::nullopt;
    return ParticipantCode{text.left(4), text.mid(4)};
}

Promise<VelkTrialsResponse> findEventByCode(const QString& code)
{
    const TrialsParameters filter{
        .open_trials = true, .closed_trials = true, .participated = true, .code = code};
    const auto search = VelkTrialsAPIClient::Instance().GetTrials("", filter, false);
    search.then(nullptr, {}, [](const Failure& error) {
        log::error("VelkUIIdentification - GetTrialsByCode | error : " + error.message());
    });
    return accepted(search, [](const VelkTrialsResponse& reply) { return reply.data.size() == 1; });
}

} // namespace velk
