#include "journeys/support/Journey.h"

#include "platform/scene/Scenes.h"

namespace velk::test {
namespace {

struct EveryScene : Journey, testing::WithParamInterface<const char*> {};

// Opened cold, without what the screen before it would have prepared. The fixture fails on any warning or
// missing text.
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
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Values("fr-FR", "en-US"),
                         [](const auto& locale) { return std::string(locale.param, 2); });

} // namespace
} // namespace velk::test
