#pragma once

#include "platform/async/Promise.h"

#include <memory>

namespace velk {

/// The user's photos. On a desktop, a file dialog.
class Gallery {
public:
    static std::unique_ptr<Gallery> makeDefault();
    virtual ~Gallery() = default;

    /// The chosen picture's path; empty when the user cancels. `mimeType` narrows the choice: "image/png" or
    /// "image/jpg".
    virtual Promise<QString> pickImage(const QString& title, const QString& mimeType) = 0;
};

} // namespace velk
