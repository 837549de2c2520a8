/*
 * Shows a copy of a category list as tiles and fills in pictures as they load into the original
 * list. show must come before loadPictures, which needs the source it sets. Each pictureLoaded
 * signal, and the end of loading, copies pictures from source to tiles by id.
 */
#include "collection/categories/CategoryTiles.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/CategoryPictures.h"

namespace velk {

CategoryTiles::CategoryTiles()
    : RowModel{
          {"categoryId", &VelkUserCategoryInfo::id},
          {"name", &VelkUserCategoryInfo::name},
          {"picture", &VelkUserCategoryInfo::content},
          {"waiting",
           [this](const VelkUserCategoryInfo& tile) { return m_loading && tile.content.isNull(); }},
          {"custom",
           [](const VelkUserCategoryInfo& tile) { return tile.type == VelkParameters::CustomType; }},
      }
{
    connect(&CategoryPictures::Instance(), &CategoryPictures::pictureLoaded, this,
            &CategoryTiles::takePictures);
}

void CategoryTiles::show(QList<VelkUserCategoryInfo>& categories)
{
    m_source = &categories;
    m_loading = true;
    reset(categories);
}

Promise<bool> CategoryTiles::loadPictures()
{
    const Promise<bool> done = CategoryPictures::Instance().LoadImagesCategories(this, *m_source);
    // Takes the pictures the source already holds, without waiting for a signal.
    takePictures();
    return done.always(this, [this] {
        // From here a tile without a picture, such as one whose loading failed, no longer counts
        // as waiting.
        m_loading = false;
        takePictures();
    });
}

void CategoryTiles::takePictures()
{
    update([](const VelkUserCategoryInfo& tile) { return tile.content.isNull(); },
           [this](VelkUserCategoryInfo& tile) {
               // Looked up by id, not by row, since the source may have been sorted or shortened
               // since the tiles were copied.
               const auto source =
                   std::ranges::find(std::as_const(*m_source), tile.id, &VelkUserCategoryInfo::id);
               if (source != m_source->cend())
                   tile.content = source->content;
           });
}

} // namespace velk
