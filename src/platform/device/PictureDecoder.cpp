#include "platform/device/PictureDecoder.h"

#include "platform/async/Worker.h"
#include "platform/device/PngReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace velk {
namespace {

constexpr qint64 maxSourcePixels = 256'000'000;

/// Looking at the signature ourselves keeps outside bytes away from Qt's other decoders.
QByteArray formatOf(QIODevice& source)
{
    const QByteArray signature = source.peek(4);
    if (signature == "\x89PNG")
        return "png";
    return signature.startsWith("\xFF\xD8\xFF") ? "jpeg" : "";
}

QImage decode(QIODevice& source, int maxSide)
{
    const QByteArray format = source.open(QIODevice::ReadOnly) ? formatOf(source) : "";
    if (format.isEmpty())
        return {};
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxSourcePixels)
        return {};
    if (size.width() > maxSide || size.height() > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return readPicture(reader);
}

} // namespace

QImage readPicture(QImageReader& reader)
{
    if (reader.format() != "png")
        return reader.read();
    QIODevice& source = *reader.device();
    const QImage image = source.seek(0) ? readPng(source.readAll(), maxSourcePixels) : QImage();
    const QSize size = reader.scaledSize();
    return size.isValid() ? image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
}

QImage decodePicture(const QByteArray& bytes, int maxSide)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return decode(buffer, maxSide);
}

Promise<QImage> decodePictureAside(const Promise<QByteArray>& download, int maxSide)
{
    const Promise<QImage> image;
    download.then(
        nullptr,
        [image, maxSide](const QByteArray& bytes) {
            offMainThread([bytes, maxSide] {
                return decodePicture(bytes, maxSide);
            }).then(nullptr, [image](const QImage& decoded) { image.resolve(decoded); });
        },
        [image](const Failure& failure) { image.reject(failure); });
    return image;
}

QImage decodePictureFile(const QString& path, int maxSide)
{
    QFile file(path);
    return QFileInfo(path).isFile() ? decode(file, maxSide) : QImage();
}

} // namespace velk
