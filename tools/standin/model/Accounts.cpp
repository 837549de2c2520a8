/*
 * Creates and changes accounts, checks passwords, hands out sign-in codes and sessions, and queues
 * messages in the outbox. An email is stored twice: as written, and folded in email_key, which
 * accountWithEmail searches, so both must change together. The views pick fields by name, so a new
 * field stays out of replies until it is listed.
 */
#include "standin/model/Accounts.h"

#include <openssl/sha.h>

namespace velk::standin {
namespace {

Json digest(const Json& user, const std::string& password)
{
    // The id serves as salt, so two accounts with the same password get different digests, and a
    // digest can only be made once the id is known.
    const std::string salted = idOf(user) + password;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes;
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), bytes.data());
    return bytes;
}

} // namespace

const Json& accountWithEmail(const Database& db, const std::string& email)
{
    return db.users.first("email_key", folded(email));
}

const Json& createAccount(Database& db, const Json& person)
{
    Json account =
        with(pick(person, "first_name last_name email phone_number birthdate locale facebook_code"),
             pick(person, addressKeys));
    // Callers may send either key; genre wins when both are present.
    account["genre"] = text(person, person.contains("genre") ? "genre" : "gender");
    account["email_key"] = folded(text(person, "email"));
    account["registration_date"] = now();
    account["show_welcome_medal"] = true;
    const Json& user = db.users.add(std::move(account));
    // Follows the add, because the digest needs the id of the stored record.
    if (!text(person, "password").empty())
        setPassword(db, user, text(person, "password"));
    return user;
}

const Json& changeEmail(Database& db, const Json& user, const std::string& email)
{
    return db.users.update(user, {{"email", email}, {"email_key", folded(email)}});
}

void setPassword(Database& db, const Json& user, const std::string& password)
{
    db.users.update(user, {{"password_digest", digest(user, password)}});
}

bool hasPassword(const Json& user, const std::string& password)
{
    return member(user, "password_digest") == digest(user, password);
}

void giveCode(Database& db, const Json& user)
{
    if (!text(user, "pin_code").empty())
        return;
    std::string phone = text(user, "phone_number");
    std::erase_if(phone, [](char c) { return c < '0' || c > '9'; });
    std::string digits, pin;
    // Repeats until no account holds the code. A phone ending in 4567 gives a code such as
    // 4567A07; with fewer than four digits, or after a hundred clashes, the first four are random.
    for (int attempt = 0; attempt == 0 || !db.users.first("sign_in_code", digits + pin).is_null();
         ++attempt) {
        // Only a hundred codes share the same phone digits.
        digits = phone.size() >= 4 && attempt < 100 ? phone.substr(phone.size() - 4) : randomDigits(4);
        pin = "A" + randomDigits(2);
    }
    db.users.update(user, {{"last_phone_digits", digits}, {"pin_code", pin}, {"sign_in_code", digits + pin}});
}

Json openSession(Database& db, const Json& user)
{
    db.users.update(user, {{"has_logged_in", true}});
    const Json& session =
        db.sessions.add({{"user_id", idOf(user)}, {"access_token", newGuid()}, {"refresh_token", newGuid()}});
    // The lifetime and type go into the reply alone; the session record is not given them.
    return with(pick(session, "access_token refresh_token"),
                {{"expires_in", 3600}, {"token_type", "Bearer"}});
}

Json accountView(const Json& user)
{
    return with(pick(user, "id first_name last_name email genre birthdate phone_number image_id "
                           "registration_date show_welcome_medal has_logged_in pro_user"),
                pick(user, addressKeys));
}

Json deskView(const Json& user)
{
    return with(accountView(user), pick(user, "notes last_phone_digits pin_code"));
}

void sendMail(Database& db, const std::string& to, const std::string& subject, const std::string& body)
{
    // Without an address nothing is queued, and the caller is not told.
    if (!to.empty())
        db.outbox.add({{"kind", "mail"}, {"to", to}, {"subject", subject}, {"body", body}});
}

void sendSms(Database& db, const std::string& to, const std::string& body)
{
    if (!to.empty())
        db.outbox.add({{"kind", "sms"}, {"to", to}, {"body", body}});
}

} // namespace velk::standin
