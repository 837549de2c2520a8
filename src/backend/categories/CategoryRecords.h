#pragma once

#include "backend/call/VelkServerResponse.h"
#include "backend/trophies/ImageRecords.h"

#include <QImage>

namespace velk {

/// A category that users may add to their collection.
struct VelkCatalogCategoryInfo {
    QString id;
    QString name;
    ImageInfo image;
    int order = 0;

    QImage content; ///< The tile picture, on the device only.

    VELK_RECORD(id, name, image, order)
};

/// A category of the user's collection.
struct VelkUserCategoryInfo {
    QString id;
    int order = 0; ///< From 1.
    QString type;  ///< "Catalog" or "Custom"
    VelkCatalogCategoryInfo catalog_category;
    QString name;
    QString color; ///< For "Custom": the name of a colour, and of its tile.

    QImage content; ///< The tile picture, on the device only.

    VELK_RECORD(id, order, type, catalog_category, name, color)
};

struct VelkCreateCategoryBody {
    QString type;
    QString catalog_category_id;
    QString name;
    QString color;
    int order = 0;

    VELK_RECORD(type, catalog_category_id, name, color, order)
};

struct VelkUpdateCategoryBody {
    QString name;
    QString color;
    int order = 0;

    VELK_RECORD(name, color, order)
};

using VelkCatalogCategoryResponse = VelkServerResponseGeneric<QList<VelkCatalogCategoryInfo>>;
using VelkUserCategoryResponse = VelkServerResponseGeneric<QList<VelkUserCategoryInfo>>;
using VelkCreateCategoryResponse = VelkServerResponseGeneric<VelkUserCategoryInfo>;

} // namespace velk
