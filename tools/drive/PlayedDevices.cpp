/*
 * Stands in for the gallery, the share sheet and the browser: requests are answered from what pick
 * supplies, or are written down for the driver to read back.
 */
#include "drive/PlayedDevices.h"

#include "platform/device/DataFolder.h"
#include "platform/service/Service.h"

#include <QFileInfo>

namespace velk::drive {

Promise<QString> PlayedGallery::pickImage(const QString& title, const QString& mimeType)
{
    this->title = title;
    this->mimeType = mimeType;
    m_asked = !m_answer.settled();
    return m_asked ? m_answer : std::exchange(m_answer, {});
}

void PlayedGallery::pick(const QString& file)
{
    // An open request gets the file and a new promise takes its place. Otherwise the settled
    // promise stays for the next pickImage, which then swaps it out.
    const Promise<QString> answer = std::exchange(m_asked, false) ? std::exchange(m_answer, {}) : m_answer;
    answer.resolve(file);
}

namespace {

Promise<bool> savedOrFailed(bool saved)
{
    return saved ? Promise<bool>::resolved(true) : Promise<bool>::rejected(Error("the share was not saved"));
}

} // namespace

Promise<bool> PlayedShareSheet::share(const QImage& picture)
{
    return savedOrFailed(picture.save(nextFile("png")));
}

Promise<bool> PlayedShareSheet::share(const QString& mediaPath)
{
    return savedOrFailed(QFile::copy(mediaPath, nextFile(QFileInfo(mediaPath).suffix())));
}

QString PlayedShareSheet::nextFile(const QString& extension)
{
    files << service<DataFolder>().path(QString("shared-%1.%2").arg(files.size() + 1).arg(extension));
    // QFile::copy does not overwrite, so a file left by an earlier run has to go.
    QFile::remove(files.last());
    return files.last();
}

bool PlayedBrowser::launch(const QUrl& url)
{
    links << url.toString();
    return true;
}

} // namespace velk::drive
