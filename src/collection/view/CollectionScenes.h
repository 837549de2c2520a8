/*
 * Names further scenes of the collection and opens the collection in the view kept in the
 * preferences, so that callers need not know which one that is.
 */
#pragma once

#include "frame/core/PreferenceKeys.h"
#include "frame/core/SceneNames.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/service/Service.h"

namespace velk::CollectionScenes {

inline constexpr auto award = "Remise";
inline constexpr auto awardSize = "RemisePoids";
inline constexpr auto categories = "Categories";
inline constexpr auto createCategory = "CategoriesCreer";
inline constexpr auto customCategory = "CategoriesPerso";
inline constexpr auto fillCategory = "CategoriesAddMedalExist";

/// The list or the carrousel, whichever was open last.
inline QString storedView()
{
    // The list is the fallback when no view has been stored yet.
    return service<Preferences>().text(PreferenceKeys::TrophyCollectionMode, SceneNames::TROPHY_LIST);
}

inline void openStoredView()
{
    scenes().load(storedView());
}

} // namespace velk::CollectionScenes
