/*
 * Holds the account data exchanged with the back end: replies are wrapped in
 * VelkServerResponseGeneric by the aliases at the end, and the other records are request bodies or
 * parts of a reply. VELK_RECORD repeats the fields that take part in the JSON mapping, so a new
 * field has to be added in both places. Some bodies are filled by position in
 * VelkUserApiClient.cpp, which makes member order matter.
 */
#pragma once

#include "backend/call/VelkServerResponse.h"
#include "backend/trophies/ImageRecords.h"

namespace velk {

struct EmailChangeRequest {
    QString email;

    VELK_RECORD(email)
};

struct PreInscriptionOrganizer {
    QString name;
    // ImageInfo holds its version as text; versionNumber() converts it.
    ImageInfo image;

    VELK_RECORD(name, image)
};

/// An account.
struct VelkUserData {
    QString id;
    QString first_name;
    QString last_name;
    QString email; ///< Empty while the address awaits confirmation.
    // Held by value, so it exists even when no change is pending; its email is then empty by
    // default.
    EmailChangeRequest pending_email_change_request;
    QString phone_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString image_url;
    PreInscriptionOrganizer pre_inscription_organizer;
    // Dates stay as received text; convert them before comparing.
    QString registration_date;
    QString email_validation_enforcement_date;
    bool show_welcome_medal = false;
    bool pro_user = false; ///< May make an event public.

    VELK_RECORD(id, first_name, last_name, email, pending_email_change_request, phone_number, address_number,
                address_street, address_zip_code, address_city, address_country, image_url,
                pre_inscription_organizer, registration_date, email_validation_enforcement_date,
                show_welcome_medal, pro_user)
};

/// A reply, despite its name.
struct VelkUserEmailExistBody {
    QString email;
    bool exists = false;
    // Separate from exists: one reply answers for the address and for a phone number.
    bool phone_number_exists = false;

    VELK_RECORD(email, exists, phone_number_exists)
};

// What a search by email returns. It has an image id where VelkUserData has a URL.
struct VelkPrivateUserData {
    QString id;
    QString first_name;
    QString last_name;
    QString birthdate;
    QString image_id;

    VELK_RECORD(id, first_name, last_name, birthdate, image_id)
};

/// A setting of the server.
struct VelkParameterData {
    QString key;
    // Text whatever the setting means, so the caller converts it.
    QString value;

    VELK_RECORD(key, value)
};

// PutUserData fills this by position. All the members are QString, so a changed order still
// compiles but sends values under the wrong keys.
struct VelkUserBody {
    QString first_name;
    QString last_name;
    QString phone_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;

    VELK_RECORD(first_name, last_name, phone_number, address_number, address_street, address_zip_code,
                address_city, address_country)
};

// Sent for a user chosen by id, and also carries the email, title and notes that VelkUserBody
// lacks.
struct UpdateUserBody {
    QString first_name;
    QString last_name;
    QString email;
    QString genre; ///< "M." or "Mme"
    QString phone_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString notes;

    VELK_RECORD(first_name, last_name, email, genre, phone_number, address_number, address_street,
                address_zip_code, address_city, address_country, notes)
};

// Shared by the email change, which sets only the address, and the forgotten password and code
// requests, which fill every member by position.
struct VelkUserEmailChangeBody {
    QString email;
    bool send_by_mail = false;
    bool send_by_sms = false;
    QString phone_number;

    VELK_RECORD(email, send_by_mail, send_by_sms, phone_number)
};

struct VelkUserPasswordChangeBody {
    QString old_password;
    QString new_password;

    VELK_RECORD(old_password, new_password)
};

using VelkUserInfoResponse = VelkServerResponseGeneric<VelkUserData>;
using VelkEmailResponse = VelkServerResponseGeneric<VelkUserEmailExistBody>;
using GetUserByEmailResponse = VelkServerResponseGeneric<VelkPrivateUserData>;
using VelkParameterResponse = VelkServerResponseGeneric<VelkParameterData>;

} // namespace velk
