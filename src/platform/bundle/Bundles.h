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

    /// True from the download's end, while its bundle is still being written.
    bool isCached(const QString& url, int version) const;
    /// Empties the cache; false when some of it stays.
    bool clear();

private:
    void download(const Loading& loading, const QString& url, const QString& file);
    /// Writes a sound bundle to the cache; gives why it could not.
    Promise<std::optional<QString>> keep(const QString& file, const QByteArray& bytes);

    std::map<QString, Loading> m_downloads;
    /// How often the cache was emptied, so that a write that ends after it is undone.
    int m_clears = 0;
};

} // namespace velk::bundle
