#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

// A result belongs to an account (`user_id`), to a guest (`guest_id`), or to a team without members.

/// The members that give a result to this account, as yet undiscovered.
Json ownedBy(const Json& user);
/// Gives an unclaimed result to the account, which joins the trial if it had not.
void claim(Database& db, const Json& result, const Json& user);
/// The trophy of the narrowest range that holds `place`; empty when none does. Place 0 is no place.
std::string trophyForPlace(const Database& db, const Json& trial, int place);

Json trophyView(const Database& db, const Json& trophy);
Json categoryView(const Database& db, const Json& category);
/// With its owner, trial, trophy and categories.
Json resultView(const Database& db, const Json& result);
Json resultList(const Database& db, const Rows& results);
/// With ids in place of those; empty for a null result.
Json flatResultView(const Json& result);

} // namespace velk::standin
