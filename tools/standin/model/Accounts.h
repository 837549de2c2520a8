#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

inline constexpr std::string_view addressKeys =
    "address_number address_street address_zip_code address_city address_country";

/// Null when no account has that address, in whatever case it is written.
const Json& accountWithEmail(const Database& db, const std::string& email);
/// Takes the identity and the `password`, if any, of `person`.
const Json& createAccount(Database& db, const Json& person);
const Json& changeEmail(Database& db, const Json& user, const std::string& email);

void setPassword(Database& db, const Json& user, const std::string& password);
bool hasPassword(const Json& user, const std::string& password);
/// Gives the account a sign-in code (four digits, then "A" and two digits) unless it has one.
void giveCode(Database& db, const Json& user);

/// Signs the user in and returns the tokens.
Json openSession(Database& db, const Json& user);

/// The account as other records embed it, without its secrets.
Json accountView(const Json& user);
/// The same with the notes and the sign-in code, for the organisers of a trial.
Json deskView(const Json& user);

void sendMail(Database& db, const std::string& to, const std::string& subject, const std::string& body);
void sendSms(Database& db, const std::string& to, const std::string& body);

} // namespace velk::standin
