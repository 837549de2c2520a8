#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

/// Ranks the "scores" of `request` by the trial's type and gives each place its trophy; an empty value
/// cancels a result. Returns the results with the numbers of trophies added, changed and cancelled. Stores
/// nothing unless "change_results" is set.
Json distribute(Database& db, const Json& trial, const Json& request);

} // namespace velk::standin
