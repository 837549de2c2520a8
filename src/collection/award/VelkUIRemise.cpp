/*
 * Presents the newest trophy and, on Continue, records it as discovered before opening the viewer.
 * Both steps read the shared VelkUser: _DisplayScene waits for the trophy's picture, or shows a
 * placeholder when there is no trophy, with the hidden game's score if one is pending. Continue
 * then either sends the update through markDiscovered or clears the score and goes back to the
 * stored view.
 */
#include "collection/award/VelkUIRemise.h"

#include "backend/results/VelkUserResultsAPIClient.h"
#include "collection/list/VelkClickImageTrophy.h"
#include "collection/view/CollectionScenes.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"

#include <QRegularExpression>

namespace velk {
namespace {

const SceneRegistration<VelkUIRemise> scene(CollectionScenes::award, "collection/award/Remise.qml");

bool isGameScorePending()
{
    // Strictly above the trigger: a score equal to it does not count as pending.
    return VelkUser::Instance().SecretScore > VelkParameters::SecretGameTrigger;
}

/// Whether the reply names a category of the result as unknown; the result then loses it.
bool dropUnknownCategory(VelkEvent& result, const VelkServerResponse& reply)
{
    // Matches 8-4-4-4-12 hexadecimal digits. Optional braces stay in the captured text, which is
    // then compared exactly with the category ids.
    static const QRegularExpression identifier(
        R"(\{?[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}\}?)");
    if (reply.is_success || reply.error_code != "CATEGORY_NOT_FOUND")
        return false;
    const QString id = identifier.match(reply.error_message).captured();
    // True only if a category was really removed. markDiscovered relies on this to end its
    // retries, as each one then has a shorter list than the last.
    return !id.isEmpty() && result.categories.removeIf(
                                [&id](const VelkUserCategoryInfo& category) { return category.id == id; });
}

void openViewer(const VelkEvent& result)
{
    service<Preferences>().setText(VelkParameters::TrophySceneOrigin, CollectionScenes::award);
    VelkClickImageTrophy::openViewer(result.number, VelkUser::Instance().trophyIdToDisplay,
                                     VelkParameters::Start().FirstScenePreference);
}

} // namespace

Routine VelkUIRemise::_DisplayScene()
{
    const VelkEventPtr result = VelkUser::Instance().LatestTrophy;
    const VelkcupPtr trophy = result ? result->firstTrophy() : nullptr;
    if (!trophy) {
        placeholder.show();
        // The score is captured by value, so the text keeps its number after Continue resets
        // SecretScore.
        if (isGameScorePending())
            Tuasgagne.compose(
                [score = VelkUser::Instance().SecretScore] { return translate("AwardGameScore", score); });
        co_return;
    }

    Tuasgagne.compose(translation("AwardWon"));
    eventName.setText(result->eventName);
    loadingCircle.show();
    // The predicate refers to a local of this coroutine, which stays alive in its frame during the
    // wait.
    co_await until([&trophy] { return trophy->spriteCarrouselloaded; });
    loadingCircle.hide();
    card.setImage(trophy->carrouselPicture());
    card.show();
}

void VelkUIRemise::Continue()
{
    VelkUser& user = VelkUser::Instance();
    if (user.LatestTrophy && !isGameScorePending())
        return markDiscovered(user.LatestTrophy);
    user.SecretScore = 0;
    CollectionScenes::openStoredView();
}

void VelkUIRemise::markDiscovered(const VelkEventPtr& result)
{
    const VelkUserResultUpdateBody body{.categories_id = result->categoryIds(), .discovered = true};
    // After a failure or a refusal the screen stays as it is, and its button tries again.
    VelkUserResultsAPIClient::Instance()
        .UpdateResult(accessToken(), result->userResultId, body)
        .then(this, [this, result](const VelkUpdateUserResultsResponse& reply) {
            if (dropUnknownCategory(*result, reply)) {
                // The body is built anew from the shortened list: with three categories, one of
                // them unknown, the second request carries two.
                markDiscovered(result);
            } else if (reply.is_success) {
                // Set only once the server has accepted the update, so a refused one leaves the
                // result undiscovered here too.
                result->discovered = true;
                openViewer(*result);
            }
        });
}

} // namespace velk
