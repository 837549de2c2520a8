/*
 * Reads a JPEG from memory, shrunk while it is decoded if it is larger than asked. Qt's reader
 * gives the size and decodes pictures kept at full size; others go through the JPEG library, which
 * scales down roughly, and then row by row through RowShrinker, so no full-size image is built for
 * them. Orientation is applied last, to the small result. The library's errors come back as long
 * jumps, caught in the functions that call setjmp.
 */
#include "platform/device/JpegReader.h"

#include "platform/device/RowShrinker.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

// Before the library, which needs size_t and FILE.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace velk {
namespace {

/// What a progressive picture may hold of its blocks while its scans come.
constexpr long mostBlockBytes = 64 << 20;

struct Decompressor {
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
    };

    Decompressor()
    {
        // Fills in the default handlers, so it comes before the two that are replaced here and
        // before the create call, which needs `err`.
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = [](j_common_ptr failed) {
            // The cast works because `manager` is the first member of Errors. The library's
            // default handler would end the process.
            std::longjmp(reinterpret_cast<Errors*>(failed->err)->jump, 1);
        };
        errors.manager.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        // Set after the create call, which makes the memory manager.
        info.mem->max_memory_to_use = mostBlockBytes;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    // A copy's `info.err` would still point into the first object's `errors`.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool cmyk() const { return info.out_color_space == JCS_CMYK; }

    jpeg_decompress_struct info{};
    Errors errors{};
};

// The library reports a fault by a long jump: the functions that take it hold nothing that needs destroying.

/// Asks for the smallest of the library's scales, in eighths, that is still no smaller than `kept`, and for
/// pixels in the order of QImage's 32-bit formats.
bool start(Decompressor& decompressor, const QByteArray& bytes, QSize kept)
{
    jpeg_decompress_struct& info = decompressor.info;
    if (setjmp(decompressor.errors.jump))
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    // Must come before the header is read, or the EXIF marker would be skipped and the orientation
    // lost.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        info.out_color_space = JCS_CMYK;
    else
        info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    info.scale_denom = 8;
    // For a 4000x3000 picture kept at 1200x900, 1/8 and 2/8 give 500x375 and 1000x750, too small,
    // and 3/8 gives 1500x1125. If none fits, the loop ends at 8/8, the full size.
    for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
        jpeg_calc_output_dimensions(&info);
        if (int(info.output_width) >= kept.width() && int(info.output_height) >= kept.height())
            break;
    }
    jpeg_start_decompress(&info);
    // The caller's row buffer has four bytes a pixel, so any other layout is refused.
    return info.output_components == 4;
}

bool readRow(Decompressor& decompressor, JSAMPROW row)
{
    // Set anew for each row, as a jump into a function that has returned is undefined.
    if (setjmp(decompressor.errors.jump))
        return false;
    jpeg_read_scanlines(&decompressor.info, &row, 1);
    return true;
}

/// The turn that the orientation of the file's EXIF asks for, as Qt reads it.
QImageIOHandler::Transformations orientationOf(const jpeg_decompress_struct& info)
{
    using enum QImageIOHandler::Transformation;
    constexpr QImageIOHandler::Transformation turns[] = {TransformationNone,
                                                         TransformationMirror,
                                                         TransformationRotate180,
                                                         TransformationFlip,
                                                         TransformationFlipAndRotate90,
                                                         TransformationRotate90,
                                                         TransformationMirrorAndRotate90,
                                                         TransformationRotate270};
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const QByteArrayView data(marker->data, marker->data_length);
        // The 14 bytes are six of mark and eight of TIFF header.
        if (!data.startsWith(QByteArrayView("Exif\0\0", 6)) || data.size() < 14)
            continue;
        const QByteArrayView tiff = data.sliced(6);
        const auto number = [&](qsizetype at, int bytes) -> quint32 {
            // Offsets come from the file, so one out of range reads as 0: a directory outside the
            // data has a count of 0 and no entries.
            if (at < 0 || at + bytes > tiff.size())
                return 0;
            const auto* from = reinterpret_cast<const uchar*>(tiff.data() + at);
            if (bytes == 2)
                return tiff[0] == 'I' ? qFromLittleEndian<quint16>(from) : qFromBigEndian<quint16>(from);
            return tiff[0] == 'I' ? qFromLittleEndian<quint32>(from) : qFromBigEndian<quint32>(from);
        };
        const qsizetype directory = number(4, 4);
        for (quint32 entry = 0; entry < number(directory, 2); ++entry) {
            // Entries of 12 bytes follow a 2-byte count: with the directory at 8, entry 1 starts
            // at 22 and its value at 30.
            const qsizetype at = directory + 2 + 12 * qsizetype(entry);
            const quint32 orientation = number(at, 2) == 0x0112 ? number(at + 8, 2) : 0;
            if (orientation >= 1 && orientation <= 8)
                return turns[orientation - 1];
        }
    }
    return TransformationNone;
}

/// Adobe's CMYK, which is stored inverted, as Qt reads it.
void fromCmyk(std::vector<JSAMPLE>& row)
{
    for (size_t i = 0; i < row.size(); i += 4) {
        const int k = row[i + 3];
        // Stored inverted, 255 means no ink: a black of 128 with a cyan of 255 gives red 128, and
        // a black of 0 gives black.
        const QRgb pixel = qRgb(k * row[i] / 255, k * row[i + 1] / 255, k * row[i + 2] / 255);
        std::memcpy(&row[i], &pixel, 4);
    }
}

QImage readShrunk(const QByteArray& bytes, QSize kept, QImageIOHandler::Transformations* turn,
                  QString* refusal)
{
    Decompressor decompressor;
    const bool started = start(decompressor, bytes, kept);
    // The message code tells a picture that passed the block limit from a broken one.
    if (!started && decompressor.errors.manager.msg_code == JERR_NO_BACKING_STORE) {
        *refusal = "a progressive picture this large cannot be read";
        return {};
    }
    const jpeg_decompress_struct& info = decompressor.info;
    const QSize decoded(int(info.output_width), int(info.output_height));
    if (!started || decoded.width() < kept.width() || decoded.height() < kept.height()) {
        *refusal = "the picture is damaged";
        return {};
    }
    *turn = orientationOf(info);
    RowShrinker shrinker(decoded, kept, false);
    std::vector<JSAMPLE> row(size_t(decoded.width()) * 4);
    for (int y = 0; y < decoded.height(); ++y) {
        if (!readRow(decompressor, row.data())) {
            *refusal = "the picture is damaged";
            return {};
        }
        if (decompressor.cmyk())
            fromCmyk(row);
        shrinker.add(row.data());
    }
    return shrinker.picture();
}

/// Turns the picture as Qt does when it reads one upright: mirrored first, then turned a quarter clockwise.
QImage turned(QImage picture, QImageIOHandler::Transformations turn)
{
    // Rotate270 has the mirror, flip and quarter-turn bits set: the first two make a half turn,
    // and the quarter turn adds the rest.
    picture = std::move(picture).mirrored(turn & QImageIOHandler::TransformationMirror,
                                          turn & QImageIOHandler::TransformationFlip);
    return turn & QImageIOHandler::TransformationRotate90 ? picture.transformed(QTransform().rotate(90))
                                                          : picture;
}

} // namespace

QImage readJpeg(const QByteArray& bytes, int maxSide, bool upright, QString* refusal)
{
    QString why;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // Read from the header, as stored before any turn, and checked before pixels are decoded. The
    // product is taken in 64 bits, as 65000x65000 overflows an int.
    const QSize size = reader.size();
    QImage picture;
    if (size.isEmpty()) {
        why = "the picture is damaged";
    } else if (qint64(size.width()) * size.height() > mostPicturePixels) {
        why = "the picture has more pixels than can be read in time";
    } else if (const QSize kept = keptSize(size, maxSide); kept == size) {
        // Here Qt applies the orientation itself; the shrunk picture gets it from `turned`.
        reader.setAutoTransform(upright);
        picture = reader.read();
        why = picture.isNull() ? "the picture is damaged" : "";
    } else {
        QImageIOHandler::Transformations turn;
        picture = readShrunk(bytes, kept, &turn, &why);
        if (upright && !picture.isNull())
            picture = turned(std::move(picture), turn);
    }
    if (refusal)
        *refusal = why;
    return picture;
}

} // namespace velk
