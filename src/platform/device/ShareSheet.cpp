/*
 * Shares a picture or a media file by saving it where the user chooses. Both forms of share give
 * saveAs a folder, a suffix and a function that writes the content; saveAs asks for the path, and
 * the writer runs only once one is chosen.
 */
#include "platform/device/ShareSheet.h"

#include "platform/device/Clock.h"
#include "platform/device/FileDialog.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace velk {
namespace {

/// Qt's own dialog accepts an existing file without asking, so the share goes beside it.
QString freePath(const QString& wanted, const QString& suffix)
{
    const QFileInfo file(wanted);
    QString path = wanted;
    // If trip.png exists, trip-2.png is tried, then trip-3.png, until a name is free.
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = file.path() + '/' + file.completeBaseName() + '-' + QString::number(copy) + '.' + suffix;
    return path;
}

Promise<bool> saveAs(QStandardPaths::StandardLocation location, const QString& suffix,
                     std::function<bool(QIODevice&)> write)
{
    const QString name = QCoreApplication::applicationName() +
                         service<Clock>().nowLocal().toString("-yyyyMMdd-HHmmss.") + suffix;
    Promise<bool> completed;
    FileDialog::save(FileDialog::userFolder(location) + '/' + name)
        .then(nullptr, [completed, suffix, write = std::move(write)](const QString& path) {
            // An empty path means that the user gave up the dialog, which is an answer and not a
            // failure.
            if (path.isEmpty())
                return completed.resolve(false);
            QSaveFile file(freePath(path, suffix));
            // QSaveFile writes to a temporary file and puts it in place on commit, so a failed
            // write leaves no partial file under the chosen name.
            const bool saved = file.open(QIODevice::WriteOnly) && write(file) && file.commit();
            if (saved)
                return completed.resolve(true);
            log::error("ShareSheet | cannot save " + path + ": " + file.errorString());
            completed.reject(Error("cannot save " + path + ": " + file.errorString()));
        });
    return completed;
}

class DesktopShareSheet : public ShareSheet {
    Promise<bool> share(const QImage& picture) override
    {
        // The picture is captured by value, as the dialog may answer after `share` has returned.
        return saveAs(QStandardPaths::PicturesLocation, "png",
                      [picture](QIODevice& target) { return picture.save(&target, "PNG"); });
    }

    Promise<bool> share(const QString& mediaPath) override
    {
        return saveAs(
            QStandardPaths::MoviesLocation, QFileInfo(mediaPath).suffix(), [mediaPath](QIODevice& target) {
                QFile media(mediaPath);
                // A write that fails or falls short does not match the size, and so counts as a
                // failure.
                return media.open(QIODevice::ReadOnly) && target.write(media.readAll()) == media.size();
            });
    }
};

} // namespace

std::unique_ptr<ShareSheet> ShareSheet::makeDefault()
{
    return std::make_unique<DesktopShareSheet>();
}

} // namespace velk
