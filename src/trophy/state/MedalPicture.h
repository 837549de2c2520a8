#pragma once

#include "platform/bundle/Picture.h"

#include <memory>

namespace velk {

using PicturePtr = std::shared_ptr<const bundle::Picture>;

/// A medal's picture with `sticker` set in its child `place`; the usual seat "pastille" is left out when the
/// sticker has another place. It is `plain` when there is no medal, no such child or no sticker. Equal
/// medals are composed once, and share their pixels.
QImage medalPicture(const QImage& plain, const PicturePtr& medal, const QImage& sticker,
                    const QString& place = QStringLiteral("pastille"));

} // namespace velk
