/*
 * Checks which links the browser agrees to open and which application states count as a pause.
 */
#include "platform/device/AppLifeCycle.h"
#include "platform/device/Browser.h"
#include "support/DataFolderTest.h"

#include <QGuiApplication>

namespace velk {
namespace {

using Devices = test::DataFolderTest;

TEST_F(Devices, TheBrowserOpensWebLinksOnly)
{
    // Stands in for the real launch, so that no browser starts. As it answers true, a false from
    // `open` means that the link was refused before it.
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
    // Were Inactive a pause, the first two states would add a pair of their own. Hidden followed
    // by Suspended must still give one pause.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationHidden,
                             Qt::ApplicationSuspended, Qt::ApplicationInactive, Qt::ApplicationActive})
        Q_EMIT qGuiApp->applicationStateChanged(state);
    EXPECT_EQ(events, "paused resumed");
}

} // namespace
} // namespace velk
