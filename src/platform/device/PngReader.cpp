#include "platform/device/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace velk {
namespace {

struct Source {
    const QByteArray& bytes;
    qsizetype position = 0;
};

void readFrom(png_structp png, png_bytep data, size_t length)
{
    Source& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (qsizetype(length) > source.bytes.size() - source.position)
        png_error(png, "truncated");
    std::memcpy(data, source.bytes.constData() + source.position, length);
    source.position += qsizetype(length);
}

struct Reader {
    Reader()
    {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr,
            [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
            [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png;
    png_infop info;
};

// libpng reports a fault by a long jump: the two functions that take it hold nothing that needs destroying.

/// Reads the header, and asks for four 8-bit samples a pixel in the order of QImage's 32-bit formats.
bool readHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == 4 * png_get_image_width(png, info);
}

bool readRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

} // namespace

QImage readPng(const QByteArray& bytes, qint64 maxPixels)
{
    Reader reader;
    if (!reader.info)
        return {};
    Source source{bytes};
    png_set_read_fn(reader.png, &source, readFrom);
    if (!readHeader(reader.png, reader.info))
        return {};

    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (qint64(width) * height > maxPixels)
        return {};
    const bool clear = png_get_color_type(reader.png, reader.info) & PNG_COLOR_MASK_ALPHA;
    QImage image(int(width), int(height), clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < image.height(); ++y)
        rows[y] = image.scanLine(y);
    return readRows(reader.png, rows.data()) ? image : QImage();
}

} // namespace velk
