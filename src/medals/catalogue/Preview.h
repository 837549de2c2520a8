#pragma once

#include "backend/trials/TrialRecords.h"
#include "backend/trophies/TrophyRecords.h"

namespace velk {

/// Makes `trophy` the one to display, with the signed-in user as its winner. `trialType` may be null.
void displayAsWon(const Trophy& trophy, const TrialTypeItem* trialType = nullptr);
/// The same, then opens the 3-D preview, which leads back to `fromScene`.
void openPreview(const Trophy& trophy, const QString& fromScene, const TrialTypeItem* trialType = nullptr);

} // namespace velk
