#include "journeys/support/Journey.h"

#include "drive/Reach.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/VelkTrialCreateManager.h"

#include <QDeadlineTimer>

namespace velk::test {
namespace {

struct SceneTour : Journey {};

struct EveryScene : Journey, testing::WithParamInterface<const char*> {
    /// The names of the shown controls that a finger could miss, in the scene's own points.
    QStringList smallTargets() const
    {
        const auto small = [](const QQuickItem* item) {
            return (item->inherits("QQuickAbstractButton") || item->inherits("QQuickMouseArea")) &&
                   item->isEnabled() && (item->width() < 44 || item->height() < 44);
        };
        QStringList names;
        for (const QQuickItem* item : findItems(window().contentItem(), small, Look::Shown))
            names << QString("%1 %2x%3").arg(item->objectName()).arg(item->width()).arg(item->height());
        return names;
    }
};

// Opened cold, without what the screen before it would have prepared. The fixture fails on any warning or
// missing text; every control takes a finger.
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

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Values("fr-FR", "en-US"),
                         [](const auto& locale) { return std::string(locale.param, 2); });

} // namespace
} // namespace velk::test
