// A scene's first opening, in a process of its own. Prints one line, then quits.
//   velkcup-bench-screen app <api url> <data folder> <scene>  "opened <milliseconds> ms", from the list once
//                                                            its pictures are in (the folder holds a
//                                                            sign-in), or "left_out" for a scene with a 3-D
//                                                            view or one that led at once to another
//   velkcup-bench-screen bare                                the same for a page of a bare window

#include "benchmark/Openings.h"
#include "benchmark/Settled.h"
#include "drive/Driver.h"

#include <QGuiApplication>

namespace velk::bench {
namespace {

void reportAppOpening(const QString& apiUrl, const QString& folder, const QString& scene)
{
    drive::Driver driver;
    driver.options.apiUrl = apiUrl;
    driver.options.dataFolder = folder;
    driver.options.locale = "fr-FR";
    driver.options.patience = 60'000;
    driver.launch();
    driver.wait("TrophyList");
    awaitCollection(driver);
    const double milliseconds = openingOf(driver.window(), scene);
    isLeftOut(scene) ? void(std::puts("left_out")) : report("opened", milliseconds, "ms");
}

} // namespace
} // namespace velk::bench

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool app = arguments.size() == 5 && arguments[1] == "app";
    if (!app && arguments.value(1) != "bare")
        qFatal("Usage: velkcup-bench-screen app <api url> <data folder> <scene> | bare");
    try {
        app ? velk::bench::reportAppOpening(arguments[2], arguments[3], arguments[4])
            : velk::bench::report("opened", velk::bench::bareOpening(), "ms");
        std::fflush(stdout);
        return 0;
    } catch (const velk::drive::DriveError& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
