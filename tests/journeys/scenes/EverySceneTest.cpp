#include "journeys/support/Journey.h"

#include "drive/Reach.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/VelkTrialCreateManager.h"

#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace velk::test {
namespace {

struct SceneTour : Journey {};

struct EveryScene : Journey, testing::WithParamInterface<const char*> {
    /// The names of the shown controls that a finger could miss, in the window's own points.
    QStringList smallTargets() const
    {
        const auto small = [](const QQuickItem* item) {
            const QSizeF size = drive::windowRect(item).size();
            return (item->inherits("QQuickAbstractButton") || item->inherits("QQuickMouseArea")) &&
                   item->isEnabled() && (size.width() < 44 || size.height() < 44);
        };
        QStringList names;
        for (const QQuickItem* item : findItems(window().contentItem(), small, Look::Shown)) {
            const QSizeF size = drive::windowRect(item).size();
            names << QString("%1 %2x%3").arg(item->objectName()).arg(size.width()).arg(size.height());
        }
        return names;
    }

    /// Makes what the scene's popups make on first showing, which binds the handles on it.
    void makeDeferredContent() const
    {
        const auto deferred = [](const QQuickItem* item) { return item->property("deferred").toBool(); };
        for (QQuickItem* host : findItems(window().contentItem(), deferred, Look::Everywhere))
            QMetaObject::invokeMethod(host, "make");
    }
};

bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

/// Where the item may lie without being cut: the window, less what clips it. Along the axis on which a view
/// around it scrolls, anywhere that scrolls into sight; none when it has scrolled out of sight.
std::optional<QRectF> room(const QQuickItem* item, bool& scrollsAcross, bool& scrollsDown)
{
    QRectF room = item->window()->contentItem()->boundingRect();
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->opacity() == 0)
            return std::nullopt;
        const QRectF rect = drive::windowRect(above);
        const bool across = above->property("contentWidth").toReal() > above->width() + 0.5;
        const bool down = above->property("contentHeight").toReal() > above->height() + 0.5;
        if (above->inherits("QQuickFlickable") && (across || down)) {
            if (!rect.intersects(drive::windowRect(item)))
                return std::nullopt;
            scrollsAcross |= across;
            scrollsDown |= down;
        } else if (above->clip()) {
            room &= rect;
        }
    }
    return room;
}

/// What makes the item hard to read or touch, or cut: a text drawn under 11 points of the window, a word too
/// wide for its line, a text cut short, or a part beyond the window or what clips it.
QStringList misfitsOf(const QQuickItem* item)
{
    bool scrollsAcross = false;
    bool scrollsDown = false;
    const std::optional<QRectF> allowed = room(item, scrollsAcross, scrollsDown);
    if (!allowed || item->opacity() == 0)
        return {};
    QStringList found;
    if (isText(item)) {
        const QFont font = item->property("font").value<QFont>();
        // A text that fits itself to its box may be drawn down to its smallest size.
        const bool fits = item->property("fontSizeMode").toInt() != 0;
        const int pixels = fits ? item->property("minimumPixelSize").toInt() : font.pixelSize();
        const qreal drawn = pixels * QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length();
        if (drawn < 11)
            found << QString("text of %1 px").arg(drawn);
        if (item->property("truncated").toBool())
            found << "cut short";
        const QFontMetricsF metrics(font);
        const QStringList words = drive::ownText(item).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            if (!fits && item->property("wrapMode").toInt() != 0 &&
                metrics.horizontalAdvance(word) > item->width() + 0.5)
                found << QString("\"%1\" broken").arg(word);
        }
        // More lines than words: one of them was split, at whatever size the text fitted itself to.
        if (item->property("lineCount").toInt() > words.size())
            found << QString("%1 lines").arg(item->property("lineCount").toInt());
    }
    const QRectF rect = drive::windowRect(item);
    const auto outside = [&found](const char* way, qreal from, qreal to, qreal low, qreal high) {
        if (from < low - 0.5 || to > high + 0.5)
            found << QString("%1 %2..%3 of %4..%5").arg(way).arg(from).arg(to).arg(low).arg(high);
    };
    if (!scrollsAcross)
        outside("across", rect.left(), rect.right(), allowed->left(), allowed->right());
    if (!scrollsDown)
        outside("down", rect.top(), rect.bottom(), allowed->top(), allowed->bottom());
    return found;
}

/// At the size of the smallest phones, nothing the user reads or taps shrinks, is cut or leaves the window.
struct SmallPhone : EveryScene {
    QStringList misfits() const
    {
        const auto checked = [](const QQuickItem* item) {
            return (isText(item) && !drive::ownText(item).isEmpty()) ||
                   item->inherits("QQuickAbstractButton");
        };
        QStringList found;
        for (const QQuickItem* item : findItems(window().contentItem(), checked, Look::Shown)) {
            const QString name =
                item->objectName().isEmpty() ? drive::ownText(item).left(30) : item->objectName();
            for (const QString& misfit : misfitsOf(item))
                found << QString("%1: %2").arg(name, misfit);
        }
        return found;
    }
};

// Opened cold, without what the screen before it would have prepared. The fixture fails on any warning or
// missing text, also a name that a popup's content lacks; every control takes a finger.
TEST_P(EveryScene, OpensWithoutWarning)
{
    options.locale = GetParam();
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    ASSERT_FALSE(Scenes::defined().isEmpty());
    for (const QString& scene : Scenes::defined()) {
        SCOPED_TRACE(scene.toStdString());
        open(scene);
        idle();
        makeDeferredContent();
        picture(QString("scene-%1-%2").arg(GetParam(), scene));
        EXPECT_THAT(smallTargets(), testing::IsEmpty());
    }
}

/// The controls that leave a scene: the kit's back and close buttons and the menu button, by name or by
/// glyph; else, on screens whose only way on is their main action, that action.
QList<QQuickItem*> waysOut(const QQuickItem* root, const QString& scene)
{
    static const QHash<QString, QString> actions{
        {"Accueil", "entrezButton"},     {"Accueil2", "entrezButton"},
        {"AccueilGorv", "entrezButton"}, {"CategoriesFiltre", "PanelFiltreCategories"},
        {"Menu", "MenuTrophies"},        {"NoConnexion", "ButtonRetry"},
        {"RemisePoids", "Return"}};
    const auto leaves = [&](const QQuickItem* item) {
        static const QStringList names{"Back", "Close", "Cancel"};
        static const QStringList glyphs{"arrow_back", "close", "menu"};
        return item->inherits("QQuickAbstractButton") && item->isEnabled() &&
               (actions.contains(scene) ? item->objectName() == actions[scene]
                                        : names.contains(item->objectName()) ||
                                              glyphs.contains(item->property("glyph").toString()));
    };
    return findItems(root, leaves, Look::Shown);
}

// Opened cold over the collection, each scene has a control that closes it or opens another, but for the
// start screens of the app, of the web viewer and of the kit.
TEST_F(SceneTour, EverySceneHasAWayOut)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    for (const QString& scene : Scenes::defined()) {
        if (QStringList{"Demarrage", "TrophyWebSite", "Gallery"}.contains(scene))
            continue;
        SCOPED_TRACE(scene.toStdString());
        open("TrophyList");
        // A form of the wizard goes back to the screen it came from.
        wizard().PreviousScenes = {"TrophyList"};
        add(scene);
        idle();
        const QStringList before = openScenes();
        // A popup's own close button comes first, and leaves the scene's in sight.
        for (int taps = 0; taps < 3 && openScenes() == before; ++taps) {
            std::optional<QPoint> point;
            for (const QQuickItem* control : waysOut(scenes().rootsFromTop().value(0), scene)) {
                if ((point = drive::touchPoint(control)))
                    break;
            }
            if (!point)
                break;
            tapAt(*point);
            // Some controls wait a moment to tell a tap from a double tap.
            for (const QDeadlineTimer soon(1000); openScenes() == before && !soon.hasExpired();)
                sleep(0.02);
            idle();
        }
        EXPECT_NE(openScenes(), before) << "No way out of " << scene.toStdString();
    }
}

// The smallest phones lay every scene out again at their own size, rather than shrink it.
TEST_P(SmallPhone, EverySceneFits)
{
    options.locale = GetParam();
    options.size = {320, 568};
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    for (const QString& scene : Scenes::defined()) {
        SCOPED_TRACE(scene.toStdString());
        open(scene);
        idle();
        // A scene may still be sliding in.
        for (const QDeadlineTimer soon(1000); !misfits().isEmpty() && !soon.hasExpired();)
            sleep(0.05);
        EXPECT_THAT(misfits(), testing::IsEmpty());
        EXPECT_THAT(smallTargets(), testing::IsEmpty());
    }
}

const auto localeName = [](const testing::TestParamInfo<const char*>& locale) {
    return std::string(locale.param, 2);
};
INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Values("fr-FR", "en-US"), localeName);
INSTANTIATE_TEST_SUITE_P(, SmallPhone, testing::Values("fr-FR", "en-US"), localeName);

} // namespace
} // namespace velk::test
