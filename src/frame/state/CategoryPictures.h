#pragma once

#include "backend/categories/CategoryRecords.h"
#include "frame/core/SingletonClass.h"
#include "platform/async/Routine.h"

namespace velk {

/// Loads the tile pictures of categories: built in, else from bundles. It downloads one at a time, under a
/// flag of its own, so that categories and trophies do not hold each other up.
class CategoryPictures : public SingletonClass<CategoryPictures> {
    Q_OBJECT

public:
    /// Fills each empty `content`, in order, and resolves at the end, whatever failed. The list must live as
    /// long as `owner`, with which the run stops; it may be changed meanwhile.
    Promise<bool> LoadImagesCategories(QObject* owner, QList<VelkUserCategoryInfo>& categories);
    static bool _LocalLoadCategoryImage(VelkUserCategoryInfo& category);

    /// Shared by overlapping runs; a run's promise tells of that run alone.
    bool LoadCategoriesComplete = false;

Q_SIGNALS:
    /// A downloaded picture was put in a list.
    void pictureLoaded();

private:
    Routine run(Owner owner, QList<VelkUserCategoryInfo>* categories, Promise<bool> done);
    Promise<QImage> download(const VelkUserCategoryInfo& category);

    bool _PreviousBundleDownloadFinished = true;
};

} // namespace velk
