/*
 * Compares the app's start time and resident memory with those of a bare program. Each figure
 * comes from a separate helper process, so this one's own load stays out of it. The app's helper
 * is also given the address of the test's server and a data folder, which decides whether it
 * starts afresh or with a stored token.
 */
#include "benchmark/Apart.h"
#include "benchmark/Measures.h"
#include "frame/core/VelkParameters.h"
#include "journeys/support/Journey.h"
#include "platform/device/DataFolder.h"

namespace velk::bench {
namespace {

double residentOf(const QString& program, const QStringList& arguments)
{
    // "resident <megabytes> MB"
    return valueOf(firstLineOf(program, arguments));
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
        // Lives until the round ends, so the folder outlasts the process that uses it.
        const QTemporaryDir fresh;
        app << firstLineOf("velkcup-bench-app", appArguments("start", fresh.path())).milliseconds;
    }
    report("start_ms", median(app), "ms");
    report("start_bare_ms", median(bare), "ms");
    report("start_ratio", median(app) / median(bare), "x");
}

TEST_F(ApartBench, MemoryWithHundredResults)
{
    // The token must be in the folder before the helper starts on it.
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
