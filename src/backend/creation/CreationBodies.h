/*
 * Holds the bodies that the event-creation calls send as JSON: plain structs whose VELK_RECORD
 * line lists the members belonging to the record. Callers fill them and hand them to
 * VelkTrialCreateAPIClient, which alters nothing on the way but the label ids of a trial. No value
 * is checked here, so ranges and formats are the caller's affair. A new member must be added to
 * its VELK_RECORD list as well, or it stays outside the record.
 */
#pragma once

#include "backend/trials/TrialRecords.h"

namespace velk {

/// Creates or updates a trial. The members mean what they do in VelkTrialsData.
struct VelkTrialCreateItem {
    // An update takes the same full record as a creation, so start from the trial's present
    // values: a member left alone holds its default, such as false or 0, which cannot be told from
    // a wish to set it so.
    QString name;
    QString description;
    // Dates are plain text, neither parsed nor compared here; the caller must write them in the
    // form the back end reads.
    QString date;
    QString opening_date;
    QString closing_date;
    QString event_name;
    QString address_number;
    QString address_street;
    QString address_zip_code;
    QString city;
    QString country;
    QString sponsor_id;
    QString trial_type_id;
    QString category_id;
    QString subname;
    int order = 0;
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
    QString parent_trial_id;
    int participants_list_status = 0;
    int trophies_list_status = 0;
    int results_status = 0;
    // Zero is a real coordinate, so a position never set looks the same as the point at longitude
    // 0, latitude 0.
    double gps_long = 0;
    double gps_lat = 0;
    bool participating = false;
    int children_trials_count = 0;
    bool is_public = false;
    bool limited_registration = false;
    bool team_requested = false;
    bool use_teams = false;
    QString team_label;
    QString bib_label;
    QString control_email;
    bool send_mail_1 = false;
    bool send_mail_2 = false;
    bool send_mail_3 = false;
    bool send_mail_4 = false;
    bool private_event = false;
    bool parent_to_child = false; ///< True only to create an event's first trial, as a copy of the event.
    bool automatic_distribution = false;
    bool automatic_distribution_done = false;
    QString result_distribution_date;
    // Its id and trial_id may be left empty: CreateTrial and UpdateTrial fill them in a copy
    // before sending.
    VelkTrialAutomaticLabel trial_automatic_label;
    bool is_result_editable = false;

    VELK_RECORD(name, description, date, opening_date, closing_date, event_name, address_number,
                address_street, address_zip_code, city, country, sponsor_id, trial_type_id, category_id,
                subname, order, terms_and_conditions_url, code, use_bib_number, bib_number_requested,
                info_1_useful, info_1_label, info_1_requested, info_2_useful, info_2_label, info_2_requested,
                parent_trial_id, participants_list_status, trophies_list_status, results_status, gps_long,
                gps_lat, participating, children_trials_count, is_public, limited_registration,
                team_requested, use_teams, team_label, bib_label, control_email, send_mail_1, send_mail_2,
                send_mail_3, send_mail_4, private_event, parent_to_child, automatic_distribution,
                automatic_distribution_done, result_distribution_date, trial_automatic_label,
                is_result_editable)
};

struct VelkTrialCreateBody {
    VelkTrialCreateItem trial;
    VelkTrialAutomaticLabel trial_automatic_label;

    VELK_RECORD(trial, trial_automatic_label)
};

// Rights are opt-in: each flag starts false, so a body with only user_id set asks for none of
// them. The trial is not a member, as CreateUserTrial puts it in the path.
struct VelkUserTrialCreateBody {
    QString user_id;
    bool trial_access = false;
    bool grant_trial_access_permitted = false;
    bool add_users_permitted = false;
    bool add_trophies_permitted = false;
    bool input_results_permitted = false;
    bool add_pro_users_permitted = false;

    VELK_RECORD(user_id, trial_access, grant_trial_access_permitted, add_users_permitted,
                add_trophies_permitted, input_results_permitted, add_pro_users_permitted)
};

struct VelkTrialTypeCreateBody {
    QString name;
    QString format;
    QString result_assignment_mode;
    bool highest_score_wins = false;
    int rounds_count = 0;
    QString prefix;
    QString suffix;

    VELK_RECORD(name, format, result_assignment_mode, highest_score_wins, rounds_count, prefix, suffix)
};

struct VelkSponsorCreateBody {
    QString name;
    QString url;
    int position = 0;

    VELK_RECORD(name, url, position)
};

// The caller must set client_id and client_secret too, since SearchUser sends the body as it
// receives it.
struct UserSearchBody2 {
    QString first_name;
    QString last_name;
    QString client_id;
    QString client_secret;

    VELK_RECORD(first_name, last_name, client_id, client_secret)
};

struct TrialTypeSearchBody {
    QString name;

    VELK_RECORD(name)
};

// With teams A, B and C stored, sending A and C removes B, and an empty list removes all three.
struct VelkTeamsBody {
    QList<VelkTeam> teams; ///< All of them: the list replaces the stored one.

    VELK_RECORD(teams)
};

// There is no member for the sender, so a writer without an account who wants an answer has to
// give an address in mail_body.
struct SendMailToAdminBody {
    QString mail_object; ///< The subject.
    QString mail_body;

    VELK_RECORD(mail_object, mail_body)
};

struct VelkCheckCodeBody {
    QString client_id;
    QString client_secret;

    VELK_RECORD(client_id, client_secret)
};

struct CreateTrophyBody {
    QString name;
    QString template_trophy_id;
    QString sticker_id;
    QString catalog_category_id;
    QString trial_id;

    VELK_RECORD(name, template_trophy_id, sticker_id, catalog_category_id, trial_id)
};

struct VelkPreUserBody {
    QString id;
    QString trial_id;
    QString first_name;
    QString last_name;
    QString email;
    QString gender;
    QString birthdate;
    QString phone_number;
    QString address_country;
    QString notes;
    QString bib_number;
    QString team_number;
    QString info1;
    QString info2;

    VELK_RECORD(id, trial_id, first_name, last_name, email, gender, birthdate, phone_number, address_country,
                notes, bib_number, team_number, info1, info2)
};

struct VelkPreUsersBody {
    QList<VelkPreUserBody> users;

    VELK_RECORD(users)
};

struct VelkDeletePreUserBody {
    QList<QString> pre_trial_users_ids;

    VELK_RECORD(pre_trial_users_ids)
};

// Both the request and the reply of UpdateCommunicationConfig carry this record, so a change to
// its members alters the two together.
struct VelkCommunicationConfigBody {
    QString email;
    bool send_mail_1 = false;
    bool send_mail_2 = false;
    bool send_mail_3 = false;
    bool send_mail_4 = false;

    VELK_RECORD(email, send_mail_1, send_mail_2, send_mail_3, send_mail_4)
};

struct SendTestMailToOrganizerBody {
    QString email;

    VELK_RECORD(email)
};

struct ItemWithCount {
    QString item_id;
    float quantity = 0;

    VELK_RECORD(item_id, quantity)
};

struct VelkCustomer {
    QString id;
    QString business_name;
    QString vat_number;
    QString address_number;
    QString address_street_1;
    QString address_street_2;
    QString address_zip_code;
    QString address_city;
    QString address_country;

    VELK_RECORD(id, business_name, vat_number, address_number, address_street_1, address_street_2,
                address_zip_code, address_city, address_country)
};

// conditions_accepted starts false and has to be set from the buyer's consent. The order names no
// trial, yet the reply brings one.
struct VelkOrderBody {
    bool conditions_accepted = false;
    VelkCustomer customer;
    QList<ItemWithCount> items;
    QString promo_code;
    QString distributor_code;

    VELK_RECORD(conditions_accepted, customer, items, promo_code, distributor_code)
};

// A body left at its defaults is a dry run, since launch is false; a real launch has to be asked
// for.
struct LaunchTrialBody {
    bool launch = false; ///< False only asks how many mails the launch would send.
    bool send_mails = false;

    VELK_RECORD(launch, send_mails)
};

} // namespace velk
