/*
 * Renders a textured square off screen and checks that emissive maps and texture wrapping show as
 * the material and sampler ask. Each test paints a small image, card() packs it with the square
 * into a GLB, and shown() reads that bundle and draws it. From the result grid() picks sample
 * pixels, row by row from the top left, and the tests compare these with the expected pattern.
 */
#include "platform/bundle/Bundle.h"
#include "platform/bundle/Glb.h"
#include "platform/view3d/Easel.h"
#include "support/Support.h"

#include <QDir>

namespace velk::view3d {
namespace {

using namespace world;

QByteArray bytesOf(std::initializer_list<float> numbers)
{
    // The size is passed in bytes, so 12 floats give 48; the offsets in the JSON of card() rely on
    // this.
    return {reinterpret_cast<const char*>(std::data(numbers)), qsizetype(numbers.size() * sizeof(float))};
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer is not opened beforehand, as saving opens it for writing.
    image.save(&buffer, "png");
    return png;
}

/// A bundle whose object "card" is a 1 x 1 square facing +z, with the texture coordinates (0, 0) at its top
/// left and (2, 2) at its bottom right, so that its maps show twice each way. Texture 0 shows `image`.
QByteArray card(const QByteArray& material, const QByteArray& sampler, const QImage& image)
{
    // The corners run counter-clockwise seen from +z, starting at the top left. Positions fill
    // bytes 0 to 47 and texture coordinates bytes 48 to 79, matching the buffer views below; a
    // change here means changing those offsets too.
    QByteArray data = bytesOf({-0.5f, 0.5f, 0, -0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0}) +
                      bytesOf({0, 0, 0, 2, 2, 2, 2, 0});
    // The length is given because the literal starts with a zero byte and would otherwise be taken
    // as empty. The indices form the triangles 0 1 2 and 0 2 3, and end at byte 86, where the PNG
    // begins.
    data.append("\0\1\2\0\2\3", 6);
    const QByteArray png = pngOf(image);
    data += png;
    // The JSON quotes the sizes of the PNG and of the whole data, so it can only be put together
    // once both are complete.
    const QByteArray json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "card", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
        "materials": [)" + material +
                            R"(], "textures": [{"source": 0, "sampler": 0}],
        "samplers": [)" + sampler +
                            R"(], "images": [{"bufferView": 3, "mimeType": "image/png"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC2"},
                      {"bufferView": 2, "componentType": 5121, "count": 6, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 32},
                        {"buffer": 0, "byteOffset": 80, "byteLength": 6},
                        {"buffer": 0, "byteOffset": 86, "byteLength": )" +
                            QByteArray::number(png.size()) + R"(}],
        "buffers": [{"byteLength": )" +
                            QByteArray::number(data.size()) + "}]}";
    return test::glbOf(json, data);
}

/// The card of that bundle, 1.2 units ahead of the camera, as a view of 200 x 200 pixels shows it on black.
QImage shown(const QByteArray& bundle, const QString& shotName)
{
    QString error;
    const auto read = bundle::Bundle::read(bundle, &error);
    EXPECT_TRUE(read) << qPrintable(error);
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // above and a null image returned.
    if (!read)
        return {};
    World world;
    const auto object = world.instantiate(*read->model("card"));
    object->setPosition({0, 0.1f, 1.2f});
    // Declared before the view so that it is destroyed after it, as the view draws by way of an
    // item in its window.
    const Easel easel;
    OffscreenView view(easel.item(), {200, 200});
    QImage image = Easel::drawn(view, world, Camera());
    // Setting VELK_SHOTS to a folder keeps a copy of each picture for looking at; the checks do
    // not depend on it.
    if (const QString shots = qEnvironmentVariable("VELK_SHOTS"); !shots.isEmpty() && QDir().mkpath(shots))
        image.save(shots + "/" + shotName + ".png");
    return image;
}

/// The pixels at the centres of the cells of a grid of `cells` x `cells` over the card.
std::vector<QColor> grid(const QImage& image, int cells)
{
    // Grows into the bounding box of all pixels that are not pure black. Black inside the card
    // does no harm, but a purely black edge would make the box smaller than the card.
    QRect card;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::black)
                card |= QRect(x, y, 1, 1);
        }
    }
    std::vector<QColor> pixels;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Multiplying before dividing keeps the integer arithmetic exact enough: a card 160
            // pixels wide with 4 cells is sampled 20, 60, 100 and 140 pixels from its left edge.
            pixels.push_back(image.pixelColor(card.x() + card.width() * (2 * column + 1) / (2 * cells),
                                              card.y() + card.height() * (2 * row + 1) / (2 * cells)));
        }
    }
    return pixels;
}

TEST(Maps, AnEmissiveMapLightsOnlyWhatItCovers)
{
    QImage halves(64, 64, QImage::Format_RGB32);
    halves.fill(Qt::black);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x)
            halves.setPixelColor(x, y, Qt::white);
    }
    // The closing brace is left off on purpose, so that each use can either add an emissive map or
    // just close the material. The base colour is black so that the brightness comes from the
    // emission.
    const QByteArray dark = R"({"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0,
        "roughnessFactor": 1}, "emissiveFactor": [1, 1, 1])";
    const auto brightness = [](const QImage& image) {
        // Four cells span two copies, so the first two lie at 0.25 and 0.75 of the first copy, in
        // its white and its black half. If the card's last quarter is pure black, the box shrinks
        // to three quarters and they fall at about 0.19 and 0.56, still one in each half.
        std::vector<int> levels;
        // Across the first of the two copies of the map.
        for (const QColor& pixel : grid(image, 4) | std::views::take(2))
            levels.push_back(pixel.lightness());
        return levels;
    };
    const std::vector lit =
        brightness(shown(card(dark + R"(, "emissiveTexture": {"index": 0}})", "{}", halves), "emissive-map"));
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_GT(lit[0], 200) << "where the map is white";
    EXPECT_LT(lit[1], 100) << "where it is black";
    // The same material without the map must be bright at both places, which shows that the dark
    // half above is the map's doing.
    for (const int level : brightness(shown(card(dark + "}", "{}", halves), "emissive-factor")))
        EXPECT_GT(level, 200) << "a factor without a map lights it all";
}

TEST(Maps, EachDirectionWrapsAsItsSamplerSays)
{
    const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::white};
    QImage quarters(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        // The index is twice the row plus the column, so red and blue lie on top with green and
        // white below. The expected values further down use the same numbering.
        for (int x = 0; x < 64; ++x)
            quarters.setPixelColor(x, y, colours[(y / 32) * 2 + x / 32]);
    }
    const auto nearest = [&](const QColor& pixel) {
        const auto distance = [&](const QColor& colour) {
            return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                   std::abs(pixel.blue() - colour.blue());
        };
        // Gives the index of the colour with the smallest sum of channel differences, so slight
        // shifts from rendering do not matter.
        return int(std::ranges::min_element(colours, {}, distance) - std::begin(colours));
    };
    // Which half of the map shows in each half of each of its two copies, for one way of wrapping.
    const std::map<QByteArray, std::array<int, 4>> halves{
        {"33071", {0, 1, 1, 1}}, {"10497", {0, 1, 0, 1}}, {"33648", {0, 1, 1, 0}}};
    // Unlit, so that lighting does not change the colours before they are matched.
    const QByteArray unlit = R"({"extensions": {"KHR_materials_unlit": {}},
        "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}})";
    // The two directions differ in every pair, so mixing up wrapS and wrapT would show. Each value
    // also gets its turn in both directions.
    for (const auto& [across, down] : {std::pair("33648", "33071"), {"33071", "10497"}, {"10497", "33648"}}) {
        const QByteArray sampler = QByteArray(R"({"wrapS": )") + across + R"(, "wrapT": )" + down + "}";
        const QImage image = shown(card(unlit, sampler, quarters), QString("wrap-%1-%2").arg(across, down));
        std::vector<int> expected;
        std::vector<int> seen;
        for (const QColor& pixel : grid(image, 4))
            seen.push_back(nearest(pixel));
        // Rows are the outer loop, as in grid(). For 33648 across and 33071 down, the first row is
        // 0 1 1 0 and the other three are 2 3 3 2.
        for (const int row : halves.at(down)) {
            for (const int column : halves.at(across))
                expected.push_back(2 * row + column);
        }
        EXPECT_EQ(seen, expected) << sampler.constData();
    }
}

} // namespace
} // namespace velk::view3d
