/*
 * Fills the missing pictures in a list of categories, first from those built into the program,
 * then by downloading what is left. A run is a coroutine that works on copies of the entries it
 * lacks and searches the list again after each wait, as the list may change. The runs share one
 * flag, which is down while a download is under way.
 */
#include "frame/state/CategoryPictures.h"

#include "frame/core/VelkParameters.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/Log.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

// Also part of how a run recognises an entry: one with the same id but another file name no longer
// matches what was wanted.
QString fileNameOf(const VelkUserCategoryInfo& category)
{
    return category.type == VelkParameters::CatalogType ? category.catalog_category.image.file_name
                                                        : category.color;
}

Promise<PicturePtr> fetch(const VelkUserCategoryInfo& category)
{
    if (category.type == VelkParameters::CatalogType) {
        const ImageInfo& image = category.catalog_category.image;
        bool readable = false;
        // toUInt gives 0 for text that is not a number: "12" is read as 12 and "v2" as 0, and the
        // download goes ahead either way.
        const quint32 version = image.version.toUInt(&readable);
        if (!readable)
            log::error(
                "VelkCategoryAPIClient Error | Category image version is not a number, version 0 is used");
        return downloadPicture(image.url, int(version), image.file_name);
    }
    if (category.type == VelkParameters::CustomType) {
        const VelkParameters& parameters = VelkParameters::Start();
        const QString file = (category.color + parameters.urlsExt).toLower();
        return downloadPicture(parameters.webUrl + "/Categories/" + file, 1, category.color);
    }
    log::error("VelkCategoryAPIClient Error | Category does not have a type, category number : " +
               QString::number(category.order));
    // Resolved with null rather than left open, so that `download` still frees the flag and the
    // run goes on to the next entry.
    return Promise<PicturePtr>::resolved(nullptr);
}

} // namespace

Promise<bool> CategoryPictures::LoadImagesCategories(QObject* owner, QList<VelkUserCategoryInfo>& categories)
{
    const Promise<bool> done;
    run(Owner{owner}, &categories, done);
    return done;
}

bool CategoryPictures::_LocalLoadCategoryImage(VelkUserCategoryInfo& category)
{
    const PicturePtr picture = bundle::builtInPicture("Categories/" + fileNameOf(category));
    if (!picture || picture->image.isNull())
        return false;
    category.content = picture->image;
    return true;
}

Routine CategoryPictures::run(Owner, QList<VelkUserCategoryInfo>* categories, Promise<bool> done)
{
    LoadCategoriesComplete = false;
    QList<VelkUserCategoryInfo> missing;
    for (VelkUserCategoryInfo& category : *categories) {
        if (category.content.isNull() && !_LocalLoadCategoryImage(category))
            missing << category;
    }

    const auto isFree = [this] { return _PreviousBundleDownloadFinished; };
    for (const VelkUserCategoryInfo& wanted : std::as_const(missing)) {
        const auto lacksIt = [&wanted](const VelkUserCategoryInfo& category) {
            return category.content.isNull() && category.id == wanted.id &&
                   fileNameOf(category) == fileNameOf(wanted);
        };
        co_await until(isFree);
        // During the wait another run, or a change to the list, may have filled or removed the
        // entry; nothing is then downloaded.
        if (std::ranges::none_of(*categories, lacksIt))
            continue;
        const auto image = download(wanted);
        co_await image;
        // Searched afresh, since entries may have moved or gone during the download. Duplicates
        // are filled together: two entries with id 7 and the same file need one download when its
        // picture comes, and the second is then skipped above.
        for (VelkUserCategoryInfo& category : *categories) {
            if (lacksIt(category))
                category.content = image.value();
        }
        Q_EMIT pictureLoaded();
    }
    co_await until(isFree);
    LoadCategoriesComplete = true;
    done.resolve(true);
}

/// Holds the flag to its end, even when the run that wanted the picture has gone.
Promise<QImage> CategoryPictures::download(const VelkUserCategoryInfo& category)
{
    const Promise<QImage> image;
    _PreviousBundleDownloadFinished = false;
    fetch(category).then(this, [this, image](const PicturePtr& picture) {
        _PreviousBundleDownloadFinished = true;
        image.resolve(picture ? picture->image : QImage());
    });
    return image;
}

} // namespace velk
