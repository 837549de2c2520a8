#include "account/recovery/ResultClaim.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"

namespace velk {

void ResultClaim::DisplayRetrieveTrophyPopup(const VelkUserResultsData& result)
{
    m_resultId = result.id;
    question.setText(translate("RecoverClaimQuestion", result.first_name, result.last_name));
    RetrieveTrophyPopup.show();
}

void ResultClaim::RetrieveResult() const
{
    if (m_resultId.isEmpty())
        return;
    RetrieveTrophyPopup.set("confirmEnabled", false);
    accepted(VelkTrialsAPIClient::Instance().SetMyUserResults(accessToken(), m_resultId))
        .then(
            m_screen, [](const auto&) { scenes().load(VelkParameters::instance()->FirstScenePreference); },
            [this](const Failure&) { RetrieveTrophyPopup.set("confirmEnabled", true); });
}

} // namespace velk
