#include "standin/model/Accounts.h"
#include "standin/model/Results.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

[[noreturn]] void turnAway(const std::string& message = "INVALID_CREDENTIALS_MESSAGE")
{
    throw Refusal{"INVALID_CREDENTIALS", message, 401};
}

void requireClient(const Call& call)
{
    if (text(call.body, "client_id").empty())
        throw Malformed{"no client_id"};
}

const Json& userWithPassword(const Call& call)
{
    const Json& user = accountWithEmail(call.db, text(call.body, "email"));
    if (hasPassword(user, text(call.body, "password")))
        return user;
    if (!user.contains("password_digest") && !text(user, "facebook_code").empty())
        turnAway("Email used with FB");
    if (!user.contains("password_digest") && !text(user, "pin_code").empty())
        turnAway("Email uses with Code");
    turnAway();
}

const Json& userWithCredentials(const Call& call)
{
    const std::string& grant = text(call.body, "grant_type");
    if (grant == "Password")
        return userWithPassword(call);
    if (grant == "Facebook")
        return call.db.users.first("facebook_code", text(call.body, "facebook_code"));
    if (grant != "IdentificationCode")
        throw Malformed{"unknown grant_type"};
    return call.db.users.first("sign_in_code", text(call.body, "last_phone_number_digits") +
                                                   text(call.body, "identification_code"));
}

Reply signIn(Call& call)
{
    requireClient(call);
    const Json& user = userWithCredentials(call);
    if (user.is_null())
        turnAway();
    return ok(openSession(call.db, user));
}

/// The old tokens stay valid, as a client may be stopped before it has stored the new ones.
Reply refresh(Call& call)
{
    requireClient(call);
    const Json& session = call.db.sessions.first("refresh_token", text(call.body, "refresh_token"));
    if (session.is_null())
        throw Refusal{"INVALID_REFRESH_TOKEN", "The refresh token is not valid", 401};
    return ok(openSession(call.db, call.db.users.find(text(session, "user_id"))));
}

Reply signUp(Call& call)
{
    requireClient(call);
    const std::string& email = text(call.body, "email");
    const std::string& socialCode = text(call.body, "facebook_code");
    if (socialCode.empty() && (email.empty() || text(call.body, "password").empty()))
        throw Refusal{.code = "MISSING_CREDENTIALS", .status = 400};
    if (!accountWithEmail(call.db, email).is_null() ||
        !call.db.users.first("facebook_code", socialCode).is_null())
        throw Refusal{.code = "EMAIL_ALREADY_USED", .status = 409};

    const Json& user = createAccount(call.db, call.body);
    const Json& result = call.db.results.first("code", text(call.body, "result_code"));
    if (!result.is_null() && text(result, "user_id").empty())
        claim(call.db, result, user);
    return ok(openSession(call.db, user));
}

Reply linkSocialAccount(Call& call)
{
    call.db.users.update(call.user, {{"facebook_code", text(call.body, "facebook_code")}});
    return ok();
}

Reply notePlatform(Call& call)
{
    call.db.users.update(call.user, {{"platform", text(call.body, "platform")}});
    return ok();
}

Reply registerDevice(Call& call)
{
    const Json& device =
        call.db.devices.add({{"user_id", call.userId()}, {"token", text(call.body, "token")}});
    return ok({{"registration_id", idOf(device)}});
}

Reply unregisterDevice(Call& call)
{
    call.db.devices.removeWhere("id", text(call.body, "registration_id"));
    return ok();
}

Reply parameter(Call& call)
{
    const Json values{{"client_version", "205"}, {"PRIVATE_EVENT_MAX_PARTICIPANTS", "30"}};
    return ok({{"key", call.argument()}, {"value", existing(member(values, call.argument()))}});
}

} // namespace

Routes signInRoutes()
{
    return {
        {"POST /users/login", signIn, NoToken | JsonBody},
        {"POST /users/refresh", refresh, NoToken | JsonBody},
        {"POST /users/register", signUp, NoToken | JsonBody},
        {"POST /users/me/facebook", linkSocialAccount, JsonBody},
        {"POST /users/me/platform", notePlatform, JsonBody},
        {"POST /notifications/register", registerDevice, JsonBody},
        {"POST /notifications/unregister", unregisterDevice, JsonBody},
        {"GET /parameters/{}", parameter},
    };
}

} // namespace velk::standin
