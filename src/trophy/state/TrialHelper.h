#pragma once

#include "backend/trials/TrialRecords.h"

namespace velk::TrialHelper {

/// The shape of a result of that type, "x" standing for a digit; empty without a type.
QString ToDisplayableFormat(const TrialTypeItem* trialType, bool withPrefixAndSuffix);

/// Prepares the preview of an entry of `trialId`, the wizard's trial. False when there is no such entry.
bool SetTrophyPreviewPrefs(const QString& trialId, const QString& trialTrophyId,
                           const QString& previousScene);

bool IsCustomMedalAllowed(const QList<VelkAppServices>& appServices);

} // namespace velk::TrialHelper
