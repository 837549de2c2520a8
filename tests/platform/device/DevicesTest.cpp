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

} // namespace
} // namespace velk
