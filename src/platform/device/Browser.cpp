/*
 * Hands a web link to the system's default handler after checking that it is an http or https
 * address with a host.
 */
#include "platform/device/Browser.h"

#include "platform/device/Log.h"

#include <QDesktopServices>

namespace velk {
namespace {

class SystemBrowser : public Browser {
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

std::unique_ptr<Browser> Browser::makeDefault()
{
    return std::make_unique<SystemBrowser>();
}

bool Browser::open(const QString& link)
{
    const QUrl url(link.trimmed());
    // QUrl lowers the scheme, so HTTPS passes too; a link without a host is refused.
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https"))
        return launch(url);
    log::warning("Browser | refused a link that is not http or https");
    return false;
}

} // namespace velk
