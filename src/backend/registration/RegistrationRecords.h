/*
 * Holds the plain records that travel with sign-up, desk pre-registration and the search for
 * pre-registered people. The Body records are filled in by the app and posted; the Data records
 * come back wrapped in VelkServerResponseGeneric, under the aliases at the end. Each record names
 * its fields twice, once as members and once in VELK_RECORD, and the two lists have to stay in
 * step. VelkPreUsersResponseData is also embedded in results, so a change to it reaches further
 * than registration.
 */
#pragma once

#include "backend/call/VelkServerResponse.h"

namespace velk {

// Register fills this with designated initialisers, which C++ accepts only in declaration order
// and only for an aggregate, so moving a field or adding a constructor breaks that call.
struct VelkInscriptionBody {
    QString first_name;
    QString last_name;
    QString email;
    QString phone_number;
    QString password;
    QString client_id;
    QString client_secret;
    QString result_code;
    QString locale;

    VELK_RECORD(first_name, last_name, email, phone_number, password, client_id, client_secret, result_code,
                locale)
};

// PreRegister posts this exactly as handed over. Unlike in Register, client_id and client_secret
// are therefore the caller's to fill.
struct VelkPreRegisterBody {
    QString first_name;
    QString last_name;
    QString email;
    QString genre;
    QString phone_number;
    QString number; ///< The bib.
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString trial_id;
    QString organizer;
    QString prospect_group;
    QString categories;
    QString send_mails; ///< The text "true" or "false", as for the next.
    QString send_sms;
    QString mail_template_name;
    QString sms_body_rp;
    QString sms_body_r;
    QString sms_body_ur;
    QString from_address;
    QString mail_subject;
    QString reply_to;
    QString client_id;
    QString client_secret;

    VELK_RECORD(first_name, last_name, email, genre, phone_number, number, address_number, address_street,
                address_zip_code, address_city, address_country, trial_id, organizer, prospect_group,
                categories, send_mails, send_sms, mail_template_name, sms_body_rp, sms_body_r, sms_body_ur,
                from_address, mail_subject, reply_to, client_id, client_secret)
};

// The trial isn't a field here because SearchPreUser puts its id in the path.
struct PreUserSearchBody {
    QString first_name;
    QString last_name;
    QString email;
    QString phone_number;
    QString bib_number;
    QString team_number;

    VELK_RECORD(first_name, last_name, email, phone_number, bib_number, team_number)
};

/// A person just pre-registered at the desk.
struct VelkInscriptionData {
    // PreRegister counts a reply with this empty as a refusal, so a record that arrives through it
    // has an id.
    QString id;
    QString first_name;
    QString last_name;
    QString email;
    QString genre;
    QString last_phone_digits;
    QString pin_code;
    QString phone_number;
    QString number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString pre_inscription_organizer_name;

    VELK_RECORD(id, first_name, last_name, email, genre, last_phone_digits, pin_code, phone_number, number,
                address_number, address_street, address_zip_code, address_city, address_country,
                pre_inscription_organizer_name)
};

/// A person pre-registered to a trial without an account.
struct VelkPreUsersResponseData {
    QString id;
    QString trial_id;
    QString first_name;
    QString last_name;
    QString email;
    QString gender;
    QString birthdate;
    QString phone_number;
    QString address_country;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString notes;
    // The bib is called number in VelkPreRegisterBody, so copying between the two can't go by
    // field name.
    QString bib_number;
    QString team_number;
    QString info1;
    QString info2;

    VELK_RECORD(id, trial_id, first_name, last_name, email, gender, birthdate, phone_number, address_country,
                address_number, address_street, address_zip_code, address_city, notes, bib_number,
                team_number, info1, info2)
};

using VelkInscriptionResponse = VelkServerResponseGeneric<VelkInscriptionData>;
using VelkPreUsersResponse = VelkServerResponseGeneric<QList<VelkPreUsersResponseData>>;
using VelkPreUsersCountResponse = VelkServerResponseGeneric<int>;

} // namespace velk
