#include "platform/bundle/Bundles.h"

#include "platform/async/Worker.h"
#include "platform/device/DataFolder.h"
#include "platform/http/Client.h"
#include "platform/service/Service.h"

#include <QCryptographicHash>
#include <QDir>

namespace velk::bundle {

namespace {

constexpr QLatin1StringView cacheFolder("bundles");

QString cacheFile(const QString& url, int version)
{
    const QByteArray key = QByteArray::number(version) + ' ' + url.toUtf8();
    return cacheFolder + '/' + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex() + ".glb";
}

Promise<Reading> readAside(const QByteArray& bytes)
{
    return offMainThread([bytes] {
        Reading read;
        read.bundle = Bundle::read(bytes, &read.error);
        return read;
    });
}

} // namespace

Bundles::Loading Bundles::load(const QString& url, int version)
{
    const QString file = cacheFile(url, version);
    // Read here: a cached bundle is asked for by a trophy that the user waits for, and its few milliseconds
    // cost less than the frame that a hand-over from the worker waits for (measured: about 140 ms a swipe).
    if (const std::optional<QByteArray> cached = service<DataFolder>().read(file)) {
        if (auto bundle = Bundle::read(*cached))
            return Loading::resolved(std::move(bundle));
        service<DataFolder>().remove(file);
    }
    if (const auto running = m_downloads.find(file); running != m_downloads.end())
        return running->second;
    const Loading loading = m_downloads[file];
    loading.always(this, [this, file] { m_downloads.erase(file); });
    download(loading, url, file);
    return loading;
}

bool Bundles::isCached(const QString& url, int version) const
{
    return service<DataFolder>().exists(cacheFile(url, version));
}

bool Bundles::clear()
{
    return QDir(service<DataFolder>().path(cacheFolder)).removeRecursively();
}

void Bundles::download(const Loading& loading, const QString& url, const QString& file)
{
    service<http::Client>()
        .send(http::Request::forFile(url))
        .then(this, [=, this](const http::Response& response) {
            if (!response.ok())
                return loading.reject(Error(response.error));
            readAside(response.body).then(this, [=](const Reading& read) {
                if (!read.bundle)
                    return loading.reject(Error("Not a bundle: " + read.error));
                // A full disk only costs another download.
                service<DataFolder>().write(file, response.body);
                loading.resolve(read.bundle);
            });
        });
}

} // namespace velk::bundle
