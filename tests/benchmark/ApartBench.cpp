#include "benchmark/Measures.h"
#include "frame/core/VelkParameters.h"
#include "journeys/support/Journey.h"
#include "platform/device/DataFolder.h"

#include <QProcess>

namespace velk::bench {
namespace {

struct Line {
    /// From the start of the process.
    double milliseconds = 0;
    QByteArray text;
};

/// Runs one of the bench's helper programs to its end, on this program's display.
Line firstLineOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    if (!process.waitForReadyRead(60'000))
        throw drive::DriveError(program + " printed nothing");
    const Line line{double(timer.nsecsElapsed()) / 1e6, process.readLine().trimmed()};
    process.waitForFinished(60'000);
    return line;
}

double residentOf(const QString& program, const QStringList& arguments)
{
    // "resident <megabytes> MB"
    return firstLineOf(program, arguments).text.split(' ').value(1).toDouble();
}

struct ApartBench : test::Journey {
    ApartBench() : Journey("large") {}

    QStringList appArguments(const char* mode, const QString& dataFolder) const
    {
        return {mode, server.apiUrl(), dataFolder};
    }
};

// Each start is that of a new installation, in a process of its own; the two kinds take turns.
TEST_F(ApartBench, FirstFrame)
{
    QList<double> app, bare;
    for (int round = 0; round < 9; ++round) {
        bare << firstLineOf("velkcup-bench-bare", {"start"}).milliseconds;
        const QTemporaryDir fresh;
        app << firstLineOf("velkcup-bench-app", appArguments("start", fresh.path())).milliseconds;
    }
    report("start_ms", median(app), "ms");
    report("start_bare_ms", median(bare), "ms");
    report("start_ratio", median(app) / median(bare), "x");
}

TEST_F(ApartBench, MemoryWithHundredResults)
{
    DataFolder(folder.path())
        .writeValue(VelkParameters::RefreshTokenFileName,
                    server.signIn(demo::collectorOf100.email)["refresh_token"].toString());
    const double app = residentOf("velkcup-bench-app", appArguments("memory", folder.path()));
    const double bare = residentOf("velkcup-bench-bare", {"memory"});
    report("memory_mb", app, "MB");
    report("memory_bare_mb", bare, "MB");
    report("memory_over_bare_mb", app - bare, "MB");
}

} // namespace
} // namespace velk::bench
