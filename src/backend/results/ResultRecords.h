/*
 * Defines what the result requests send and receive. A result comes in two shapes:
 * VelkUserResultsData nests its user, trial and trophy whole, while VelkRecoverData2 carries their
 * ids, and which one arrives depends on the request. The Body records hold what the app posts, and
 * the aliases at the end wrap payloads in the server's envelope. Numbers and flags have
 * initialisers, because a plain int or bool member could otherwise hold an indeterminate value
 * when nobody sets it.
 */
#pragma once

#include "backend/categories/CategoryRecords.h"
#include "backend/registration/RegistrationRecords.h"
#include "backend/trials/TrialRecords.h"
#include "backend/trophies/TrophyRecords.h"

namespace velk {

/// The account holder inside a result.
struct VelkUserUserResultData {
    QString id;
    QString first_name;
    QString last_name;
    QString email;
    QString genre;
    QString birthdate;
    QString phone_number;
    QString bib_number;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString address_city;
    QString address_country;
    QString image_url;
    QString registration_date;
    QString email_validation_enforcement_date;
    bool show_welcome_medal = false;

    VELK_RECORD(id, first_name, last_name, email, genre, birthdate, phone_number, bib_number, address_number,
                address_street, address_zip_code, address_city, address_country, image_url, registration_date,
                email_validation_enforcement_date, show_welcome_medal)
};

/// One result of a participant, with the trophy earned.
struct VelkUserResultsData {
    QString id;
    // Test user.id before using this: for a participant without an account it is empty, and the
    // person is then in pre_user.
    VelkUserUserResultData user;
    VelkPreUsersResponseData pre_user; ///< Stands in when `user` has no id.
    Trial trial;
    // The default of 0 makes a result that was never ranked one without a place: 1 is a place, 0
    // and -1 are not.
    int rank = 0; ///< No place when 0 or less.
    QString rank_text;
    // Text, as a trial type's format may be a part of "dd:hh:mm:ss.fffff". Compared as it stands,
    // "9" sorts after "10", so parse it before ordering.
    QString score;
    QString original_score;
    QList<VelkUserCategoryInfo> categories;
    ImageVC user_background;
    bool black_background_icons = false;
    Trophy trophy;
    QString first_name;
    QString last_name;
    QString gender; ///< "M." or "Mme"
    QString birthdate;
    QString message;
    bool is_public = false;
    QString awarded_by_user_id;
    QString teammate_gender;
    QString teammate_first_name;
    QString teammate_last_name;
    QString info1;
    QString info2;
    QString bib_number;
    QString team_number;
    QString team_name;
    bool ex_aequo = false;
    bool certified = false;
    bool discovered = false;
    bool hidden = false;
    int original_rank = 0; ///< As the organiser gave it.
    QString original_rank_text;
    QString background_image_id; ///< Wins over every other background.

    VELK_RECORD(id, user, pre_user, trial, rank, rank_text, score, original_score, categories,
                user_background, black_background_icons, trophy, first_name, last_name, gender, birthdate,
                message, is_public, awarded_by_user_id, teammate_gender, teammate_first_name,
                teammate_last_name, info1, info2, bib_number, team_number, team_name, ex_aequo, certified,
                discovered, hidden, original_rank, original_rank_text, background_image_id)
};

/// A result with ids in place of its sub-records.
struct VelkRecoverData2 {
    QString id;
    // UpdateRankText and OfferTrophy answer with this shape. It has no categories, team_name or
    // hidden, so it can't stand in for a VelkUserResultsData that the app already holds; take over
    // single fields instead.
    QString user_id;
    QString trial_id;
    int rank = 0;
    QString rank_text;
    QString trophy_id;
    QString background_id;
    bool discovered = false;
    QString score;
    QString original_score;
    QString first_name;
    QString last_name;
    QString teammate_first_name;
    QString teammate_last_name;
    QString gender;
    QString teammate_gender;
    QString birthdate;
    QString awarded_by_user_id;
    QString message;
    bool is_public = false;
    QString info1;
    QString info2;
    QString bib_number;
    QString team_number;
    bool ex_aequo = false;
    bool certified = false;
    int original_rank = 0;
    QString original_rank_text;

    VELK_RECORD(id, user_id, trial_id, rank, rank_text, trophy_id, background_id, discovered, score,
                original_score, first_name, last_name, teammate_first_name, teammate_last_name, gender,
                teammate_gender, birthdate, awarded_by_user_id, message, is_public, info1, info2, bib_number,
                team_number, ex_aequo, certified, original_rank, original_rank_text)
};

/// A candidate of a recovery search.
struct VelkRecoverData {
    VelkRecoverData2 user_result;
    // Rates the match, while user_result.score is the text of the result itself.
    int score = 0; ///< 0 for an exact match.

    VELK_RECORD(user_result, score)
};

/// The outcome of posting a trial's results.
struct VelkUserResultsData2 {
    QList<VelkUserResultsData> results;
    int results_added_count = 0;
    int results_updated_count = 0;
    int results_deleted_count = 0;

    VELK_RECORD(results, results_added_count, results_updated_count, results_deleted_count)
};

/// What the medal-recovery search found: a result, a trial or several.
struct VelkcupOrEventData {
    // No field says which kind was found. An unfilled part keeps its defaults, so look for an id
    // in result and trial, and for entries in trials.
    VelkUserResultsData result;
    Trial trial;
    QList<Trial> trials;
    int private_trials_count = 0;

    VELK_RECORD(result, trial, trials, private_trials_count)
};

// Has no way to mark a field as unchanged: a caller that sets only score leaves background_id and
// categories_id empty and discovered false. Start from the result's current values.
struct VelkUserResultUpdateBody {
    QString background_id;
    QList<QString> categories_id;
    bool discovered = false;
    QString score;

    VELK_RECORD(background_id, categories_id, discovered, score)
};

struct VelkLogSharedResultBody {
    QString result_id;

    VELK_RECORD(result_id)
};

// UpdateRankText fills this by position, rank first: a call with 3 and "3rd" gives rank 3 and
// rank_text "3rd".
struct VelkRankTextUpdateBody {
    int rank = 0;
    QString rank_text;

    VELK_RECORD(rank, rank_text)
};

struct VelkRecoverBody {
    QString first_name;
    QString last_name;
    QString bib_number;
    int rank = 0;
    QString original_score;
    QString team_number;
    // Spelled info_1 and info_2 here but info1 and info2 in the results, so values move between
    // them field by field.
    QString info_1;
    QString info_2;
    QString gender;
    bool use_parameters = false;

    VELK_RECORD(first_name, last_name, bib_number, rank, original_score, team_number, info_1, info_2, gender,
                use_parameters)
};

struct RecoverParameters {
    bool discovered = false;

    VELK_RECORD(discovered)
};

using VelkUserResultsResponse = VelkServerResponseGeneric<QList<VelkUserResultsData>>;
using VelkUpdateUserResultsResponse = VelkServerResponseGeneric<VelkUserResultsData>;
using VelkUserResults2Response = VelkServerResponseGeneric<VelkUserResultsData2>;
using VelkRecoverResponse = VelkServerResponseGeneric<QList<VelkRecoverData>>;
using VelkLogSharedMediaResponse = VelkEmptyResponse;

} // namespace velk
