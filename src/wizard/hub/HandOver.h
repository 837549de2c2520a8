#pragma once

#include "backend/trials/TrialRecords.h"

/// What the screens of other features must find in place when an organiser's screen opens them.
namespace velk {

/// For the participants and the results.
void makeCurrentTrial(const VelkTrialsData& event);
/// The designer returns to `scene`, with `overlay` over it when there is one.
void openMedalDesigner(const QString& scene, const QString& overlay = "");
/// The catalogue returns to the creation home, likewise.
void browseCatalogue(int actionOnClickTrophy, const QString& overlay = "");

} // namespace velk
