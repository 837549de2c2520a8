// The app alone in a process, for what only a fresh process shows. Prints one line, then quits.
//   velkcup-bench-app start <api url> <data folder>   "drawn", once the first frame is on the screen
//   velkcup-bench-app memory <api url> <data folder>  its resident megabytes, once the list and its pictures
//                                                     show (the folder holds a sign-in)

#include "benchmark/Measures.h"
#include "drive/Driver.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/DataFolder.h"
#include "platform/service/Service.h"

#include <QGuiApplication>

namespace velk::bench {
namespace {

int firstFrame(const QString& apiUrl, const QString& folder)
{
    provide<DataFolder>(std::make_shared<DataFolder>(folder));
    VelkParameters::overrideServer(apiUrl);
    const App app;
    QObject::connect(
        &app.window(), &QQuickWindow::frameSwapped, qApp,
        [] {
            std::puts("drawn");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}

int memoryWithList(const QString& apiUrl, const QString& folder)
{
    drive::Driver driver;
    driver.options.apiUrl = apiUrl;
    driver.options.dataFolder = folder;
    driver.options.patience = 60'000;
    driver.launch();
    driver.wait("TrophyList");
    const VelkUser& user = VelkUser::Instance();
    driver.waitUntil("the list pictures",
                     [&] { return user.nbImageTrophyLoaded >= user.nbTrophyToBeLoaded; });
    driver.idle();
    driver.sleep(1);
    report("resident", residentMegabytes(), "MB");
    return 0;
}

} // namespace
} // namespace velk::bench

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        qFatal("Usage: velkcup-bench-app start|memory <api url> <data folder>");
    try {
        return arguments[1] == "start" ? velk::bench::firstFrame(arguments[2], arguments[3])
                                       : velk::bench::memoryWithList(arguments[2], arguments[3]);
    } catch (const velk::drive::DriveError& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
