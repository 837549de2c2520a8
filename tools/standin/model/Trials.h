#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

inline constexpr std::string_view rightKeys =
    "trial_access grant_trial_access_permitted add_users_permitted "
    "add_trophies_permitted input_results_permitted add_pro_users_permitted";

/// The trial named by the first segment of the call's path.
const Json& trialOf(const Call& call);
/// The same, refused unless the caller holds `right` on it.
const Json& managedTrial(const Call& call, std::string_view right = "trial_access");
void requireRight(const Call& call, const Json& trial, std::string_view right);

/// The parent of a race; an event is its own.
const Json& eventOf(const Database& db, const Json& trial);
Rows racesOf(const Database& db, const Json& event);
/// The trial and its races.
Rows familyOf(const Database& db, const Json& trial);
bool isClosed(const Json& trial);
bool isLaunched(const Database& db, const Json& trial);
bool mayDistribute(const Database& db, const Json& trial);

/// The record of `table` that ties the user to the trial, or null.
const Json& linkOf(const Table& table, const Json& trial, const std::string& userId);
/// The user's rights on the trial, or else on its event; null without any.
const Json& rightsOn(const Database& db, const Json& trial, const std::string& userId);
bool takesPart(const Database& db, const Json& trial, const std::string& userId);

/// Stores an event with all rights for its owner.
const Json& createEvent(Database& db, Json event, const Json& owner);
/// Stores a race as the last of its event.
const Json& createRace(Database& db, Json race, const Json& event);
void launch(Database& db, const Json& event, const Json& user);
Json service(const std::string& designation);

/// The whole record, as the caller may see it.
Json trialView(const Call& call, const Json& trial);
/// A list of them, the latest first.
Json trialList(const Call& call, Rows trials);
/// The short record inside a result.
Json trialSummary(const Database& db, const Json& trial);
Json rightsView(const Database& db, const Json& rights);

} // namespace velk::standin
