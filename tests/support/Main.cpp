#include "platform/service/Service.h"
#include "support/Support.h"
#include "virtual_display/VirtualDisplay.h"

#include <QGuiApplication>

#include <dlfcn.h>

namespace velk::test {

extern const bool needsDisplay __attribute__((weak));

namespace {

/// Mesa unloads its driver at exit, when what the driver keeps for the whole run shows as leaks of no known
/// library. Kept loaded, the driver still holds them.
void keepGraphicsDriverLoaded()
{
#ifdef VELK_GL_DRIVER
    dlopen(VELK_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE);
#endif
}

/// No test sees the long-lived objects of the one before.
class FreshServices : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { resetServices(); }
};

} // namespace
} // namespace velk::test

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    velk::test::keepGraphicsDriverLoaded();
    testing::UnitTest::GetInstance()->listeners().Append(new velk::test::FreshServices);

    std::optional<velk::VirtualDisplay> display;
    if (&velk::test::needsDisplay && !GTEST_FLAG_GET(list_tests))
        display.emplace();
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
