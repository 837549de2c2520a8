/*
 * Holds what the app sends about the participants of a trial: registrations, lists of people,
 * results and small switches. VelkTrialUsersAPIClient and VelkTrialUsersAPIClientGeneric take many
 * of these structs as request bodies, so filling the fields is the caller's job. VELK_RECORD takes
 * the field names a second time, so a field added to a struct has to be added to that list as
 * well, or the macro does not know it.
 */
#pragma once

#include "platform/json/Record.h"

namespace velk {

// One of the two ids is meant to be filled and the other left empty, the same split that
// VelkTrialUsersData2bis::hasAccount() makes when participants are read.
struct UserScore {
    QString trial_user_id; ///< For a participant with an account.
    QString pre_user_id;   ///< For one without.
    QString bib_number;
    QString team_number;
    QString email;
    QString first_name;
    QString last_name;
    QString phone_number;
    QList<QString> results;

    VELK_RECORD(trial_user_id, pre_user_id, bib_number, team_number, email, first_name, last_name,
                phone_number, results)
};

// The switches all start as false, so a body with just the scores filled in changes nothing and
// asks for no mail or SMS.
struct VelkTrialUserScoreBody {
    QList<UserScore> scores;
    bool change_results = false; ///< False only asks what would change.
    bool send_mail = false;
    bool send_sms = false;
    bool show_rank = false;

    VELK_RECORD(scores, change_results, send_mail, send_sms, show_rank)
};

/// The registration of a person who is not signed in.
struct VelkTrialUserBody2 {
    QString first_name;
    QString last_name;
    QString email;
    QString phone_number;
    QString birthdate;
    QString gender;
    QString password;
    QString bib_number;
    QString team_number;
    QString info_1;
    QString info_2;
    bool conditions_accepted = false;
    QString client_id;
    QString client_secret;
    QString locale;

    VELK_RECORD(first_name, last_name, email, phone_number, birthdate, gender, password, bib_number,
                team_number, info_1, info_2, conditions_accepted, client_id, client_secret, locale)
};

/// A person entered by somebody else.
struct VelkTrialUserBody {
    QString id; ///< Of the account.
    QString email;
    QString first_name;
    QString last_name;
    QString phone_number;
    QString bib_number;
    QString team_number;
    QString info_1;
    QString info_2;
    QString gender;
    QString birthdate;
    QString password;

    VELK_RECORD(id, email, first_name, last_name, phone_number, bib_number, team_number, info_1, info_2,
                gender, birthdate, password)
};

struct VelkTrialUserListBody {
    QList<VelkTrialUserBody> users;
    bool send_mail = false;
    bool send_sms = false;

    VELK_RECORD(users, send_mail, send_sms)
};

struct VelkTrialUserMeBody {
    QString bib_number;
    QString info_1;
    QString info_2;
    QString team_number;
    bool conditions_accepted = false;

    VELK_RECORD(bib_number, info_1, info_2, team_number, conditions_accepted)
};

// Has no conditions_accepted, unlike VelkTrialUserMeBody, so a participant's update cannot carry a
// new acceptance.
struct VelkTrialUserUpdateMeBody {
    QString bib_number;
    QString info_1;
    QString info_2;
    QString team_number;

    VELK_RECORD(bib_number, info_1, info_2, team_number)
};

struct VelkTrialResultTemplateFileBody {
    QString send_to;
    bool pre_fill = false;

    VELK_RECORD(send_to, pre_fill)
};

struct VelkTrialUserVerifiedBody {
    // Has to stay the first field, because SetTrialUserVerified() fills the struct by position
    // with VelkTrialUserVerifiedBody{verified}.
    bool value = false;

    VELK_RECORD(value)
};

struct UserSearchBody {
    QString first_name;
    QString last_name;
    QString email;

    VELK_RECORD(first_name, last_name, email)
};

} // namespace velk
