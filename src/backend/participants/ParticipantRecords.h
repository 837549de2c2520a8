/*
 * Describes what the back end returns about participants, built up from small records. An account,
 * its registration to a trial and its result are separate structs, and VelkTrialUsersData2 and
 * VelkTrialUsersData2bis put them side by side for one participant. Absence is told by an empty id
 * rather than by a null, because the nested records are plain members that exist even when the
 * reply holds nothing for them. The aliases at the end wrap the payloads in
 * VelkServerResponseGeneric, the form in which the clients' promises deliver them.
 */
#pragma once

#include "backend/participants/ParticipantBodies.h"
#include "backend/registration/RegistrationRecords.h"
#include "backend/signin/SignInRecords.h"
#include "backend/trials/TrialRecords.h"

namespace velk {

/// The account of a participant.
struct VelkTrialUsersData {
    QString id;
    QString first_name;
    QString last_name;
    QString email;
    // Spelled genre here and in VelkTrialUsersByNumberData, but gender in the result, the
    // pre-registration and the request bodies that have it, so copying between them has to be done
    // field by field.
    QString genre;
    QString birthdate;
    QString phone_number;
    QString bib_number;
    QString original_score;
    int rank = 0;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString notes; ///< The desk keeps the medal order here, in parts separated by "#".
    QString image_id;
    QString image_url;
    QString registration_date;
    QString email_validation_enforcement_date;
    bool show_welcome_medal = false;
    bool has_logged_in = false;
    QString last_phone_digits;
    QString pin_code;
    QString created_by_user_id;
    QString registered_by_user_id;

    VELK_RECORD(id, first_name, last_name, email, genre, birthdate, phone_number, bib_number, original_score,
                rank, address_number, address_street, address_zip_code, address_city, address_country, notes,
                image_id, image_url, registration_date, email_validation_enforcement_date, show_welcome_medal,
                has_logged_in, last_phone_digits, pin_code, created_by_user_id, registered_by_user_id)
};

/// An account found by bib number.
struct VelkTrialUsersByNumberData {
    // Fewer fields than VelkTrialUsersData: birthdate, original_score, rank, created_by_user_id
    // and registered_by_user_id are absent, so code shared between the two cannot count on them.
    QString id;
    QString first_name;
    QString last_name;
    QString email;
    QString genre;
    QString phone_number;
    QString bib_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString notes;
    QString image_id;
    QString image_url;
    QString registration_date;
    QString email_validation_enforcement_date;
    bool show_welcome_medal = false;
    bool has_logged_in = false;
    QString last_phone_digits;
    QString pin_code;

    VELK_RECORD(id, first_name, last_name, email, genre, phone_number, bib_number, address_number,
                address_street, address_zip_code, address_city, address_country, notes, image_id, image_url,
                registration_date, email_validation_enforcement_date, show_welcome_medal, has_logged_in,
                last_phone_digits, pin_code)
};

/// The registration of an account to a trial.
struct VelkTrialUsersData3 {
    // Identifies the registration itself; user_id names the account and trial_id the trial, so the
    // three must not be swapped.
    QString id;
    QString trial_id;
    QString user_id;
    bool confirmed = false;
    // Separate from the bib_number of the account: VelkTrialUsersData2 holds both, and nothing
    // here keeps them equal.
    QString bib_number;
    QString team_number;
    bool conditions_accepted = false;
    // Without the underscore that the request bodies use: info_1 is sent, info1 comes back.
    QString info1;
    QString info2;
    QString registered_by_user_id;
    bool verified = false; ///< Certified by the organiser.
    bool hidden = false;

    VELK_RECORD(id, trial_id, user_id, confirmed, bib_number, team_number, conditions_accepted, info1, info2,
                registered_by_user_id, verified, hidden)
};

/// The result of a participant; without id when there is none.
struct VelkTrialUsersData4 {
    // The test for a result is whether this is empty. A rank of 0 or an empty score would not do,
    // since default values look the same.
    QString id;
    QString user_id;
    QString trial_id;
    int rank = 0;
    QString rank_text;
    QString original_score;
    QString trophy_id;
    QString background_id;
    bool discovered = false;
    QString score;
    QString first_name;
    QString last_name;
    QString gender;
    QString teammate_first_name;
    QString teammate_last_name;
    QString teammate_gender;
    QString birthdate;
    QString awarded_by_user_id;
    bool is_public = false;
    QString message;
    QString info1;
    QString info2;

    VELK_RECORD(id, user_id, trial_id, rank, rank_text, original_score, trophy_id, background_id, discovered,
                score, first_name, last_name, gender, teammate_first_name, teammate_last_name,
                teammate_gender, birthdate, awarded_by_user_id, is_public, message, info1, info2)
};

/// A participant with an account.
struct VelkTrialUsersData2 {
    VelkTrialUsersData user;
    VelkTrialUsersData3 trial_user;
    VelkTrialUsersData4 result;

    VELK_RECORD(user, trial_user, result)
};

/// A participant for the entry of results: `user` when there is an account, else `pre_user`.
struct VelkTrialUsersData2bis {
    // Both this and user exist as members whatever the participant is, so ask hasAccount() before
    // reading either.
    VelkPreUsersResponseData pre_user;
    VelkTrialUsersData user;
    VelkTrialUsersData3 trial_user;
    VelkTrialUsersData4 result;

    // An id missing from the reply leaves the default empty QString, which makes the answer false
    // and pre_user the one to read. With user.id "15" it is true, whatever pre_user holds.
    bool hasAccount() const { return !user.id.isEmpty(); }

    VELK_RECORD(pre_user, user, trial_user, result)
};

// The team counterpart of VelkTrialUsersData2: one result goes with a whole team, and no account
// or registration comes along.
struct VelkTrialUsersData5 {
    VelkTeam team;
    VelkTrialUsersData4 result;

    VELK_RECORD(team, result)
};

/// The pre-registration that invites the signed-in user.
struct VelkPreTrialUserData {
    QString id;
    QString trial_id;
    QString first_name;
    QString last_name;
    QString email;
    QString gender;
    QString birthdate;
    QString phone_number;
    QString bib_number;
    QString team_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString notes;
    QString info1;
    QString info2;
    bool not_participating = false;

    VELK_RECORD(id, trial_id, first_name, last_name, email, gender, birthdate, phone_number, bib_number,
                team_number, address_number, address_street, address_zip_code, address_city, address_country,
                notes, info1, info2, not_participating)
};

// Check trial.id before using pre_trial_user, because both members exist with default values even
// when there is no invitation.
struct VelkLatestTrialInvitationData {
    VelkTrialsData trial; ///< Without id when there is no invitation.
    VelkPreTrialUserData pre_trial_user;

    VELK_RECORD(trial, pre_trial_user)
};

/// The outcome of adding people to a trial.
struct VelkTrialUsersDataResponse {
    // Counts and lists come in five pairs with the same stem, such as unsure_users_count and
    // unsure_users. Nothing here derives one from the other: a count of 3 beside a list of 2 would
    // be kept as it is.
    int added_users_count = 0;
    int added_and_registered_users_count = 0;
    int unsure_users_count = 0;
    int already_participating_users_count = 0;
    int pre_trial_users_count = 0;
    QList<VelkTrialUsersData> added_users;
    QList<VelkTrialUsersData> added_and_registered_users;
    QList<VelkTrialUsersData> unsure_users;
    QList<VelkTrialUsersData> already_participating_users;
    QList<VelkTrialUsersData> pre_trial_users;

    VELK_RECORD(added_users_count, added_and_registered_users_count, unsure_users_count,
                already_participating_users_count, pre_trial_users_count, added_users,
                added_and_registered_users, unsure_users, already_participating_users, pre_trial_users)
};

// Reuses VelkTrialUserBody, the type that is also sent, so a change to that struct affects
// requests and this reply alike.
struct VelkDeleteTrialUsersData {
    QList<VelkTrialUserBody> deleted_users;
    QList<VelkTrialUserBody> not_participating_users;

    VELK_RECORD(deleted_users, not_participating_users)
};

// RegisterTrialParticipant() is called without a token; login_result is where connection data for
// the newly registered person come back.
struct VelkRegisterTrialParticipantResponse {
    VelkConnectionData login_result;
    QString bib_number;

    VELK_RECORD(login_result, bib_number)
};

/// An envelope inside the envelope; only the outer one counts.
struct VelkTrialUsersByNumberTbResponse : VelkServerResponse {
    // Reached as reply.data.users, because the generic response carries this whole envelope as its
    // data.
    QList<VelkTrialUsersByNumberData> users;

    VELK_DERIVED_RECORD(VelkServerResponse, users)
};

using VelkTrialUsersResponse = VelkServerResponseGeneric<QList<VelkTrialUsersData>>;
using VelkTrialUsersResponse2 = VelkServerResponseGeneric<VelkTrialUsersDataResponse>;
using VelkTrialUsersResponse3 = VelkServerResponseGeneric<QList<VelkTrialUsersData2>>;
using VelkTrialUsersResponse4 = VelkServerResponseGeneric<QList<VelkTrialUsersData5>>;
using VelkTrialAndPreUsersResponse3 = VelkServerResponseGeneric<QList<VelkTrialUsersData2bis>>;
using VelkTrialUsersByNumberResponse = VelkServerResponseGeneric<VelkTrialUsersByNumberTbResponse>;
using VelkRegisterTrialParticipantResponse2 = VelkServerResponseGeneric<VelkRegisterTrialParticipantResponse>;
using VelkDeleteTrialUsersResponse = VelkServerResponseGeneric<VelkDeleteTrialUsersData>;
using VelkTrialUsersMeResponse = VelkServerResponseGeneric<VelkTrialUsersData>;
using VelkUpdateTrialUsersResponse = VelkServerResponseGeneric<VelkTrialUsersData3>;
using VelkLatestTrialInvitationResponse = VelkServerResponseGeneric<VelkLatestTrialInvitationData>;

} // namespace velk
