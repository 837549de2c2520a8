/*
 * Holds the data that the event-creation calls get back and names reply types by wrapping that
 * data in VelkServerResponseGeneric. Some replies reuse request structs, such as VelkCustomer and
 * VelkCommunicationConfigBody, so changing those touches both directions. Plural names do not
 * always mean a list: VelkStickersResponse carries one VelkStickerInfo, VelkStickersResponse2 a
 * list of Sticker.
 */
#pragma once

#include "backend/creation/CreationBodies.h"
#include "backend/trophies/TrophyRecords.h"

namespace velk {

struct VelkUsersResponseData {
    QString id;
    QString first_name;
    QString last_name;
    QString birthdate;

    VELK_RECORD(id, first_name, last_name, birthdate)
};

using VelkTrialTypeResponseData = TrialTypeItem;

/// A sticker made from an upload.
struct VelkStickerInfo {
    QString id;
    QString name;
    QString image_id;
    QString normal_map_id;
    QString albedo_map_id;
    QString metallic_map_id;
    float smoothness = 0;
    QString user_id;
    QString color; ///< RRGGBBAA

    // It is not in the VELK_RECORD list, so a freshly read sticker holds a null QImage until
    // something loads the picture.
    QImage StickerTexture; ///< On the device only.

    VELK_RECORD(id, name, image_id, normal_map_id, albedo_map_id, metallic_map_id, smoothness, user_id, color)
};

struct VelkDeletePreUsersResponseData {
    int deleted_users_count = 0;

    VELK_RECORD(deleted_users_count)
};

struct VelkOrder {
    QString id;
    QString user_id;
    QString trial_id;
    QString customer_id;
    QString date;
    bool vat_exempted = false;
    bool conditions_accepted = false;
    int status = 0;

    VELK_RECORD(id, user_id, trial_id, customer_id, date, vat_exempted, conditions_accepted, status)
};

// The ordered items come back as ids only; the quantities sent in ItemWithCount are not part of
// this reply, so keep them if they are to be shown.
struct VelkOrderResponseData {
    VelkCustomer customer;
    VelkOrder order;
    QList<QString> item_ids;
    VelkTrialsData trial;

    VELK_RECORD(customer, order, item_ids, trial)
};

// After a request with launch false, mails_sent_count is the number a launch would send, not mails
// already sent.
struct LaunchTrialResponse {
    VelkTrialsData trial;
    int mails_sent_count = 0;

    VELK_RECORD(trial, mails_sent_count)
};

/// Something on sale.
struct VelkItem {
    QString id;
    QString reference;
    QString short_designation;
    QString full_designation;
    // The net price is a number while vat is text, which has to be parsed before the gross price
    // can be worked out.
    float excluding_taxes_price = 0;
    QString vat; ///< A percentage.
    QString image_id;
    QString starting_date;
    QString ending_date;
    QString replaced_item_id;
    QString notes;
    int amount_status = 0;
    bool is_an_option = false;

    VELK_RECORD(id, reference, short_designation, full_designation, excluding_taxes_price, vat, image_id,
                starting_date, ending_date, replaced_item_id, notes, amount_status, is_an_option)
};

struct VelkPromo {
    QString id;
    QString item_id;
    QString promo_id;
    float percentage_reduction = 0;
    float flat_reduction = 0;

    VELK_RECORD(id, item_id, promo_id, percentage_reduction, flat_reduction)
};

// promo is a plain member, not an optional one, so an item without a promotion can show it only by
// empty ids and reductions of 0.
struct VelkItems {
    VelkItem item;
    VelkPromo promo;

    VELK_RECORD(item, promo)
};

using VelkTrialCreateResponse = VelkServerResponseGeneric<VelkTrialsData>;
using VelkUserTrialCreateResponse = VelkServerResponseGeneric<VelkUserTrial>;
using VelkTrialTypeCreateResponse = VelkServerResponseGeneric<TrialTypeItem>;
using VelkSponsorResponse = VelkServerResponseGeneric<Sponsor>;
using VelkUserTrialResponse = VelkServerResponseGeneric<QList<VelkUserTrial>>;
using VelkUsersResponse = VelkServerResponseGeneric<QList<VelkUsersResponseData>>;
using VelkTrialTypeResponse = VelkServerResponseGeneric<QList<VelkTrialTypeResponseData>>;
using VelkTeamsResponse = VelkServerResponseGeneric<QList<VelkTeam>>;
using VelkStickersResponse = VelkServerResponseGeneric<VelkStickerInfo>;
using VelkCheckCodeResponse = VelkServerResponseGeneric<bool>;
using CreateTrophyResponse = VelkServerResponseGeneric<Trophy>;
using VelkStickersResponse2 = VelkServerResponseGeneric<QList<Sticker>>;
using VelkDeletePreUsersResponse = VelkServerResponseGeneric<VelkDeletePreUsersResponseData>;
using VelkCommunicationConfigResponse = VelkServerResponseGeneric<VelkCommunicationConfigBody>;
using VelkOrderResponse = VelkServerResponseGeneric<VelkOrderResponseData>;
using VelkLaunchTrialResponse = VelkServerResponseGeneric<LaunchTrialResponse>;
using VelkItemResponse = VelkServerResponseGeneric<QList<VelkItems>>;
using VelkDeleteUserTrialResponse = VelkServerResponse;

} // namespace velk
