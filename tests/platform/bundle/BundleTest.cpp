/*
 * Checks what Bundle::read makes of binary glTF files: models placed in a world, pictures
 * flattened with stickers and texts, and refusals that give a reason. Most files come from glb(),
 * which builds a whole file around a list of nodes and swaps given pieces of its text, so that a
 * test can alter one detail of a sound bundle. Others are sample models installed on the system.
 * The last test cuts and alters whole files to see that no input passes without a result or a
 * reason.
 */
#include "platform/bundle/Bundle.h"
#include "Glb.h"
#include "platform/device/MadePng.h"
#include "platform/world/World.h"
#include "support/Support.h"

#include <QFile>
#include <QRandomGenerator>

namespace velk::bundle {
namespace {

using test::glb;

// Nodes refer to each other by their place in this list: children 1 and 2 are "disc" and "nom".
// Tests replace pieces such as "[0, 0, 2]" or "true" by their exact spelling, so a change of
// spacing here would leave those cases without their damage.
const QByteArray medal = R"(
    {"name": "medal", "children": [1, 2], "extras": {"collider": "mesh"}},
    {"name": "disc", "mesh": 0, "translation": [0, 0, 2]},
    {"name": "nom", "rotation": [0, 0.7071068, 0, 0.7071068],
     "extras": {"hidden": true, "text": {"box": [3, 1], "color": "#11223380", "font": "serif"}}})";

// Positions count from the picture's centre with y upwards. "pastille", 40 wide at scale 2, spans
// 80 around (300, 50) in a 400 by 200 image; "Slogan" fills the lower left quarter.
const QByteArray banner = R"(
    {"name": "banner", "children": [1, 2], "extras": {"picture": {"image": 0, "size": [400, 200]}}},
    {"name": "pastille", "translation": [100, 50, 0], "scale": [2, 2, 1],
     "extras": {"hidden": true, "picture": {"size": [40, 40]}}},
    {"name": "Slogan", "translation": [-100, -50, 0], "extras": {"text": {"box": [200, 100], "color": "#00FF00"}}})";

QByteArray sample(const QString& path)
{
    QFile file("/usr/share/assimp/models/" + path);
    // The check matters for files that are expected to be refused: a missing one reads as empty
    // and would be refused too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

TEST(Bundle, AModelComesInTheWorldsAxesWithItsExtras)
{
    const auto bundle = Bundle::read(glb(medal));
    ASSERT_TRUE(bundle);
    // Names are matched by case, only the root counts as a model, and a model is not found as a
    // picture.
    EXPECT_FALSE(bundle->model("Medal") || bundle->model("disc") || bundle->picture("medal"));
    world::World world;
    const auto object = world.instantiate(*bundle->model("medal"));

    const world::Surface& surface = object->child(u"disc")->surfaces().at(0);
    EXPECT_EQ(surface.mesh->vertices()[0].normal, -world::forwardAxis);
    EXPECT_EQ(surface.material.color.green(), 127);
    EXPECT_EQ(world.cast({{0.2f, 0.2f, -10}, world::forwardAxis}).value().distance, 7);
    // This point is inside the triangle's bounding box but beyond its slanted edge, so a "mesh"
    // collider lets the ray through. The "box" collider below is hit at the same point.
    EXPECT_FALSE(world.cast({{0.8f, 0.8f, -10}, world::forwardAxis}));

    const world::Node& name = *object->child(u"nom");
    EXPECT_FALSE(name.isShown());
    EXPECT_NEAR(name.forward().x(), -1, 1e-5) << "its front, the -z side, was turned to the right";
    EXPECT_EQ(name.text(),
              (world::Text{.box = {3, 1}, .size = 0.8f, .color = {0x11, 0x22, 0x33, 0x80}, .serif = true}));

    const auto boxed = Bundle::read(glb(medal, {R"("collider": "mesh")", R"("collider": "box")"}));
    const auto other = world.instantiate(*boxed->model("medal"));
    EXPECT_EQ(world.cast({{0.8f, 0.8f, -10}, world::forwardAxis}).value().node, other.get());
}

TEST(Bundle, APictureFlattensWithItsStickerAndItsTexts)
{
    const auto picture = Bundle::read(glb(banner))->picture("banner");
    ASSERT_TRUE(picture);
    // With no sticker or text given, flattening must leave the image as it is, apart from its
    // pixel format.
    EXPECT_EQ(picture->flattened(), picture->image.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    QImage sticker(8, 8, QImage::Format_RGB32);
    sticker.fill(Qt::red);
    // The sticker's node is hidden in the file, so giving it an image must also show it. The
    // square glyph is solid, which lets one pixel at the middle of the box prove the text's
    // colour.
    const QImage flat = picture->withImage(u"pastille", sticker)
                            .withTexts([](const QString& key) { return key == "Slogan" ? "■" : ""; })
                            .flattened({400, 200});
    // The sticker covers x from 260 to 340 and y from 10 to 90, so 335 is just inside it and 345
    // just outside.
    EXPECT_EQ(flat.pixelColor(335, 15), Qt::red);
    EXPECT_EQ(flat.pixelColor(345, 15), Qt::blue);
    EXPECT_EQ(flat.pixelColor(300, 150), Qt::blue);
    EXPECT_EQ(flat.pixelColor(100, 150), Qt::green);
}

TEST(Bundle, ADeepInterlacedImageKeepsItsTransparentColour)
{
    // The two pixels differ only in the low byte of their red, 0x1234 against 0x1235. Both become
    // 0x12 in eight bits, so the transparent colour must be compared at full depth, or the second
    // pixel would vanish too.
    const QByteArray png = test::madePng({.width = 2,
                                          .samples = {0x1234, 0x5678, 0x9ABC, 0x1235, 0x5678, 0x9ABC},
                                          .key = {0x1234, 0x5678, 0x9ABC},
                                          .interlaced = true});
    const auto picture = Bundle::read(glb(banner, {}, png))->picture("banner");
    ASSERT_TRUE(picture);
    EXPECT_EQ(qAlpha(picture->image.pixel(0, 0)), 0);
    EXPECT_EQ(picture->image.pixel(1, 0), qRgb(0x12, 0x56, 0x9A));
}

TEST(Bundle, ReadsFilesFromOtherEditors)
{
    for (const QString name : {"2CylinderEngine", "BoxTextured", "BoxBadNormals"}) {
        QString error;
        const auto bundle = Bundle::read(sample(QString("glTF2/%1-glTF-Binary/%1.glb").arg(name)), &error);
        ASSERT_TRUE(bundle) << qPrintable(name + ": " + error);
        // Also fails for a bundle without models, as any_of is false for an empty list.
        EXPECT_TRUE(std::ranges::any_of(bundle->modelNames(), [&](const QString& model) {
            return !bundle->model(model)->bounds().isEmpty();
        })) << qPrintable(name);
    }
    EXPECT_FALSE(Bundle::read(sample("glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb")));
    EXPECT_FALSE(Bundle::read(sample("glTF/BoxTextured-glTF-Binary/BoxTextured.glb")));
    EXPECT_FALSE(Bundle::read(sample("glTF2/BoxTextured-glTF/BoxTextured.gltf")));
}

// Data in base64 data URIs is inside the file, as other editors write it.
TEST(Bundle, ReadsDataThatItsDescriptionHolds)
{
    const QByteArray png = test::madePng({.width = 1, .depth = 8, .samples = {0, 0, 255}});
    const QByteArray image = R"("uri": "data:image/png;base64,)" + png.toBase64() + '"';
    QString error;
    const auto inDescription =
        Bundle::read(glb(banner, {R"("bufferView": 1, "mimeType": "image/png")", image}), &error);
    ASSERT_TRUE(inDescription) << error.toStdString();
    EXPECT_EQ(inDescription->picture("banner")->image.pixel(0, 0), qRgb(0, 0, 255));

    // The triangle and its indices become the first buffer; the binary chunk, the second.
    const float corners[] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
    // Three corners of three floats take 36 bytes, and the indices follow there. The length 4 is
    // given because the literal begins with a zero byte, where a C string would end.
    const QByteArray mesh =
        QByteArray(reinterpret_cast<const char*>(corners), sizeof corners).append("\0\1\2\3", 4);
    const QByteArray data = "data:application/octet-stream;base64," + mesh.toBase64();
    // Puts a buffer ahead of the file's own, so that whatever refers to buffer 0 now reads the
    // data in the URI.
    const auto withBuffer = [](const QByteArray& uri, qsizetype length) {
        return glb(medal, {R"("buffers": [{)", R"("buffers": [{"uri": ")" + uri + R"(", "byteLength": )" +
                                                   QByteArray::number(length) + "}, {"});
    };
    const auto bundle = Bundle::read(withBuffer(data, mesh.size()), &error);
    ASSERT_TRUE(bundle) << error.toStdString();
    world::World world;
    const auto object = world.instantiate(*bundle->model("medal"));
    // The corners lie at z 1 and the disc is moved by 2, which makes 3 in the file and -3 in the
    // world, whose z runs the other way. From -10 that is a distance of 7.
    EXPECT_EQ(world.cast({{0.2f, 0.2f, -10}, world::forwardAxis}).value().distance, 7);

    // In turn: one byte more declared than the URI holds, a character outside the base64 alphabet,
    // a media type that is not accepted around sound data, and two buffers without a URI.
    const std::pair<QByteArray, const char*> refused[] = {
        {withBuffer(data, mesh.size() + 1), "declares"},
        {withBuffer(data.chopped(4) + "AA!=", mesh.size()), "outside"},
        {withBuffer("data:text/html;base64," + mesh.toBase64(), mesh.size()), "outside"},
        {glb(medal, {R"("buffers": [{)", R"("buffers": [{"byteLength": 4}, {)"}), "several"},
    };
    for (const auto& [bytes, reason] : refused) {
        EXPECT_FALSE(Bundle::read(bytes, &error)) << reason;
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason));
    }
}

TEST(Bundle, RefusesWhatIsUnsoundAndSaysWhy)
{
    // Brackets this deep would exhaust the stack of a parser that recursed without a limit.
    const QByteArray nested = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // Each case spoils one detail, and the error must contain the given word, so a refusal for
    // another reason does not pass. The huge count is 2^62 + 1: multiplied by 4 or 12 bytes in 64
    // bits it wraps to 4 or 12, which would seem to fit.
    const std::pair<QByteArray, const char*> cases[] = {
        {glb(medal, {R"("buffers": [{)", R"("buffers": [{"uri": "/etc/passwd", )"}), "outside"},
        {glb(medal, {R"("bufferView": 1,)", R"("uri": "../secret.png",)"}), "outside"},
        {glb(medal, {R"("scenes")", R"("extensionsRequired": ["X"], "scenes")"}), "extension"},
        {glb(medal, {R"("count": 3, "type")", R"("count": 4611686018427387905, "type")"}), "leaves"},
        {glb(medal, {R"("byteOffset": 36)", R"("byteOffset": 37)"}), "missing vertex"},
        {glb(medal, {R"("byteLength": 40)", R"("byteLength": 4000)"}), "leaves"},
        {glb(medal, {R"("material": 0)", R"("material": 5)"}), "index"},
        {glb(medal, {R"("scenes": [{"nodes": [0]}],)", ""}), "no scene"},
        {glb(medal, {"[1, 2]", "[1, 0]"}), "several parents"},
        {glb(medal, {"[0, 0, 2]", "[0, 0, 1e300]"}), "number"},
        {glb(medal, {"[0, 0, 2]", "[0]"}), "index"},
        {glb(medal, {"[3, 1]", "[3, 0]"}), "size"},
        {glb(medal, {"true", nested}), "nests"},
        {glb(banner, {R"("byteOffset": 40)", R"("byteOffset": 39)"}), "image"},
    };
    for (const auto& [bytes, reason] : cases) {
        QString error;
        EXPECT_FALSE(Bundle::read(bytes, &error)) << reason;
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason));
    }
}

TEST(Bundle, SurvivesTruncationAndMutation)
{
    // The fixed seed gives the same mutants in each run.
    QRandomGenerator random(4);
    for (const QByteArray& whole :
         {sample("glTF2/BoxTextured-glTF-Binary/BoxTextured.glb"), glb(medal), glb(banner)}) {
        // Covers every proper prefix, from the empty file to the one that lacks only its last
        // byte.
        for (qsizetype size = 0; size < whole.size(); ++size)
            ASSERT_FALSE(Bundle::read(whole.first(size))) << size;

        // Random bytes seldom get past the JSON parser, whereas other digits do.
        for (int at = 0; at < whole.size(); ++at) {
            QByteArray mutant = whole;
            const bool isDigit = QChar::fromLatin1(whole[at]).isDigit();
            // Alters all digits, the bytes up to offset 20, where the headers are, and every 64th
            // of the rest.
            if (!isDigit && at > 20 && at % 64 != 0)
                continue;
            // A digit is replaced by a digit, so the JSON mostly still parses while its offsets,
            // counts and indices go wrong.
            mutant[at] = char(isDigit ? '0' + random.bounded(10) : random.bounded(256));
            QString error;
            EXPECT_TRUE(Bundle::read(mutant, &error) || !error.isEmpty());
        }
    }
}

} // namespace
} // namespace velk::bundle
