/*
 * Picks a decoder by the first bytes of the data and hands the whole job to readPng or readJpeg.
 * The entry points for bytes, files and downloads meet in one private function, and differ in
 * where the bytes come from and whether a JPEG is turned upright. A picture that cannot be read
 * comes out as a null image from each of them.
 */
#include "platform/device/PictureDecoder.h"

#include "platform/async/Worker.h"
#include "platform/device/JpegReader.h"
#include "platform/device/PngReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace velk {
namespace {

/// Looking at the signature ourselves keeps outside bytes away from Qt's other decoders.
QImage decode(const QByteArray& bytes, int maxSide, bool upright, QString* refusal)
{
    // readPng takes no `upright`, so the flag makes a difference to a JPEG alone.
    if (bytes.startsWith("\x89PNG"))
        return readPng(bytes, maxSide, refusal);
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return readJpeg(bytes, maxSide, upright, refusal);
    if (refusal)
        *refusal = "the picture is neither PNG nor JPEG";
    return {};
}

} // namespace

QImage decodePicture(const QByteArray& bytes, int maxSide, QString* refusal)
{
    return decode(bytes, maxSide, true, refusal);
}

Promise<QImage> decodePictureAside(const Promise<QByteArray>& download, int maxSide)
{
    const Promise<QImage> image;
    download.then(
        nullptr,
        [image, maxSide](const QByteArray& bytes) {
            // The lambda keeps its own QByteArray, as the work may outlast this handler. No
            // refusal is asked for: bytes that cannot be decoded resolve the promise with a null
            // image, and only a failed download rejects it.
            offMainThread([bytes, maxSide] {
                return decodePicture(bytes, maxSide);
            }).then(nullptr, [image](const QImage& decoded) { image.resolve(decoded); });
        },
        [image](const Failure& failure) { image.reject(failure); });
    return image;
}

QImage decodePictureFile(const QString& path, int maxSide)
{
    // Mapped, a large file is read only as far as the decoder goes.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const uchar* mapped = file.map(0, file.size());
    // fromRawData does not copy, so the bytes last only as long as the mapping; `file` stays open
    // until the decoder has returned. If mapping fails, the file is read into memory instead.
    return mapped ? decodePicture(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()),
                                  maxSide)
                  : decodePicture(file.readAll(), maxSide);
}

QImage decodeStoredPicture(const QByteArray& bytes, int maxSide, QString* refusal)
{
    return decode(bytes, maxSide, false, refusal);
}

QSize pictureSize(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return pngSize(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    // The format is fixed and detection is off, so Qt tries no other decoder. size() leaves out
    // any turn: a JPEG stored as 4000 x 3000 with a quarter turn gives 4000 x 3000 here, though
    // decodePicture makes it 3000 x 4000.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    return bytes.startsWith("\xFF\xD8\xFF") ? reader.size() : QSize();
}

} // namespace velk
