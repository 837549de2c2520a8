/*
 * Runs a test program with Google Mock, a fresh set of services after each test and a screen that
 * is virtual or offscreen.
 */
#include "platform/service/Service.h"
#include "support/Support.h"
#include "virtual_display/VirtualDisplay.h"

#include <QGuiApplication>

namespace velk::test {

extern const bool needsDisplay __attribute__((weak));

namespace {

/// No test sees the long-lived objects of the one before.
class FreshServices : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { resetServices(); }
};

} // namespace
} // namespace velk::test

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    velk::keepGraphicsDriverLoaded();
    testing::UnitTest::GetInstance()->listeners().Append(new velk::test::FreshServices);

    std::optional<velk::VirtualDisplay> display;
    // The weak symbol has a null address unless the program defines it. The display is declared
    // before the application, so it outlives it.
    if (&velk::test::needsDisplay && !GTEST_FLAG_GET(list_tests))
        display.emplace();
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
