#pragma once

#include "backend/call/DownloadGate.h"
#include "platform/async/Routine.h"
#include "platform/service/Service.h"
#include "platform/world/Node.h"
#include "trophy/state/MedalPicture.h"

/// Single downloads of pictures and bundle objects. None rejects: a failure is logged and gives null.
/// None takes the one-download flag, which is the caller's to hold.
namespace velk {

struct Sticker;
using ModelPtr = std::shared_ptr<const world::Node>;

Promise<QImage> downloadPng(const QString& imageId);
Promise<QImage> downloadJpeg(const QString& imageId);
/// The sticker's picture, cut to its disc.
Promise<QImage> downloadSticker(const Sticker& sticker);
/// A downloaded bundle is read off the main thread, and these settle later; a cached one, at once.
Promise<PicturePtr> downloadPicture(const QString& url, int version, const QString& objectName);
Promise<ModelPtr> downloadModel(const QString& url, int version, const QString& objectName);

/// Empty for a sticker without picture.
QString stickerPictureId(const Sticker& sticker);
/// The name that a bundle's URL gives its object: the last segment up to its last "-". Null without a dash.
QString assetName(const QString& url);

/// `const auto turn = co_await DownloadTurn();` waits for the one-download flag and holds it while `turn`
/// lives.
class DownloadTurn : public Until<bool (*)()> {
public:
    DownloadTurn() : Until([] { return service<DownloadGate>().isFree(); }) {}
    DownloadGate::Turn await_resume() const { return service<DownloadGate>().take(); }
};

} // namespace velk
