#include "platform/bundle/Bundles.h"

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

void settle(const Bundles::Loading& loading, const http::Response& response, const QString& file)
{
    if (!response.ok())
        return loading.reject(Error(response.error));
    QString error;
    const auto bundle = Bundle::read(response.body, &error);
    if (!bundle)
        return loading.reject(Error("Not a bundle: " + error));
    // A full disk only costs another download.
    service<DataFolder>().write(file, response.body);
    loading.resolve(bundle);
}

} // namespace

Bundles::Loading Bundles::load(const QString& url, int version)
{
    const QString file = cacheFile(url, version);
    if (const std::optional<QByteArray> cached = service<DataFolder>().read(file)) {
        if (auto bundle = Bundle::read(*cached))
            return Loading::resolved(std::move(bundle));
        service<DataFolder>().remove(file);
    }
    const auto running = m_downloads.find(file);
    return running == m_downloads.end() ? download(url, file) : running->second;
}

bool Bundles::isCached(const QString& url, int version) const
{
    return service<DataFolder>().exists(cacheFile(url, version));
}

bool Bundles::clear()
{
    return QDir(service<DataFolder>().path(cacheFolder)).removeRecursively();
}

Bundles::Loading Bundles::download(const QString& url, const QString& file)
{
    const Loading loading = m_downloads[file];
    service<http::Client>()
        .send(http::Request::forFile(url))
        .then(this, [=, this](const http::Response& response) {
            m_downloads.erase(file);
            settle(loading, response, file);
        });
    return loading;
}

} // namespace velk::bundle
