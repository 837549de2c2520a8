#include "DeepPng.h"
#include "platform/device/AppLifeCycle.h"
#include "platform/device/Browser.h"
#include "platform/device/PictureDecoder.h"
#include "support/DataFolderTest.h"

#include <QBuffer>
#include <QGuiApplication>

namespace velk {
namespace {

using Devices = test::DataFolderTest;

QByteArray encoded(QSize size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

TEST_F(Devices, TheBrowserOpensWebLinksOnly)
{
    struct : Browser {
        bool launch(const QUrl&) override { return true; }
    } browser;
    for (const char* link : {"https://example.org/a?b=c", " HTTP://example.org "})
        EXPECT_TRUE(browser.open(link)) << link;
    for (const char* link :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "http:", "smb://host"})
        EXPECT_FALSE(browser.open(link)) << link;
}

TEST_F(Devices, LosingTheFocusIsNoPause)
{
    AppLifeCycle lifeCycle;
    QString events;
    QObject::connect(&lifeCycle, &AppLifeCycle::paused, [&] { events += "paused "; });
    QObject::connect(&lifeCycle, &AppLifeCycle::resumed, [&] { events += "resumed"; });
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationHidden,
                             Qt::ApplicationSuspended, Qt::ApplicationInactive, Qt::ApplicationActive})
        Q_EMIT qGuiApp->applicationStateChanged(state);
    EXPECT_EQ(events, "paused resumed");
}

TEST_F(Devices, PicturesAreShrunkToTheLimitAndJunkIsRefused)
{
    EXPECT_EQ(decodePicture(encoded({40, 20}, "PNG")).size(), QSize(40, 20));
    EXPECT_EQ(decodePicture(encoded({400, 1}, "PNG"), 100).size(), QSize(100, 1));
    folder().write("misnamed.png", encoded({200, 400}, "JPEG"));
    EXPECT_EQ(decodePictureFile(folder().path("misnamed.png"), 100).size(), QSize(50, 100));

    QByteArray huge = encoded({8, 8}, "JPEG");
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    for (const QByteArray& junk :
         {QByteArray(), QByteArray("<svg/>"), encoded({8, 8}, "BMP"), encoded({8, 8}, "PNG").left(40), huge})
        EXPECT_TRUE(decodePicture(junk).isNull());
    EXPECT_TRUE(decodePictureFile(folder().root()).isNull());
}

TEST_F(Devices, DeepPngsKeepTheirColoursAndTheirTransparentColour)
{
    using test::deepPng;
    const auto pixels = [](const QImage& image) {
        std::vector<QRgb> row;
        for (int x = 0; x < image.width(); ++x)
            row.push_back(image.pixel(x, 0));
        return row;
    };
    constexpr QRgb clear = 0;
    // Each key differs from the pixel after it in its low byte alone.
    const std::pair<QByteArray, std::vector<QRgb>> cases[] = {
        {deepPng(3, {{0x1234, 0x5678, 0x9ABC, 0x1235, 0x5678, 0x9ABC, 0x8080, 0x4040, 0xFFFF}},
                 {0x1234, 0x5678, 0x9ABC}),
         {clear, qRgb(0x12, 0x56, 0x9A), qRgb(0x80, 0x40, 0xFF)}},
        {deepPng(3, {{0x2222, 0x2223, 0xFFFF}}, {0x2222}),
         {clear, qRgb(0x22, 0x22, 0x22), qRgb(255, 255, 255)}},
        {deepPng(2, {{0x2222, 0x8080}}), {qRgb(0x22, 0x22, 0x22), qRgb(0x80, 0x80, 0x80)}},
    };
    for (const auto& [png, expected] : cases) {
        QImage image = decodePicture(png).convertToFormat(QImage::Format_ARGB32);
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width()))
            pixel = qAlpha(pixel) == 0 ? clear : pixel;
        EXPECT_EQ(pixels(image), expected);
        folder().write("deep.png", png);
        EXPECT_EQ(decodePictureFile(folder().path("deep.png")), decodePicture(png));
    }
    EXPECT_EQ(decodePicture(cases[0].first, 2).size(), QSize(2, 1));
    EXPECT_TRUE(decodePicture(cases[0].first.chopped(20)).isNull());
}

} // namespace
} // namespace velk
