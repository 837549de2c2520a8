/*
 * Holds the bodies of the sign-in and token requests and the token data that answers them. Several
 * bodies are filled by position from QString values alone, so swapping two of their fields still
 * compiles but puts values under the wrong names.
 */
#pragma once

#include "backend/call/VelkServerResponse.h"

namespace velk {

// Serves two ways of signing in, told apart by grant_type: "Password" goes with email and
// password, "IdentificationCode" with the code and the phone digits. The unused pair stays empty.
struct VelkConnectionBody {
    QString email;
    QString password;
    QString identification_code;
    QString last_phone_number_digits;
    QString grant_type;
    QString client_id;
    QString client_secret;

    VELK_RECORD(email, password, identification_code, last_phone_number_digits, grant_type, client_id,
                client_secret)
};

struct VelkRefreshBody {
    QString refresh_token;
    QString client_id;
    QString client_secret;

    VELK_RECORD(refresh_token, client_id, client_secret)
};

struct VelkUpdatePlatformBody {
    QString access_token;
    QString platform;

    VELK_RECORD(access_token, platform)
};

struct VelkFacebookBody {
    QString facebook_code;
    QString grant_type;
    QString client_id;
    QString client_secret;

    VELK_RECORD(facebook_code, grant_type, client_id, client_secret)
};

struct VelkFacebookAssociateAccountBody {
    QString facebook_code;

    VELK_RECORD(facebook_code)
};

struct VelkFacebookRegisterBody {
    QString facebook_code;
    QString client_id;
    QString client_secret;

    VELK_RECORD(facebook_code, client_id, client_secret)
};

struct VelkConnectionData {
    QString access_token;
    QString refresh_token;
    // A duration, so whoever stores it has to note the time of arrival too: 3600 means one hour.
    quint64 expires_in = 0; ///< Seconds for which the access token is valid.
    QString token_type;

    VELK_RECORD(access_token, refresh_token, expires_in, token_type)
};

using VelkConnectionResponse = VelkServerResponseGeneric<VelkConnectionData>;

/// Indented JSON, with the secrets left out.
QString toText(const VelkConnectionBody& body);
QString toText(const VelkConnectionResponse& response);

} // namespace velk
