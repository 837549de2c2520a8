/*
 * Drives the gallery and share dialogs by key presses in a real window, with the home folder moved
 * into the test's own. Each test starts a request, lets `press` find the row of photo.png and send
 * it a key, then waits for the answer to settle. A cancelled share settles with the value false,
 * while one that cannot be saved settles as failed.
 */
#include "platform/device/Gallery.h"
#include "platform/device/ShareSheet.h"
#include "platform/scene/ItemSearch.h"
#include "support/DataFolderTest.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace velk {

const bool test::needsDisplay = true;

namespace {

class DesktopDialogs : public test::DataFolderTest {
protected:
    void SetUp() override
    {
        // Neither file holds a real picture: the same text stands in both, so only the names tell
        // them apart.
        folder().write("photo.png", "picture");
        folder().write("photo.jpg", "picture");
        // Set before a dialog opens, so that folders looked up from the home lead here. Without
        // XDG_CONFIG_HOME, the configuration is also looked for under this home.
        qputenv("HOME", folder().root().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        m_engine.loadData("import QtQuick; Window { width: 414; height: 736; visible: true }");
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        ASSERT_TRUE(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    /// Presses `key` on the folder's one file. A save dialog gives it the focus only at times.
    void press(Qt::Key key)
    {
        const auto isPhoto = [](const QQuickItem* item) {
            return item->property("file").toUrl().fileName() == "photo.png";
        };
        QQuickItem* row = nullptr;
        // The assignment is the condition: `value(0)` is null until a row is shown, which keeps
        // the wait going.
        ASSERT_TRUE(test::eventually(
            [&] { return (row = findItems(m_window->contentItem(), isPhoto, Look::Shown).value(0)); }));
        row->forceActiveFocus();
        QTest::keyClick(m_window, key);
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

TEST_F(DesktopDialogs, TheGalleryOffersThePicturesOfTheAskedTypeAndAnswersTheChosenOne)
{
    const auto chosen = service<Gallery>().pickImage("Select a PNG image", "image/png");
    const auto rows = [this](const QString& name) {
        const auto isFile = [&name](const QQuickItem* item) {
            return item->property("file").toUrl().fileName() == name;
        };
        return findItems(m_window->contentItem(), isFile, Look::Shown).size();
    };
    // The dialog may list the folder once before its filter applies: the JPEG must go, not never show.
    ASSERT_TRUE(test::eventually([&] { return rows("photo.png") > 0 && rows("photo.jpg") == 0; }));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return chosen.settled(); }));
    EXPECT_EQ(chosen.value(), folder().path("photo.png"));
}

TEST_F(DesktopDialogs, ACancelledShareIsNotCompleted)
{
    const auto shared = service<ShareSheet>().share(folder().path("photo.png"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(test::eventually([&] { return shared.settled(); }));
    EXPECT_FALSE(shared.value());
}

TEST_F(DesktopDialogs, AShareThatCannotBeSavedFails)
{
    // No such file was written, so the share can fail only for want of its source; the dialog
    // itself is accepted.
    const auto shared = service<ShareSheet>().share(folder().path("gone.mp4"));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return shared.settled(); }));
    EXPECT_FALSE(shared.succeeded());
}

TEST_F(DesktopDialogs, ASharedPictureNeverReplacesAFile)
{
    const auto shared = service<ShareSheet>().share(QImage(3, 2, QImage::Format_RGB32));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return shared.settled(); }));
    EXPECT_TRUE(shared.value());
    // The name photo.png is taken, so the picture lands beside it. Its size of 3 x 2 shows that it
    // is the shared one.
    EXPECT_EQ(QImage(folder().path("photo-2.png")).size(), QSize(3, 2));
    EXPECT_EQ(folder().read("photo.png"), "picture");
}

} // namespace
} // namespace velk
