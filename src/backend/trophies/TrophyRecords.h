#pragma once

#include "backend/call/VelkServerResponse.h"
#include "backend/trophies/ImageRecords.h"

#include <QImage>

namespace velk {

namespace bundle {
struct Picture;
}
namespace world {
class Node;
}

struct XYZ {
    double x = 0;
    double y = 0;
    double z = 0;

    VELK_RECORD(x, y, z)
};

struct XYZBool {
    bool x = false;
    bool y = false;
    bool z = false;

    VELK_RECORD(x, y, z)
};

/// The bundles of a trophy: 3-D object, list picture and carrousel picture.
struct FilesTrophy {
    QString trophy_url;
    QString image_url;
    QString carousel_url;
    int version = 0;

    VELK_RECORD(trophy_url, image_url, carousel_url, version)
};

/// A badge set into a medal.
struct Sticker {
    QString id;
    QString name;
    QString image_id;
    QString normal_map_id;
    QString albedo_map_id;
    QString metallic_map_id;
    QString color; ///< RRGGBBAA
    float smoothness = 0;
    QString user_id;
    bool standard = false; ///< Offered to everybody, rather than made by `user_id`.

    // On the device only
    QImage stickerTexture;
    bool displayed = false;

    VELK_RECORD(id, name, image_id, normal_map_id, albedo_map_id, metallic_map_id, color, smoothness, user_id,
                standard)
};

/// The back end's definition of a trophy or medal.
struct Trophy {
    QString id;
    FilesTrophy file;
    QString name; ///< A result whose trophy has no name has no trophy.
    QString catalog_name;
    int side_count = 0;
    XYZ position;
    XYZBool available_rotation;
    XYZ rotation;
    XYZ scale;
    XYZ rotation_speed;
    ImageVC background;
    bool black_background_icons = false;
    QString catalog_category_id;
    QString skybox;
    bool is_template = false;
    QString sticker_id;
    Sticker sticker;
    QString background_image_id;
    QString carrousel_image_id;
    QString carrousel_catalog_image_id;
    QString image_id;
    float price = 0; ///< Free when 0.

    // On the device only
    std::shared_ptr<world::Node> Content;
    std::shared_ptr<const bundle::Picture> ContentCarrousel;
    QImage CarrouselSprite;
    QImage ListSprite;
    bool displayed = false;

    VELK_RECORD(id, file, name, catalog_name, side_count, position, available_rotation, rotation, scale,
                rotation_speed, background, black_background_icons, catalog_category_id, skybox, is_template,
                sticker_id, sticker, background_image_id, carrousel_image_id, carrousel_catalog_image_id,
                image_id, price)
};

struct VelkCatalogTrophiesData {
    QList<Trophy> trophies;
    int total_standard_count = 0;
    int total_custom_count = 0;

    VELK_RECORD(trophies, total_standard_count, total_custom_count)
};

/// The trophy of a range of places: (0, 0) is everybody, (n, 0) from n to the last, (a, b) from a to b.
struct VelkTrialTrophy {
    QString id;
    QString trial_id;
    QString trophy_id;
    float lower_bound = 0;
    float upper_bound = 0;
    QString rank_text;
    Trophy trophy;

    VELK_RECORD(id, trial_id, trophy_id, lower_bound, upper_bound, rank_text, trophy)
};

struct VelkTrialTrophyBody {
    QString id;
    QString trial_id;
    QString trophy_id;
    float lower_bound = 0;
    float upper_bound = 0;
    QString rank_text;

    VELK_RECORD(id, trial_id, trophy_id, lower_bound, upper_bound, rank_text)
};

using VelkCatalogTrophiesResponse = VelkServerResponseGeneric<QList<Trophy>>;
using VelkCatalogTrophiesV2Response = VelkServerResponseGeneric<VelkCatalogTrophiesData>;
using VelkSingleTrophyResponse = VelkServerResponseGeneric<Trophy>;
using VelkTrialTrophiesResponse = VelkServerResponseGeneric<QList<VelkTrialTrophy>>;
using VelkTrialTrophyResponse = VelkServerResponseGeneric<VelkTrialTrophy>;

} // namespace velk
