#pragma once

#include "backend/trials/TrialRecords.h"

namespace velk {

/// Whether a list of a trial with this status is open to a viewer who has no rights on the trial.
inline bool isOpenTo(int status, bool participating)
{
    return status == 2 || (status == 1 && participating);
}

/// For each of `texts`, its place in the alphabetical order of the app's language.
QList<int> alphabeticalPlaces(const QStringList& texts);

} // namespace velk
