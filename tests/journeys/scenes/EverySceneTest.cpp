#include "journeys/support/Journey.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

namespace velk::test {
namespace {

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

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Values("fr-FR", "en-US"),
                         [](const auto& locale) { return std::string(locale.param, 2); });

} // namespace
} // namespace velk::test
