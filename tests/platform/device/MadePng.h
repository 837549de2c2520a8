#pragma once

#include <QByteArray>
#include <QColor>

#include <png.h>

#include <array>
#include <vector>

namespace velk::test {

/// What a PNG made for a test holds: rows of `width` pixels of `channels` samples each (1 grey, 2 grey and
/// alpha, 3 RGB, 4 RGBA), or of one index into `palette`.
struct PngPicture {
    int width = 0;
    int channels = 3;
    int depth = 16;
    std::vector<quint16> samples;
    /// The transparent colour of grey or RGB, or the alpha of each palette entry.
    std::vector<quint16> key = {};
    std::vector<QRgb> palette = {};
    bool interlaced = false;
    /// The gamma that a gAMA chunk gives, when not 0.
    double gamma = 0;

    int height() const { return int(samples.size()) / (width * channels); }
    int colourType() const
    {
        if (!palette.empty())
            return PNG_COLOR_TYPE_PALETTE;
        return std::array{PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                          PNG_COLOR_TYPE_RGB_ALPHA}[channels - 1];
    }
};

/// Has `png` write what it makes to the end of `file`.
inline void writeInto(png_structp png, QByteArray& file)
{
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
}

/// The picture, written by libpng.
inline QByteArray madePng(const PngPicture& picture)
{
    // A fault of the test itself stops it.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    QByteArray file;
    writeInto(png, file);
    png_set_IHDR(png, info, picture.width, picture.height(), picture.depth, picture.colourType(),
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries;
    for (const QRgb entry : picture.palette)
        entries.push_back({png_byte(qRed(entry)), png_byte(qGreen(entry)), png_byte(qBlue(entry))});
    if (!entries.empty())
        png_set_PLTE(png, info, entries.data(), int(entries.size()));
    std::vector<png_byte> alphas(picture.key.begin(), picture.key.end());
    png_color_16 key{};
    if (picture.key.size() == 1)
        key.gray = picture.key[0];
    else if (picture.key.size() == 3)
        key = {0, picture.key[0], picture.key[1], picture.key[2], 0};
    if (!picture.key.empty())
        png_set_tRNS(png, info, entries.empty() ? nullptr : alphas.data(), int(alphas.size()), &key);
    if (picture.gamma != 0)
        png_set_gAMA(png, info, picture.gamma);
    png_write_info(png, info);
    if (picture.depth < 8)
        png_set_packing(png);

    const int bytesEach = picture.depth == 16 ? 2 : 1;
    std::vector<png_byte> pixels;
    for (const quint16 sample : picture.samples) {
        if (bytesEach == 2)
            pixels.push_back(png_byte(sample >> 8));
        pixels.push_back(png_byte(sample));
    }
    std::vector<png_bytep> rows(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        rows[y] = pixels.data() + y * picture.width * picture.channels * bytesEach;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace velk::test
