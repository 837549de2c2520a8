/*
 * Asks whether a found result is the user's and, once confirmed, claims it from the back end.
 * Displaying the question stores the result's id and RetrieveResult sends it, so without a
 * question first there is nothing to claim.
 */
#include "account/recovery/ResultClaim.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {

void ResultClaim::DisplayRetrieveTrophyPopup(const VelkUserResultsData& result)
{
    m_resultId = result.id;
    // The names are copied, since the text can be composed again after `result` is gone.
    question.compose([first = result.first_name, last = result.last_name] {
        return translate("RecoverClaimQuestion", first, last);
    });
    notClaimed.hide();
    RetrieveTrophyPopup.show();
}

void ResultClaim::RetrieveResult() const
{
    if (m_resultId.isEmpty())
        return;
    // Disabled before the call, so that a second press cannot send the claim twice.
    RetrieveTrophyPopup.set("confirmEnabled", false);
    notClaimed.hide();
    accepted(VelkTrialsAPIClient::Instance().SetMyUserResults(accessToken(), m_resultId))
        .then(
            m_screen, [](const auto&) { scenes().load(VelkParameters::instance()->FirstScenePreference); },
            [this](const Failure& error) {
                RetrieveTrophyPopup.set("confirmEnabled", true);
                showFailure(notClaimed, error);
            });
}

} // namespace velk
