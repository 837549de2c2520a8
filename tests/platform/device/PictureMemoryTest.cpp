/*
 * Checks that decoding takes memory for the picture kept, not for the size a file declares. The
 * first functions build PNG and JPEG files that are huge when unpacked, or that lie about their
 * lengths, yet are small on disk. The test writes each to a file, has the PICTURE_PEAK program
 * decode it in a process of its own, and reads back the peak memory, the size and a pixel.
 */
#include "platform/device/MadePng.h"
#include "support/Support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>

namespace velk {
namespace {

// At 4 bytes a pixel such a picture would take about 1 GB, some ten times what the test allows.
constexpr int side = 16000;

// `declared` is written as the length whatever the size of `data`, so a caller can announce more
// than it delivers. The checksum covers the type and the data, not the length.
QByteArray chunk(const QByteArray& type, const QByteArray& data, quint32 declared)
{
    QByteArray length(4, 0);
    qToBigEndian(declared, length.data());
    const QByteArray body = type + data;
    QByteArray crc(4, 0);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())), crc.data());
    return length + body + crc;
}

/// A PNG signature and header of that size, 8-bit RGB.
QByteArray pngStart(quint32 width, quint32 height)
{
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    // 8 bits a sample, and colour type 2, which is RGB. The three bytes after them stay 0: the
    // standard compression and filtering, not interlaced.
    header[8] = 8;
    header[9] = 2;
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header, 13);
}

/// A PNG that ends in the middle of a text chunk said to be 1.8 GB long.
QByteArray textBomb()
{
    // The signature and header take 33 bytes, the length and type of the text 8, and "abc" 3. The
    // cut at 44 thus drops the checksum, and the file ends inside the text.
    return (pngStart(1, 1) + chunk("tEXt", "abc", 0x70000000)).first(44);
}

/// A whole red picture of 2 x 2 pixels with a megabyte of text, which is skipped.
QByteArray wordy()
{
    // Each row starts with a filter byte of 0, followed by two red pixels. The length of 6 is
    // given because the pixels contain zero bytes, at which a plain string would end.
    QByteArray rows;
    for (int y = 0; y < 2; ++y)
        rows += QByteArray(1, 0) + QByteArray("\xFF\0\0\xFF\0\0", 6);
    // Goes in as the room available and comes back as the bytes used, hence the truncation
    // afterwards.
    uLongf length = compressBound(rows.size());
    QByteArray compressed(int(length), 0);
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    compressed.truncate(int(length));
    const QByteArray text = "Comment" + QByteArray(1, 0) + QByteArray(1 << 20, 'x');
    return pngStart(2, 2) + chunk("tEXt", text, text.size()) + chunk("IDAT", compressed, compressed.size()) +
           chunk("IEND", "", 0);
}

/// The header of a large picture and a few bytes of its rows.
QByteArray declaredOnly()
{
    // One row of this picture takes 1 + 3 * 16000 = 48001 bytes, so 30 end within the first.
    QByteArray rows(30, 0);
    uLongf length = compressBound(rows.size());
    QByteArray compressed(int(length), 0);
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    compressed.truncate(int(length));
    return pngStart(side, side) + chunk("IDAT", compressed, compressed.size()) + chunk("IEND", "", 0);
}

/// A grey picture of side x side pixels, which compresses to a few hundred kilobytes.
QByteArray flatPng()
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    QByteArray file;
    test::writeInto(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row is written again and again, so the test itself never holds the 256 MB of the
    // picture.
    std::vector<png_byte> row(side, 0x80);
    for (int y = 0; y < side; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// An orange picture of side x side pixels.
QByteArray flatJpeg()
{
    jpeg_compress_struct writer{};
    jpeg_error_mgr errors{};
    // Set before the compressor is created, which already reports its errors through it.
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, the library allocates the memory and leaves it to the caller,
    // who copies it below and then frees it.
    jpeg_mem_dest(&writer, &buffer, &size);
    writer.image_width = side;
    writer.image_height = side;
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writer);
    jpeg_start_compress(&writer, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < side; ++x)
        row.insert(row.end(), {0xF0, 0x80, 0x20});
    JSAMPROW rows[] = {row.data()};
    // The library advances `next_scanline` with each row written, which ends the loop.
    while (writer.next_scanline < writer.image_height)
        jpeg_write_scanlines(&writer, rows, 1);
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    const QByteArray file(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return file;
}

TEST(PictureMemory, FollowsThePictureKeptAndNotTheOneDeclared)
{
    const struct {
        const char* name;
        QByteArray bytes;
        // The start of the expected size and pixel. The JPEG's stops after the opacity, since
        // lossy compression may shift the colour.
        const char* decoded;
    } cases[] = {
        {"a text chunk declared to take 1.8 GB", textBomb(), "0x0 00000000"},
        {"a flat grey PNG of 16000 x 16000", flatPng(), "4096x4096 ff808080"},
        {"the header of a PNG of 16000 x 16000", declaredOnly(), "0x0 00000000"},
        {"a flat orange JPEG of 16000 x 16000", flatJpeg(), "4096x4096 ff"},
        {"a red PNG with a megabyte of text", wordy(), "2x2 ffff0000"},
    };
    const QTemporaryDir folder;
    for (const auto& [name, bytes, decoded] : cases) {
        const QString path = folder.filePath("picture");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QProcess decoder;
        // A new process for each case, so that the peak of one does not hide that of the next.
        decoder.start(PICTURE_PEAK, {path});
        ASSERT_TRUE(decoder.waitForFinished(60'000)) << name;
        const QStringList answer = QString(decoder.readAllStandardOutput()).simplified().split(' ');
        ASSERT_EQ(answer.size(), 3) << name;
        std::printf("%s: %zd bytes, %s, peak %.0f MB over the process's own\n", name, size_t(bytes.size()),
                    qPrintable(answer[1]), answer[0].toDouble() / 1024);
        // The peak is in kilobytes. A picture of 4096 x 4096 at 4 bytes a pixel takes 64 MB, which
        // leaves 36 MB for the decoding.
        EXPECT_LT(answer[0].toLong(), 100 * 1024) << name;
        EXPECT_THAT((answer[1] + ' ' + answer[2]).toStdString(), testing::StartsWith(decoded)) << name;
    }
}

} // namespace
} // namespace velk
