#pragma once

#include "backend/trials/TrialRecords.h"

namespace velk {

namespace VelkTrialHelper {

/// Whether joining the trial takes a form, rather than one tap.
bool IsInfoNeeded(const VelkTrialsData& trial);

} // namespace VelkTrialHelper

namespace VelkUIHelp {

/// What tells a trial from the others of its event: its sub-name when all share one name, else both.
QString GetSubtrialNameToDisplay(const VelkTrialsData& subtrial, const QList<VelkTrialsData>& subtrials);
QStringList GetSubtrialsNamesToDisplay(const QList<VelkTrialsData>& subtrials);

} // namespace VelkUIHelp

} // namespace velk
