/*
 * Shows the download size of the newest trophy, rounded to a tenth of a megabyte, and offers to
 * load its images or go back to the stored view.
 */
#include "collection/award/VelkUIRemisePoids.h"

#include "collection/view/CollectionScenes.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"

#include <QLocale>

#include <cmath>

namespace velk {
namespace {

const SceneRegistration<VelkUIRemisePoids> scene(CollectionScenes::awardSize,
                                                 "collection/award/RemisePoids.qml");

} // namespace

void VelkUIRemisePoids::start()
{
    const VelkEventPtr result = VelkUser::Instance().LatestTrophy;
    const VelkcupPtr trophy = result ? result->firstTrophy() : nullptr;
    if (!trophy)
        return;
    // Zero means not reckoned yet; the sum is kept on the trophy, so a later visit does not repeat
    // it.
    if (trophy->AssetMbSizeToDownload == 0)
        trophy->AssetMbSizeToDownload = Velkcup::GetAllTrophyAssetMbSizeToDownload(*trophy);
    // Halves go to the even digit.
    const double megabytes = std::nearbyint(trophy->AssetMbSizeToDownload * 10.0) / 10;
    // For example, 12.25 becomes 122.5, then 122, and is shown as 12.2 with the locale's decimal
    // sign.
    WeightText.compose([megabytes] { return translate("AwardSize", QLocale().toString(megabytes, 'f', 1)); });
}

void VelkUIRemisePoids::Download()
{
    VelkUser::Instance().LoadImagesLatestTrophy();
}

void VelkUIRemisePoids::Return()
{
    CollectionScenes::openStoredView();
}

} // namespace velk
