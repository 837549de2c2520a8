/*
 * Fetches pictures and models for trophies and stickers. Pictures come from the trials API as
 * bytes and are then decoded; bundle assets are loaded by URL and version and looked up by name.
 * Both paths end in orNull(), so a failed download reaches the caller as a null result and a line
 * in the log, not as a rejection.
 */
#include "trophy/state/Downloads.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "platform/bundle/Bundles.h"
#include "platform/device/Log.h"
#include "platform/device/PictureDecoder.h"

namespace velk {
namespace {

/// What `extract` makes of the download; null, with a line in the log, when either fails.
template <class Result, class Source, class Extract>
Promise<Result> orNull(const Promise<Source>& download, const QString& what, Extract extract)
{
    const Promise<Result> result;
    // Captured by value, as the callbacks may run after this function has returned.
    const auto fail = [result, what](const QString& why) {
        log::error("Velkcup | Couldn't load " + what + " : " + why);
        result.resolve({});
    };
    download.then(
        nullptr,
        [=](const Source& source) {
            const Result extracted = extract(source);
            // A download that succeeds but yields an empty result counts as a failure too.
            extracted == Result() ? fail("missing or unreadable") : result.resolve(extracted);
        },
        [fail](const Failure& failure) { fail(failure.message()); });
    return result;
}

Promise<QImage> decoded(const Promise<QByteArray>& bytes, const QString& imageId)
{
    return orNull<QImage>(decodePictureAside(bytes), "picture " + imageId, std::identity());
}

template <class Object>
Promise<Object> fromBundle(const QString& url, int version, const QString& name,
                           Object (bundle::Bundle::*find)(const QString&) const)
{
    // An empty URL becomes a rejected load, so it takes the same path to the log and the null
    // result.
    const auto loading = url.isEmpty() ? bundle::Bundles::Loading::rejected(Error("no URL"))
                                       : service<bundle::Bundles>().load(url, version);
    return orNull<Object>(loading, name + " from " + url,
                          [name, find](const auto& loaded) { return std::invoke(find, *loaded, name); });
}

} // namespace

Promise<QImage> downloadPng(const QString& imageId)
{
    return decoded(VelkTrialsAPIClient::Instance().GetPngPicture(accessToken(), imageId), imageId);
}

Promise<QImage> downloadJpeg(const QString& imageId)
{
    return decoded(VelkTrialsAPIClient::Instance().GetJpgPicture(accessToken(), imageId), imageId);
}

Promise<QImage> downloadSticker(const Sticker& sticker)
{
    const QString imageId = stickerPictureId(sticker);
    // A sticker without a picture is no error: it gives a null image with no request and no log
    // line.
    if (imageId.isEmpty())
        return Promise<QImage>::resolved({});
    const Promise<QImage> disc;
    downloadPng(imageId).then(nullptr, [disc](const QImage& image) {
        // A null image skips the rounding and is passed on, so the promise still resolves.
        // downloadPng() does not reject, so no failure handler is needed.
        disc.resolve(image.isNull() ? image : VelkUIHelp::ArondiImagePng(image));
    });
    return disc;
}

Promise<PicturePtr> downloadPicture(const QString& url, int version, const QString& objectName)
{
    return fromBundle(url, version, objectName, &bundle::Bundle::picture);
}

Promise<ModelPtr> downloadModel(const QString& url, int version, const QString& objectName)
{
    return fromBundle(url, version, objectName, &bundle::Bundle::model);
}

QString stickerPictureId(const Sticker& sticker)
{
    // The sticker's own image comes first, and the albedo map stands in when there is none. Both
    // may be empty.
    return sticker.image_id.isEmpty() ? sticker.albedo_map_id : sticker.image_id;
}

QString assetName(const QString& url)
{
    // Only the last path segment counts, up to its last dash: "a-b/cup-gold-12" gives "cup-gold",
    // and "a-b/cup" gives an empty name.
    const QString segment = url.section('/', -1);
    const qsizetype dash = segment.lastIndexOf('-');
    return dash < 0 ? QString() : segment.left(dash);
}

} // namespace velk
