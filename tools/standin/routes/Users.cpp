/*
 * Answers the routes for a user's own account, for forgotten passwords and codes, and for searches
 * among users. Handlers read the signed-in account from call.user and the input from the body or
 * the path, and throw a Refusal with a code when a request cannot be met. An email change is only
 * stored as pending here and then confirmed by mail, which can be sent again later.
 */
#include "standin/model/Accounts.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Reply profile(Call& call)
{
    return ok(with(accountView(call.user),
                   pick(call.user, "pending_email_change_request pre_inscription_organizer")));
}

Reply updateProfile(Call& call)
{
    // Only the picked names and address keys are copied, so other keys in the body change nothing.
    call.db.users.update(
        call.user, with(pick(call.body, "first_name last_name phone_number"), pick(call.body, addressKeys)));
    return profile(call);
}

Reply setLocale(Call& call)
{
    call.db.users.update(call.user, {{"locale", call.argument()}});
    return ok(call.argument());
}

const std::string& pendingEmail(const Json& user)
{
    return text(member(user, "pending_email_change_request"), "email");
}

// Serves both the first message and the resend route, and relies on the pending address already
// being stored.
Reply mailConfirmation(Call& call)
{
    if (pendingEmail(call.user).empty())
        throw Refusal{"NO_PENDING_EMAIL"};
    sendMail(call.db, pendingEmail(call.user), "Confirmez votre adresse e-mail",
             "Confirmez cette adresse pour l'associer à votre compte Velkcup.");
    return ok();
}

Reply changeEmailLater(Call& call)
{
    const std::string& email = text(call.body, "email");
    // Repeating the address that is already pending is refused too; the resend route is the way to
    // get another mail.
    if (!accountWithEmail(call.db, email).is_null() || alike(email, pendingEmail(call.user)))
        throw Refusal{"EMAIL_ALREADY_USED"};
    // This has to come before mailConfirmation, which reads the address back from call.user and
    // would otherwise throw NO_PENDING_EMAIL or write to the previous one.
    call.db.users.update(call.user, {{"pending_email_change_request", {{"email", email}}}});
    return mailConfirmation(call);
}

Reply changePassword(Call& call)
{
    if (!hasPassword(call.user, text(call.body, "old_password")))
        throw Refusal{"INVALID_PASSWORD", "Invalid password"};
    setPassword(call.db, call.user, text(call.body, "new_password"));
    return ok();
}

// An unknown address is an ordinary answer here, with "exists" false, whereas findByEmail refuses
// it.
Reply emailExists(Call& call)
{
    const Json& user = accountWithEmail(call.db, call.argument());
    return ok({{"email", call.argument()},
               {"exists", !user.is_null()},
               {"phone_number_exists", !text(user, "phone_number").empty()}});
}

// The two flags are independent: a body may ask for mail, SMS or both, and with neither the reply
// is still ok though nothing is sent.
Reply remind(Call& call, const Json& user, const std::string& subject, const std::string& message)
{
    if (flag(call.body, "send_by_mail"))
        sendMail(call.db, text(user, "email"), subject, message);
    if (flag(call.body, "send_by_sms")) {
        const std::string& known = text(user, "phone_number");
        sendSms(call.db, known.empty() ? text(call.body, "phone_number") : known, message);
    }
    return ok();
}

Reply forgottenPassword(Call& call)
{
    const Json& user = accountWithEmail(call.db, text(call.body, "email"));
    if (user.is_null())
        throw Refusal{"EMAIL_NOT_FOUND"};
    return remind(call, user, "Votre mot de passe Velkcup",
                  "Suivez ce lien pour choisir un nouveau mot de passe.");
}

Reply forgottenCode(Call& call)
{
    const Json& user = accountWithEmail(call.db, text(call.body, "email"));
    // The pin_code decides whether there is a code to remind of, while the message carries the
    // sign_in_code.
    if (text(user, "pin_code").empty())
        throw Refusal{"CODE_NOT_FOUND"};
    return remind(call, user, "Votre code Velkcup", "Votre code participant : " + text(user, "sign_in_code"));
}

// Both user searches answer through this view, so a field added here is shown to whoever searches.
Json searchView(const Json& user)
{
    return pick(user, "id first_name last_name birthdate image_id");
}

Reply findByEmail(Call& call)
{
    const Json& user = accountWithEmail(call.db, call.argument());
    if (user.is_null())
        throw Refusal{"EMAIL_NOT_FOUND"};
    return ok(searchView(user));
}

Reply findByName(Call& call)
{
    Rows users = call.db.users.all();
    // A user stays only if both names match.
    std::erase_if(users, [&](const Json* user) {
        return !mentions(text(*user, "first_name"), text(call.body, "first_name")) ||
               !mentions(text(*user, "last_name"), text(call.body, "last_name"));
    });
    // The minimum keeps resize from growing the list: 45 matches are cut to 20, but 3 stay 3
    // instead of being padded with null pointers that searchView would then read.
    users.resize(std::min<std::size_t>(users.size(), 20));
    return ok(listOf(users, searchView));
}

Reply mailAdministrators(Call& call)
{
    sendMail(call.db, "admin@velkcup.example", text(call.body, "mail_object"), text(call.body, "mail_body"));
    return ok();
}

} // namespace

Routes userRoutes()
{
    return {
        {"GET /users/me", profile},
        {"PUT /users/me", updateProfile, JsonBody},
        {"PUT /users/me/locale/{}", setLocale},
        {"POST /users/me/emailchange", changeEmailLater, JsonBody},
        {"POST /users/me/emailchange/resend", mailConfirmation},
        {"PATCH /users/me/password", changePassword, JsonBody},
        {"GET /email_exists/{}", emailExists, NoToken},
        {"POST /passwords/forgotten", forgottenPassword, NoToken | JsonBody},
        {"POST /codes/forgotten", forgottenCode, NoToken | JsonBody},
        {"GET /users/search/{}", findByEmail},
        {"POST /users/search/private", findByName, JsonBody},
        {"POST /users/communication/admin", mailAdministrators, JsonBody},
        {"POST /communication/admin", mailAdministrators, NoToken | JsonBody},
    };
}

} // namespace velk::standin
