#include "backend/results/VelkUserResultsAPIClient.h"
#include "benchmark/Measures.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/json/Json.h"

#include <QJsonDocument>

namespace velk::bench {
namespace {

using TrophyBench = test::ViewerJourney;

TEST_F(TrophyBench, OpeningAndSwiping)
{
    const QString first = "Semi-marathon de Bordeaux";
    const QString second = "Trail du Vercors";
    signIn();
    const QString row = QString("IT,%1,%1").arg(event(first)->number);
    item(row);
    report("trophy_first_ms", millisecondsOf([&] {
               tap(row);
               awaitTrophy(first);
               awaitDrawn(window());
           }),
           "ms");

    // Timed from the finger's release, or a little before: the drag itself takes ten frames.
    QList<double> waits;
    const auto swipe = [&](int count) {
        for (int turn = 0; turn < count; ++turn) {
            turn % 2 ? swipeToPrevious() : swipeToNext();
            waits << millisecondsOf([&] {
                awaitTrophy(turn % 2 ? first : second);
                awaitDrawn(window());
            });
        }
    };
    swipe(20);
    const double before = residentMegabytes();
    swipe(200);
    report("trophy_next_ms", percentile(waits, 99), "ms");
    report("swipe_growth_mb", residentMegabytes() - before, "MB");
}

struct LargeBench : test::Journey {
    LargeBench() : Journey("large") {}

    double timeToList(const demo::Account& account)
    {
        return millisecondsOf([&] {
            launchSignedIn(account.email);
            wait("TrophyList");
            awaitDrawn(window());
        });
    }

    /// From the tap, so the server's own time is included.
    double timeToRows(const QString& button, const QString& tab)
    {
        item(button);
        return millisecondsOf([&] {
            tap(button);
            expectTextContains(tab, "(5000)");
            awaitDrawn(window());
        });
    }

    double slowestKeystroke()
    {
        tap("PanelLoupeRecherche");
        tap("searchZone");
        double slowest = 0;
        for (const QChar key : QString("mart"))
            slowest = std::max(slowest, millisecondsOf([&] { typeKeys(key); }));
        tap("PanelLoupeRecherche");
        return slowest;
    }
};

TEST_F(LargeBench, HundredResults)
{
    report("list_100_ms", timeToList(demo::collectorOf100), "ms");
}

TEST_F(LargeBench, ThousandResults)
{
    const QJsonValue results = server.call(demo::collectorOf1000.email, "GET", "/users/me/results");
    const QByteArray reply = QJsonDocument(results.toObject()).toJson(QJsonDocument::Compact);
    report("decode_1000_ms", millisecondsOf([&] { json::read<VelkUserResultsResponse>(reply).value(); }),
           "ms");
    report("list_1000_ms", timeToList(demo::collectorOf1000), "ms");
}

TEST_F(LargeBench, FiveThousandParticipants)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    for (const char* step : {"ImageMenu", "MenuCreate", "PublicEvent"})
        tap(step);
    const QString button = QString("PT,%1/PanelParticipants").arg(demo::hugeEvent.id);
    report("participants_ms", timeToRows(button, "ButtonParticipants"), "ms");
    const double participantSearch = slowestKeystroke();

    report("results_ms", timeToRows("ButtonResultats", "ButtonResultats"), "ms");
    tap("Panel3Choix/Close");
    report("search_ms", std::max(participantSearch, slowestKeystroke()), "ms");
    const QPoint sort = item("FiltreDossard")->mapToScene({10, 10}).toPoint();
    report("sort_ms", millisecondsOf([&] { tapAt(sort); }), "ms");
}

using StillBench = test::Journey;

TEST_F(StillBench, StartUpButtons)
{
    constexpr double seconds = 5;
    launch();
    sleep(seconds);
    const double before = processorMilliseconds();
    sleep(seconds);
    report("idle_cpu_percent", (processorMilliseconds() - before) / (10 * seconds), "%");
}

} // namespace
} // namespace velk::bench
