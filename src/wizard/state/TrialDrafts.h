#pragma once

#include "backend/creation/CreationBodies.h"
#include "backend/trials/TrialRecords.h"

/// The records that the wizard starts from and the bodies that it sends; no state and no requests.
namespace velk::drafts {

/// The id of a team that the back end has yet to create.
inline constexpr auto nilId = "00000000-0000-0000-0000-000000000000";

VelkTrialsData blankEvent(bool privateEvent);

/// A new trial of `event` that will come `order`th, with nothing but the event's generalities.
VelkTrialsData blankTrial(const VelkTrialsData& event, int order);
/// A new trial of `event` named `name`, with the settings and teams of `source`.
VelkTrialsData copyOfTrial(const VelkTrialsData& source, const VelkTrialsData& event, const QString& name,
                           int order);

/// Makes `event` carry the settings of its last trial. It keeps its identity, address and code.
void foldInto(VelkTrialsData& event, const VelkTrialsData& trial);

VelkTrialCreateItem getTrialBody(const VelkTrialsData& trial);

} // namespace velk::drafts
