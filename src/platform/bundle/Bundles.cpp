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

struct Read {
    std::shared_ptr<const Bundle> bundle;
    QString error;
};

Promise<Read> readAside(const QByteArray& bytes)
{
    return offMainThread([bytes] {
        Read read;
        read.bundle = Bundle::read(bytes, &read.error);
        return read;
    });
}

} // namespace

Bundles::Loading Bundles::load(const QString& url, int version)
{
    const QString file = cacheFile(url, version);
    if (const auto running = m_loads.find(file); running != m_loads.end())
        return running->second;
    const Loading loading = m_loads[file];
    loading.always(this, [this, file] { m_loads.erase(file); });
    if (const std::optional<QByteArray> cached = service<DataFolder>().read(file))
        readCached(loading, url, file, *cached);
    else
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

void Bundles::readCached(const Loading& loading, const QString& url, const QString& file,
                         const QByteArray& bytes)
{
    // Read here: a cached bundle is asked for by a trophy that the user waits for, and its few milliseconds
    // cost less than the frame that a hand-over from the worker waits for (measured: about 140 ms a swipe).
    QString error;
    if (const auto bundle = Bundle::read(bytes, &error))
        return loading.resolve(bundle);
    service<DataFolder>().remove(file);
    download(loading, url, file);
}

void Bundles::download(const Loading& loading, const QString& url, const QString& file)
{
    service<http::Client>()
        .send(http::Request::forFile(url))
        .then(this, [=, this](const http::Response& response) {
            if (!response.ok())
                return loading.reject(Error(response.error));
            readAside(response.body).then(this, [=](const Read& read) {
                if (!read.bundle)
                    return loading.reject(Error("Not a bundle: " + read.error));
                // A full disk only costs another download.
                service<DataFolder>().write(file, response.body);
                loading.resolve(read.bundle);
            });
        });
}

} // namespace velk::bundle
