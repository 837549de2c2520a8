#pragma once

#include "backend/trials/TrialRecords.h"

#include <optional>

namespace velk {

/// The stored format for what an organiser typed: a piece of "dd:hh:mm:ss.fffff" as it is, "D" for "x", and
/// "F" with the number of decimals for another piece of "x.xxxxxx". None for anything else.
std::optional<QString> resultFormatFromTyped(const QString& typed);

/// The same type but for its id.
bool isSameDefinition(const TrialTypeItem& a, const TrialTypeItem& b);

} // namespace velk
