#include "platform/device/Gallery.h"
#include "platform/device/ShareSheet.h"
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
        folder().write("photo.png", "picture");
        qputenv("HOME", folder().root().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        m_engine.loadData("import QtQuick; Window { width: 414; height: 736; visible: true }");
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        ASSERT_TRUE(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    static QQuickItem* rowOf(const QString& file, QQuickItem* item)
    {
        if (item->isVisible() && item->property("file").toUrl().fileName() == file)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* row = rowOf(file, child))
                return row;
        }
        return nullptr;
    }

    /// Presses `key` on the folder's one file. A save dialog gives it the focus only at times.
    void press(Qt::Key key)
    {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(test::eventually([&] { return (row = rowOf("photo.png", m_window->contentItem())); }));
        row->forceActiveFocus();
        QTest::keyClick(m_window, key);
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

TEST_F(DesktopDialogs, TheGalleryAnswersTheChosenFile)
{
    const auto chosen = service<Gallery>().pickImage();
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

TEST_F(DesktopDialogs, ASharedPictureNeverReplacesAFile)
{
    const auto shared = service<ShareSheet>().share(QImage(3, 2, QImage::Format_RGB32));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::eventually([&] { return shared.settled(); }));
    EXPECT_TRUE(shared.value());
    EXPECT_EQ(QImage(folder().path("photo-2.png")).size(), QSize(3, 2));
    EXPECT_EQ(folder().read("photo.png"), "picture");
}

} // namespace
} // namespace velk
