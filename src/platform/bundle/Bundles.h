#pragma once

#include "platform/async/Promise.h"
#include "platform/bundle/Bundle.h"

namespace velk::bundle {

/// Downloads bundles and keeps them in the data folder, by URL and version. Reached as `service<Bundles>()`.
class Bundles : public QObject {
public:
    using Loading = Promise<std::shared_ptr<const Bundle>>;

    /// A download is read off the main thread; a cached bundle at once, as a trophy waits for it. Rejects
    /// when it cannot be downloaded or is not a sound bundle, and then caches nothing. Downloads of one
    /// bundle that overlap share the work.
    Loading load(const QString& url, int version);

    bool isCached(const QString& url, int version) const;
    /// Empties the cache; false when some of it stays.
    bool clear();

private:
    void download(const Loading& loading, const QString& url, const QString& file);

    std::map<QString, Loading> m_downloads;
};

} // namespace velk::bundle
