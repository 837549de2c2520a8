#pragma once

#include "backend/categories/CategoryRecords.h"
#include "frame/core/VelkParameters.h"

namespace velk::VelkConverters {

/// A catalogue category in the form of the user's own, so that both can be shown side by side.
inline VelkUserCategoryInfo ToUserCategoryInfo(const VelkCatalogCategoryInfo& source)
{
    return {.id = source.id,
            .order = source.order,
            .type = VelkParameters::CatalogType,
            .catalog_category = source,
            .name = source.name,
            .content = source.content};
}

} // namespace velk::VelkConverters
