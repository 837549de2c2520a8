#include "platform/device/PictureDecoder.h"

#include "platform/async/Worker.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <png.h>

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

/// From the header that follows the signature: 16 bits a sample, and grey or RGB.
bool isDeepGreyOrRgb(QIODevice& source)
{
    constexpr int bitDepthAt = 24;
    const qint64 position = source.pos();
    const QByteArray header = source.seek(0) ? source.peek(bitDepthAt + 2) : QByteArray();
    source.seek(position);
    return header.size() == bitDepthAt + 2 && header[bitDepthAt] == 16 &&
           (header[bitDepthAt + 1] == 0 || header[bitDepthAt + 1] == 2);
}

QImage decodeDeepPng(const QByteArray& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), bytes.size()))
        return {};
    // Like 8-bit samples, and unlike what libpng assumes of 16-bit ones, they are sRGB unless the file says.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGBA;
    QImage decoded(int(image.width), int(image.height), QImage::Format_RGBA8888);
    if (decoded.isNull()) {
        png_image_free(&image);
        return {};
    }
    const bool read = png_image_finish_read(&image, nullptr, decoded.bits(), decoded.bytesPerLine(), nullptr);
    return read ? decoded : QImage();
}

} // namespace

QImage readPicture(QImageReader& reader)
{
    QIODevice& source = *reader.device();
    if (reader.format() != "png" || !isDeepGreyOrRgb(source))
        return reader.read();
    const qint64 position = source.pos();
    const QByteArray bytes = source.seek(0) ? source.readAll() : QByteArray();
    source.seek(position);
    const QImage image = decodeDeepPng(bytes);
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
