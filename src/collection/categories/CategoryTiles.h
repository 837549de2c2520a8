#pragma once

#include "backend/categories/CategoryRecords.h"
#include "platform/async/Promise.h"
#include "platform/scene/RowModel.h"

namespace velk {

/// The model of a grid of CategoryTile items. Tiles show at once, and their pictures as they come in.
class CategoryTiles : public RowModel<VelkUserCategoryInfo> {
public:
    CategoryTiles();

    /// The list must outlive the model.
    void show(QList<VelkUserCategoryInfo>& categories);
    /// Resolves once each picture of that list is in, or has failed.
    Promise<bool> loadPictures();

private:
    void takePictures();

    QList<VelkUserCategoryInfo>* m_source = nullptr;
    bool m_loading = false;
};

} // namespace velk
