#include "kit/base/Graphic.h"
#include "support/Support.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>

const bool velk::test::needsDisplay = true;

namespace velk {
namespace {

// Red on its left half, blue on its right.
constexpr char halves[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
    <rect width="1" height="1" fill="#ff0000"/><rect x="1" width="1" height="1" fill="#0000ff"/></svg>)";

struct GraphicTest : testing::Test {
    GraphicTest()
    {
        QFile file(folder.filePath("halves.svg"));
        file.open(QIODevice::WriteOnly);
        file.write(halves);
        file.close();
        engine.addImportPath(":/qt/qml");
    }

    /// Opens a window of `content`, in which the Graphic named "graphic" shows the picture.
    void open(const char* content)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport velkcup.kit\n") + content, {});
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window)
            throw std::runtime_error(qPrintable(component.errorString()));
        graphic = window->findChild<Graphic*>("graphic");
        graphic->setProperty("source", QUrl::fromLocalFile(folder.filePath("halves.svg")));
    }

    bool shows(int x, int y, QColor color) const
    {
        return test::eventually([&] { return window->grabWindow().pixelColor(x, y) == color; });
    }

    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    Graphic* graphic = nullptr;
};

constexpr char plain[] = R"(
    Window {
        width: 300; height: 100; visible: true; color: "white"
        Graphic { objectName: "graphic"; width: 100; height: 50 }
    })";

// Drawn at its size on the screen, its halves meet sharply, whereas a small picture stretched would blur.
TEST_F(GraphicTest, IsDrawnAtItsSizeOnTheScreenAgainWhenThatChanges)
{
    open(plain);
    EXPECT_TRUE(shows(48, 25, Qt::red));
    EXPECT_TRUE(shows(52, 25, Qt::blue));
    EXPECT_TRUE(shows(150, 25, Qt::white));

    graphic->setSize({300, 100});
    EXPECT_TRUE(shows(148, 50, Qt::red));
    EXPECT_TRUE(shows(152, 50, Qt::blue));
}

TEST_F(GraphicTest, StretchesAGivenSourceSizeAndShowsNothingOfAMissingFile)
{
    open(plain);
    graphic->setSmooth(false);
    graphic->setProperty("sourceSize", QSize(2, 1));
    EXPECT_TRUE(shows(5, 25, Qt::red));
    EXPECT_TRUE(shows(95, 25, Qt::blue));

    graphic->setProperty("source", QUrl::fromLocalFile(folder.filePath("missing.svg")));
    EXPECT_TRUE(shows(5, 25, Qt::white));
}

// As the app's stage does, a window that grows enlarges what it holds, which is then drawn at the new size.
TEST_F(GraphicTest, IsDrawnAgainAtTheSizeThatAnEnlargedSceneGivesIt)
{
    open(R"(
        Window {
            id: window
            width: 100; height: 50; visible: true; color: "white"
            Item {
                width: 100; height: 50
                scale: window.width / 100
                transformOrigin: Item.TopLeft
                Graphic { objectName: "graphic"; anchors.fill: parent }
            }
        })");
    ASSERT_TRUE(shows(48, 25, Qt::red));

    window->resize(300, 150);
    EXPECT_TRUE(shows(149, 75, Qt::red));
    EXPECT_TRUE(shows(150, 75, Qt::blue));
}

} // namespace
} // namespace velk
