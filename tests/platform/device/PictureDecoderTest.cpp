/*
 * Checks decoded pictures pixel by pixel against values worked out here without the decoder.
 * `madeUp` invents samples, `madePng` writes them with libpng, and `expected` computes the 8-bit
 * pixels that `pixelsOf` must then find in the decoded image. The later tests compare a picture
 * shrunk while it is decoded with the whole picture shrunk by Qt, within a tolerance that
 * `farthest` measures. All pictures come from fixed formulas, so a failure repeats from run to
 * run.
 */
#include "platform/device/PictureDecoder.h"
#include "MadePng.h"
#include "support/DataFolderTest.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace velk {
namespace {

using Pictures = test::DataFolderTest;
using test::PngPicture;

// A plain red picture, for tests that look at the size or the refusal only. The image writer opens
// the buffer itself.
QByteArray encoded(QSize size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

/// A picture of 7 x 6 pixels, which each pass of the interlacing reaches, with samples all over their range.
/// Under a transparent colour the first pixel has that colour, and the second differs from it in its last
/// bit.
PngPicture madeUp(int channels, int depth, std::vector<quint16> key = {}, bool interlaced = false,
                  double gamma = 0)
{
    PngPicture picture{.width = 7,
                       .channels = channels,
                       .depth = depth,
                       .key = std::move(key),
                       .interlaced = interlaced,
                       .gamma = gamma};
    // A fixed start gives the same samples on each run; the unsigned product wraps, as the
    // generator needs.
    quint32 state = 12345;
    for (int i = 0; i < 7 * 6 * channels; ++i) {
        state = state * 1103515245 + 12345;
        // The low 8 bits are dropped, because in a generator of this kind they repeat after few
        // steps. The mask keeps the depth's range: at depth 2 it is 3, so samples run from 0 to 3.
        picture.samples.push_back(quint16((state >> 8) & ((1 << depth) - 1)));
    }
    // Holds only for a transparent colour, which has one sample per channel. An empty key has size
    // 0 and matches no picture.
    if (picture.key.size() == size_t(channels)) {
        std::ranges::copy(picture.key, picture.samples.begin());
        std::ranges::copy(picture.key, picture.samples.begin() + channels);
        // For a 16-bit grey key of 0x2222 the second pixel becomes 0x2223. Both are 0x22 at 8
        // bits, so a decoder that compared the colours after reducing them would wrongly make the
        // second pixel transparent.
        picture.samples[channels] ^= 1;
    }
    return picture;
}

/// The picture's pixels at 8 bits a sample: a deeper sample rounded to the nearest 8-bit value, and a
/// shallower one stretched over 0 to 255. Transparent pixels are 0, whatever their colour.
std::vector<QRgb> expected(const PngPicture& picture)
{
    // Adding half of `top` rounds to the nearest. At depth 16, 0x12FF gives 19, where its high
    // byte alone would give 18; at depth 2, a sample of 2 gives (510 + 1) / 3 = 170. The largest
    // product, 65535 * 255, fits in 32 bits.
    const auto eight = [&](quint32 sample) {
        const quint32 top = (1u << picture.depth) - 1;
        return int((sample * 255 + top / 2) / top);
    };
    std::vector<QRgb> pixels;
    for (auto pixel = picture.samples.begin(); pixel != picture.samples.end(); pixel += picture.channels) {
        const std::vector<quint16> samples(pixel, pixel + picture.channels);
        QRgb colour = 0;
        // Here a sample is an index and is not scaled. The key may be shorter than the palette,
        // and entries past its end are opaque: with two alphas, entries 2 and 3 get 255.
        if (!picture.palette.empty()) {
            const quint16 index = samples[0];
            colour =
                qRgba(qRed(picture.palette[index]), qGreen(picture.palette[index]),
                      qBlue(picture.palette[index]), index < picture.key.size() ? picture.key[index] : 255);
        } else {
            const bool grey = picture.channels <= 2;
            const bool alpha = picture.channels % 2 == 0;
            // The key is compared at full depth, before any rounding. An empty key equals no
            // pixel, so a picture without one stays opaque.
            const int opacity = alpha ? eight(samples.back()) : samples == picture.key ? 0 : 255;
            colour =
                qRgba(eight(samples[0]), eight(samples[grey ? 0 : 1]), eight(samples[grey ? 0 : 2]), opacity);
        }
        pixels.push_back(qAlpha(colour) == 0 ? 0 : colour);
    }
    return pixels;
}

/// How far the decoded pixels are from those expected: "" when they are the same.
std::string difference(const std::vector<QRgb>& decoded, const std::vector<QRgb>& expected)
{
    // Compares the number of pixels only: 7 x 6 and 6 x 7 would pass, so the caller checks the
    // dimensions itself.
    if (decoded.size() != expected.size())
        return "another size";
    int count = 0;
    int most = 0;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const int apart = std::max({std::abs(qRed(decoded[i]) - qRed(expected[i])),
                                    std::abs(qGreen(decoded[i]) - qGreen(expected[i])),
                                    std::abs(qBlue(decoded[i]) - qBlue(expected[i])),
                                    std::abs(qAlpha(decoded[i]) - qAlpha(expected[i]))});
        count += apart > 0;
        most = std::max(most, apart);
    }
    return count == 0 ? ""
                      : QString("%1 pixels of %2 differ, by up to %3")
                            .arg(count)
                            .arg(decoded.size())
                            .arg(most)
                            .toStdString();
}

// Lists the pixels row by row, in the order of `expected`, with colours not premultiplied. Fully
// transparent ones become 0 there too, since their hidden colour does not count.
std::vector<QRgb> pixelsOf(const QImage& decoded)
{
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(qAlpha(image.pixel(x, y)) == 0 ? 0 : image.pixel(x, y));
    }
    return pixels;
}

TEST_F(Pictures, EveryKindOfPngGivesItsSamplesAtEightBitsInterlacedOrNotWhateverItsGamma)
{
    const std::vector<quint16> greyKey{0x2222};
    const std::vector<quint16> rgbKey{0x1234, 0x5678, 0x9ABC};
    std::vector<std::pair<std::string, PngPicture>> cases;
    for (const bool interlaced : {false, true}) {
        const std::string how = interlaced ? " interlaced" : "";
        cases.emplace_back("grey" + how, madeUp(1, 16, {}, interlaced));
        cases.emplace_back("grey and alpha" + how, madeUp(2, 16, {}, interlaced));
        cases.emplace_back("RGB" + how, madeUp(3, 16, {}, interlaced));
        cases.emplace_back("RGBA" + how, madeUp(4, 16, {}, interlaced));
        cases.emplace_back("grey with a transparent grey" + how, madeUp(1, 16, greyKey, interlaced));
        cases.emplace_back("RGB with a transparent colour" + how, madeUp(3, 16, rgbKey, interlaced));
    }
    // Neither depth corrects the gamma of the file: the samples are taken as they are.
    cases.emplace_back("RGB at gamma 1", madeUp(3, 16, {}, false, 1));
    cases.emplace_back("interlaced grey at gamma 0.25", madeUp(1, 16, {}, true, 0.25));
    cases.emplace_back("8-bit RGB at gamma 1", madeUp(3, 8, {}, false, 1));
    cases.emplace_back("8-bit RGBA, interlaced, at gamma 0.25", madeUp(4, 8, {}, true, 0.25));
    cases.emplace_back("8-bit grey with a transparent grey", madeUp(1, 8, {0x22}));
    cases.emplace_back("2-bit grey, interlaced", madeUp(1, 2, {}, true));
    // Two bits give indices 0 to 3, which the four entries below cover exactly.
    PngPicture palette = madeUp(1, 2);
    palette.palette = {qRgb(0x12, 0x34, 0x56), qRgb(0xFF, 0xEE, 0xDD), qRgb(0, 0, 0), qRgb(0x80, 0x80, 0x80)};
    // Set after the samples are made, so `madeUp` does not take it for a transparent colour. Entry
    // 0 is invisible, entry 1 is half transparent.
    palette.key = {0, 0x80};
    cases.emplace_back("palette with transparent entries", palette);

    for (const auto& [name, picture] : cases) {
        const QByteArray png = test::madePng(picture);
        const QImage decoded = decodePicture(png);
        EXPECT_EQ(decoded.size(), QSize(7, 6)) << name;
        // An alpha channel is expected with 2 or 4 channels or with a key. An opaque picture must
        // not gain one.
        EXPECT_EQ(decoded.hasAlphaChannel(), picture.channels % 2 == 0 || !picture.key.empty()) << name;
        EXPECT_EQ(difference(pixelsOf(decoded), expected(picture)), "") << name;
        folder().write("made.png", png);
        EXPECT_EQ(pixelsOf(decodePictureFile(folder().path("made.png"))), pixelsOf(decoded)) << name;
    }
}

TEST_F(Pictures, AreShrunkToTheLimitAndJunkIsRefused)
{
    EXPECT_EQ(decodePicture(encoded({40, 20}, "PNG")).size(), QSize(40, 20));
    // In proportion the height would be a quarter of a pixel; it must stay at 1 and not vanish.
    EXPECT_EQ(decodePicture(encoded({400, 1}, "PNG"), 100).size(), QSize(100, 1));
    folder().write("misnamed.png", encoded({200, 400}, "JPEG"));
    // The content decides the format, not the name. The longer side meets the limit: 200 x 400
    // becomes 50 x 100.
    EXPECT_EQ(decodePictureFile(folder().path("misnamed.png"), 100).size(), QSize(50, 100));

    QByteArray huge = encoded({8, 8}, "JPEG");
    // In a JPEG frame header, two bytes of length and one of precision follow the marker, so the
    // height starts 5 bytes from it and the width comes next. Both become 0xF001, or 61441, which
    // declares some 3.8 billion pixels.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    // SVG and BMP are refused though they are picture formats. Of the two PNGs cut short, the
    // second lacks only its 12-byte end chunk and the last 8 bytes of its data chunk.
    for (const QByteArray& junk :
         {QByteArray(), QByteArray("<svg/>"), encoded({8, 8}, "BMP"), encoded({8, 8}, "PNG").left(40),
          test::madePng(madeUp(3, 16)).chopped(20), huge})
        EXPECT_TRUE(decodePicture(junk).isNull());
    EXPECT_TRUE(decodePictureFile(folder().root()).isNull());
}

/// A picture with detail at every scale and, when `clear`, opacity all over its range.
QImage detailed(QSize size, bool clear)
{
    QImage picture(size, clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    quint32 state = 99;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1103515245 + 12345;
            // The top 6 bits of the state, so 0 to 63.
            const int noise = int(state >> 26);
            // A ramp in red, a steep one in green and a checkerboard of 13 x 9 cells in blue, all
            // with noise. Sums past 255 wrap around: 200 + 63 in blue is stored as 7.
            picture.setPixel(x, y,
                             qRgba((x * 255 / size.width() + noise) & 255, (y * 7 + noise) & 255,
                                   ((x / 13 + y / 9) % 2) * 200 + noise, clear ? (x + 3 * y) & 255 : 255));
        }
    }
    return picture;
}

QByteArray saved(const QImage& picture, const char* format, bool interlaced = false,
                 QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    // A format that can record an orientation, as JPEG can, keeps the pixels as they are and notes
    // the turn beside them; the decoder then has to apply it.
    writer.setTransformation(turn);
    if (interlaced)
        writer.setOptimizedWrite(true);
    writer.write(picture);
    return buffer.data();
}

/// How far apart two pictures of the same size are, at most, over their premultiplied samples.
int farthest(const QImage& one, const QImage& other)
{
    // Premultiplied, a colour weighs as much as it shows: a difference of 255 in red at opacity 2
    // counts as 2. The loop reads both pictures at the coordinates of the first, so the sizes must
    // be equal.
    const QImage a = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return most;
}

// A picture larger than the limit is shrunk as its rows come, and looks as a smooth shrink of the whole
// picture does.
TEST_F(Pictures, ShrunkAsTheyComeTheyLookAsWhenShrunkWhole)
{
    const auto rgba = test::madePng(madeUp(4, 16));
    const struct {
        const char* name;
        QByteArray bytes;
        int maxSide;
    } cases[] = {
        {"RGB PNG", saved(detailed({1000, 600}, false), "PNG"), 256},
        {"RGBA PNG, to an uneven size", saved(detailed({900, 517}, true), "PNG"), 301},
        {"16-bit RGBA PNG", rgba, 3},
        {"tall PNG, a pixel wide once shrunk", saved(detailed({3, 2000}, false), "PNG"), 500},
    };
    for (const auto& [name, bytes, maxSide] : cases) {
        QString refusal;
        const QImage shrunk = decodePicture(bytes, maxSide, &refusal);
        // The limit is above every side used here, so this one is decoded without shrinking.
        const QImage whole = decodePicture(bytes, 100'000);
        // The scaled sides are rounded down: 1000 x 600 at 256 gives 256 x 153. For 3 x 2000 at
        // 500 the width comes to 0, which `expandedTo` raises to 1.
        const QSize kept = whole.size().scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        // Stops the test on a wrong size, as `farthest` below needs equal ones.
        ASSERT_EQ(shrunk.size(), kept) << name << ": " << refusal.toStdString();
        EXPECT_EQ(shrunk.hasAlphaChannel(), whole.hasAlphaChannel()) << name;
        EXPECT_LE(farthest(shrunk, whole.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 3)
            << name;
    }
}

// A large JPEG is scaled as its blocks are decoded, then shrunk as its rows come, and turned upright as
// its file says, as one that fits is.
TEST_F(Pictures, ALargeJpegLooksAsWhenShrunkWholeAndIsUpright)
{
    // Smooth ramps with one bright blue square in the top left corner, which shows in which
    // direction the picture was turned.
    QImage picture(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 1200, y * 255 / 800, x < 300 && y < 200 ? 255 : 40));
    }
    // The values 0 to 7 are all the combinations of mirror, flip and quarter turn.
    for (int turn = 0; turn < 8; ++turn) {
        const QByteArray bytes = saved(picture, "JPEG", false, QImageIOHandler::Transformations(turn));
        const QImage whole = decodePicture(bytes);
        const QImage shrunk = decodePicture(bytes, 300);
        // Taken from the upright picture: 300 x 200 without a quarter turn, 200 x 300 with one.
        const QSize kept = whole.size().scaled(300, 300, Qt::KeepAspectRatio);
        ASSERT_EQ(shrunk.size(), kept) << turn;
        // Scaled blocks ring a little at the square's sharp edges; a wrong turn would put it elsewhere.
        EXPECT_LE(farthest(shrunk, whole.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 32)
            << turn;
    }
}

} // namespace
} // namespace velk
