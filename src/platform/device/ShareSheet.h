#pragma once

#include "platform/async/Promise.h"

#include <QImage>

#include <memory>

namespace velk {

/// The system's share sheet. On a desktop, a save dialog. The answer is true when the share was completed,
/// false when the user gave it up; it fails when the share could not be made.
class ShareSheet {
public:
    static std::unique_ptr<ShareSheet> makeDefault();
    virtual ~ShareSheet() = default;

    virtual Promise<bool> share(const QImage& picture) = 0;
    virtual Promise<bool> share(const QString& mediaPath) = 0;
};

} // namespace velk
