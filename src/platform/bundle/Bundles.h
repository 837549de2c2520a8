#pragma once

#include "platform/async/Promise.h"
#include "platform/bundle/Bundle.h"

namespace velk::bundle {

/// Downloads bundles and keeps them in the data folder, by URL and version. Reached as `service<Bundles>()`.
class Bundles : public QObject {
public:
    using Loading = Promise<std::shared_ptr<const Bundle>>;

    /// Settled at once when the bundle is cached. Rejects when it cannot be downloaded or is not a sound
    /// bundle, and then caches nothing. Loads of one bundle that overlap share a download.
    Loading load(const QString& url, int version);

    bool isCached(const QString& url, int version) const;
    /// Empties the cache; false when some of it stays.
    bool clear();

private:
    Loading download(const QString& url, const QString& file);

    std::map<QString, Loading> m_downloads;
};

} // namespace velk::bundle
