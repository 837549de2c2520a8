#include "platform/bundle/Bundles.h"

#include "platform/async/Worker.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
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
    download(loading, url, file);
    return loading;
}

bool Bundles::isCached(const QString& url, int version) const
{
    const QString file = cacheFile(url, version);
    const auto written = m_downloads.find(file);
    return (written != m_downloads.end() && written->second.succeeded()) ||
           service<DataFolder>().exists(file);
}

bool Bundles::clear()
{
    ++m_clears;
    return QDir(service<DataFolder>().path(cacheFolder)).removeRecursively();
}

void Bundles::download(const Loading& loading, const QString& url, const QString& file)
{
    // A download stays until its bundle is written, so that it is not fetched again meanwhile.
    const auto done = [this, file] { m_downloads.erase(file); };
    service<http::Client>()
        .send(http::Request::forFile(url))
        .then(this, [=, this](const http::Response& response) {
            if (!response.ok()) {
                done();
                return loading.reject(Error(response.error));
            }
            readAside(response.body).then(this, [=, this](const Reading& read) {
                if (!read.bundle) {
                    done();
                    return loading.reject(Error("Not a bundle: " + read.error));
                }
                loading.resolve(read.bundle);
                keep(file, response.body).always(this, done);
            });
        });
}

Promise<std::optional<QString>> Bundles::keep(const QString& file, const QByteArray& bytes)
{
    // Beside the main thread, as the file's sync can take longer than a frame. A full disk only costs another
    // download.
    const Promise<std::optional<QString>> written = offMainThread(
        [folder = service<DataFolder>(), file, bytes] { return folder.writeAside(file, bytes); });
    written.then(this, [this, file, clears = m_clears](const std::optional<QString>& error) {
        if (error)
            log::warning("Bundles | cannot keep " + file + ": " + *error);
        else if (clears != m_clears)
            service<DataFolder>().remove(file);
    });
    return written;
}

} // namespace velk::bundle
