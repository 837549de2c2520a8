// A scene's first opening, in a process of its own. Prints one line, then quits.
//   velkcup-bench-screen app <api url> <data folder> <scene>  "opened <milliseconds> ms", from the list once
//                                                            its pictures are in (the folder holds a sign-in)
//   velkcup-bench-screen bare                                the same for a page of a bare window

#include "benchmark/Openings.h"
#include "benchmark/Settled.h"
#include "drive/Driver.h"

#include <QGuiApplication>

namespace velk::bench {
namespace {

double appOpening(const QString& apiUrl, const QString& folder, const QString& scene)
{
    drive::Driver driver;
    driver.options.apiUrl = apiUrl;
    driver.options.dataFolder = folder;
    driver.options.locale = "fr-FR";
    driver.options.patience = 60'000;
    driver.launch();
    driver.wait("TrophyList");
    awaitCollection(driver);
    return openingOf(driver.window(), scene);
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
        velk::bench::report("opened",
                            app ? velk::bench::appOpening(arguments[2], arguments[3], arguments[4])
                                : velk::bench::bareOpening(),
                            "ms");
        return 0;
    } catch (const velk::drive::DriveError& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
