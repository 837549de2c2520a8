#pragma once

#include "backend/users/UserRecords.h"

namespace velk {

struct Sponsor {
    QString id;
    QString name;
    QString url;
    int position = 0; ///< Where the logo goes on a shared picture.
    ImageVC image;
    QString image_id;

    VELK_RECORD(id, name, url, position, image, image_id)
};

struct Catalog_category {
    QString id;
    QString name;
    ImageVC image;
    int order = 0;

    VELK_RECORD(id, name, image, order)
};

/// How the results of a trial are given and shown.
struct TrialTypeItem {
    QString id;
    QString name;
    QString format;                 ///< "F" or "D" and a digit count, or a part of "dd:hh:mm:ss.fffff".
    QString result_assignment_mode; ///< "Score", "Rank" or "None"
    bool highest_score_wins = false;
    int rounds_count = 0;
    QString prefix;
    QString suffix;

    VELK_RECORD(id, name, format, result_assignment_mode, highest_score_wins, rounds_count, prefix, suffix)
};

struct VelkTeam {
    QString id;
    QString team_number;
    QString team_name;
    QString trial_id;

    VELK_RECORD(id, team_number, team_name, trial_id)
};

/// One organiser's rights on a trial.
struct VelkUserTrial {
    QString id;
    QString user_id;
    QString trial_id;
    bool trial_access = false;
    bool grant_trial_access_permitted = false;
    bool add_users_permitted = false;
    bool add_trophies_permitted = false;
    bool input_results_permitted = false;
    bool add_pro_users_permitted = false;
    bool super_admin = false;
    VelkUserData user;

    VELK_RECORD(id, user_id, trial_id, trial_access, grant_trial_access_permitted, add_users_permitted,
                add_trophies_permitted, input_results_permitted, add_pro_users_permitted, super_admin, user)
};

struct VelkLaunchedTrial {
    QString id;
    QString trial_id;
    QString user_id;
    QString date;

    VELK_RECORD(id, trial_id, user_id, date)
};

/// A paid service of an event.
struct VelkAppServices {
    QString id;
    QString designation;

    VELK_RECORD(id, designation)
};

/// The result that an automatic distribution gives.
struct VelkTrialAutomaticLabel {
    QString id;
    QString trial_id;
    int rank = 0;
    QString result;
    QString team_name;
    QString date;
    QString message;

    VELK_RECORD(id, trial_id, rank, result, team_name, date, message)
};

/// An event or one of its trials; an event without trials is its own single trial.
/// Dates are "yyyy-MM-dd HH:mm:ss.fff" in UTC.
struct VelkTrialsData {
    QString id;
    QString name;
    QString subname;
    QString description;
    QString date;
    QString opening_date;
    QString closing_date;
    QString event_name;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString city;
    QString country;
    Sponsor sponsor;
    TrialTypeItem trial_type;
    Catalog_category category;
    int order = 0; ///< Among the trials of its event, from 1.
    QString image_id;
    QString terms_and_conditions_url;
    QString code;
    bool use_bib_number = false;
    bool bib_number_requested = false;
    bool info_1_useful = false;
    QString info_1_label;
    bool info_1_requested = false;
    bool info_2_useful = false;
    QString info_2_label;
    bool info_2_requested = false;
    QString parent_trial_id; ///< Empty for an event.
    /// Who may see it, as for the next two: 0 organisers, 1 participants too, 2 everybody.
    int participants_list_status = 0;
    int trophies_list_status = 0;
    int results_status = 0;
    double gps_long = 0;
    double gps_lat = 0;
    bool participating = false;
    int children_trials_count = 0;
    bool is_public = false;
    bool limited_registration = false; ///< Registering needs the code.
    bool team_requested = false;
    QString team_label;
    bool use_teams = false;
    QString bib_label;
    QList<VelkTeam> teams;
    VelkUserTrial user_trial; ///< The signed-in user's rights.
    QString control_email;
    bool send_mail_1 = false; ///< Invitation, 7 days before.
    bool send_mail_2 = false; ///< 3 days before.
    bool send_mail_3 = false; ///< 1 day before.
    bool send_mail_4 = false; ///< Results, on the day.
    bool private_event = false;
    QList<VelkAppServices> app_services;
    VelkLaunchedTrial launched_trial; ///< Without id until the event is launched.
    bool result_distribution_enabled = false;
    bool automatic_distribution = false;
    bool automatic_distribution_done = false;
    QString result_distribution_date;
    VelkTrialAutomaticLabel trial_automatic_label;
    bool is_result_editable = false;

    VELK_RECORD(id, name, subname, description, date, opening_date, closing_date, event_name, address_number,
                address_street, address_zip_code, city, country, sponsor, trial_type, category, order,
                image_id, terms_and_conditions_url, code, use_bib_number, bib_number_requested, info_1_useful,
                info_1_label, info_1_requested, info_2_useful, info_2_label, info_2_requested,
                parent_trial_id, participants_list_status, trophies_list_status, results_status, gps_long,
                gps_lat, participating, children_trials_count, is_public, limited_registration,
                team_requested, team_label, use_teams, bib_label, teams, user_trial, control_email,
                send_mail_1, send_mail_2, send_mail_3, send_mail_4, private_event, app_services,
                launched_trial, result_distribution_enabled, automatic_distribution,
                automatic_distribution_done, result_distribution_date, trial_automatic_label,
                is_result_editable)
};

/// The short form of a trial, inside a result.
struct Trial {
    QString id;
    QString date;
    QString name;
    QString event_name;
    QString subname;
    QString city;
    QString country;
    Sponsor sponsor;
    QList<VelkTeam> teams;
    TrialTypeItem trial_type;
    bool is_result_editable = false;

    VELK_RECORD(id, date, name, event_name, subname, city, country, sponsor, teams, trial_type,
                is_result_editable)
};

struct VelkTrialCreatedData {
    QString id;
    QString date;
    QString name;
    QString event_name;
    QString city;
    QString country;
    Sponsor sponsor;
    TrialTypeItem trial_type;

    VELK_RECORD(id, date, name, event_name, city, country, sponsor, trial_type)
};

struct VelkTrialsStatData {
    int pre_registered_count = 0;
    int registered_count = 0;
    int results_count = 0;
    int discovered_results_count = 0;
    int shared_results_count = 0;

    VELK_RECORD(pre_registered_count, registered_count, results_count, discovered_results_count,
                shared_results_count)
};

/// The filter of a trial search.
struct TrialsParameters {
    bool open_trials = false;
    bool closed_trials = false;
    bool own_trials = false;
    bool participated = false;
    QString code;

    VELK_RECORD(open_trials, closed_trials, own_trials, participated, code)
};

struct VelkTrialBody {
    QString event_name;
    QString trial_name;
    QString city;
    QString country;
    QString date;
    QString sponsor_name;
    QString category_name;

    VELK_RECORD(event_name, trial_name, city, country, date, sponsor_name, category_name)
};

using VelkTrialsResponse = VelkServerResponseGeneric<QList<VelkTrialsData>>;
using VelkTrialsResponse2 = VelkServerResponseGeneric<VelkTrialsData>;
using VelkTrialsStatResponse = VelkServerResponseGeneric<VelkTrialsStatData>;

} // namespace velk
