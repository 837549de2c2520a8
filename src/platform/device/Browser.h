#pragma once

#include <QUrl>

#include <memory>

namespace velk {

/// The device's web browser.
class Browser {
public:
    static std::unique_ptr<Browser> makeDefault();
    virtual ~Browser() = default;

    /// Opens an http or https link. Any other could start a program or read a file, and is refused.
    bool open(const QString& link);

protected:
    virtual bool launch(const QUrl& url) = 0;
};

} // namespace velk
