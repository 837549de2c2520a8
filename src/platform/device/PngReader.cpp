/*
 * Reads PNG data from memory through libpng into 32-bit pixels. A Reader owns libpng's structures
 * and the place in the bytes; the header must be read first, then the transformations set, then
 * the rows taken from top to bottom. A picture to be shrunk passes row by row through a
 * RowShrinker, while one that fits, or is interlaced, is decoded whole. Each step that can fail
 * answers with a bool or a null image, which readPng turns into a refusal.
 */
#include "platform/device/PngReader.h"

#include "platform/device/RowShrinker.h"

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
    // Compared with what is left, not by adding to the position, so a huge length cannot overflow.
    // With 5 bytes left, a request for 8 ends here: png_error jumps away and does not return.
    if (qsizetype(length) > source.bytes.size() - source.position)
        png_error(png, "truncated");
    std::memcpy(data, source.bytes.constData() + source.position, length);
    source.position += qsizetype(length);
}

struct Reader {
    explicit Reader(const QByteArray& bytes) : source{bytes}
    {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr,
            [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
            [](png_structp, png_const_charp) {});
        // Null when either structure could not be made. Callers test `info` before anything else;
        // the destructor copes with null pointers.
        info = png ? png_create_info_struct(png) : nullptr;
        if (!info)
            return;
        png_set_read_fn(png, &source, readFrom);
        // Only the header, the palette, the transparency and the rows are read; every other chunk is
        // skipped a little at a time, whatever length it declares.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_chunk_malloc_max(png, 64 << 10);
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    // A copy would destroy the same structures twice, and libpng holds the address of this
    // object's `source`.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    QSize size() const
    {
        return QSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    }

    Source source;
    png_structp png;
    png_infop info;
};

// libpng reports a fault by a long jump: the functions that take it hold nothing that needs destroying.

bool readInfo(png_structp png, png_infop info)
{
    // Every function that may fail sets its own jump target, since one set by an earlier function
    // is no longer valid once that function has returned.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

/// Asks for four 8-bit samples a pixel in the order of QImage's 32-bit formats.
bool transform(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Palettes become RGB, small grey samples grow to 8 bits and a transparent colour becomes
    // alpha. The filler then adds an opaque fourth byte only where there is no alpha.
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
    // Applies the requests above to `info`, so it comes after them and before the row size is
    // asked.
    png_read_update_info(png, info);
    // A row 100 pixels wide must take 400 bytes, or the rows would not match the QImage lines and
    // buffers they are written to.
    return png_get_rowbytes(png, info) == 4 * png_get_image_width(png, info);
}

bool readRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

bool readRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

QImage readWhole(const Reader& reader, QImage::Format format)
{
    QImage image(reader.size(), format);
    if (image.isNull())
        return {};
    // Kept here rather than in readRows, where a long jump would pass over its destructor.
    std::vector<png_bytep> rows(image.height());
    for (int y = 0; y < image.height(); ++y)
        rows[y] = image.scanLine(y);
    return readRows(reader.png, rows.data()) ? image : QImage();
}

QImage readShrunk(const Reader& reader, QSize kept, bool alpha)
{
    // Only one source row is held at a time. A fault in any row drops the whole picture.
    RowShrinker shrinker(reader.size(), kept, alpha);
    std::vector<png_byte> row(png_get_rowbytes(reader.png, reader.info));
    for (int y = 0; y < reader.size().height(); ++y) {
        if (!readRow(reader.png, row.data()))
            return {};
        shrinker.add(row.data());
    }
    return shrinker.picture();
}

QImage refused(QString* refusal, const char* why)
{
    if (refusal)
        *refusal = why;
    return {};
}

} // namespace

QImage readPng(const QByteArray& bytes, int maxSide, QString* refusal)
{
    const Reader reader(bytes);
    if (!reader.info || !readInfo(reader.png, reader.info) || !transform(reader.png, reader.info))
        return refused(refusal, "the picture is damaged");
    const QSize size = reader.size();
    // Multiplied in 64 bits, as the product may not fit an int. 16000 x 16000 is just allowed;
    // 20000 x 20000 is refused.
    if (qint64(size.width()) * size.height() > mostPicturePixels)
        return refused(refusal, "the picture has more pixels than can be read in time");

    // Asked after transform, when a transparent colour already counts as an alpha channel.
    const bool alpha = png_get_color_type(reader.png, reader.info) & PNG_COLOR_MASK_ALPHA;
    const QSize kept = keptSize(size, maxSide);
    // With `maxSide` 4096 the limit is 16,777,216 pixels: an interlaced 8000 x 2000 picture is
    // decoded whole and then shrunk to 4096 x 1024, while one of 5000 x 4000 is refused.
    const bool interlaced = png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE;
    // An interlaced picture's rows come whole only once the last pass is in.
    if (interlaced && kept != size && qint64(size.width()) * size.height() > qint64(maxSide) * maxSide)
        return refused(refusal, "an interlaced picture this large cannot be read");
    QImage image = kept != size && !interlaced
                       ? readShrunk(reader, kept, alpha)
                       : readWhole(reader, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return refused(refusal, "the picture is damaged");
    // Only an interlaced picture can still be larger than `kept` here.
    return image.size() == kept ? image : shrunk(image, kept);
}

QSize pngSize(const QByteArray& bytes)
{
    const Reader reader(bytes);
    return reader.info && readInfo(reader.png, reader.info) ? reader.size() : QSize();
}

} // namespace velk
