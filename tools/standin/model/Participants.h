#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

/// The bib, team and answers of a request, under the keys that records use.
Json registrationFields(const Json& body);

/// Registers the account. If the organiser had listed its address, it takes that guest's place and result.
const Json& enrol(Database& db, const Json& trial, const Json& user, const Json& fields);
const Json& addGuest(Database& db, const Json& trial, const Json& person);
/// The trial's guests who have not declined.
Rows guestsOf(const Database& db, const Json& trial);
const Json& guestWithEmail(const Database& db, const Json& trial, const std::string& email);

/// The reply to adding people: each of its lists, and their sizes.
class Additions {
public:
    Additions();
    void note(const std::string& list, Json person);
    Json json() const { return m_json; }

private:
    Json m_json;
};

} // namespace velk::standin
