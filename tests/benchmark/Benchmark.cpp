#include "backend/results/VelkUserResultsAPIClient.h"
#include "benchmark/BareWindow.h"
#include "benchmark/FrameMeters.h"
#include "benchmark/Settled.h"
#include "collection/state/VelkPub.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/json/Json.h"
#include "platform/view3d/DriverWarmup.h"

#include <QJsonDocument>

#include <iostream>

namespace velk::bench {
namespace {

struct TrophyBench : test::ViewerJourney {
    /// From the tap on the event's row to the drawn trophy, with the processor time that the main thread and
    /// the one that draws spent meanwhile.
    double firstOpening(const QString& name)
    {
        const QString row = QString("IT,%1,%1").arg(event(name)->number);
        item(row);
        const DrawingThreadClock drawing(window());
        const ProcessorClock main = ProcessorClock::ofThisThread();
        const double drawingBefore = drawing.milliseconds();
        const double mainBefore = main.milliseconds();
        const double milliseconds = millisecondsOf([&] {
            tap(row);
            awaitTrophy(name);
            awaitDrawn(window());
        });
        std::cerr << "first trophy, processor time of the main and the drawing threads: "
                  << main.milliseconds() - mainBefore << " and " << drawing.milliseconds() - drawingBefore
                  << " ms\n";
        return milliseconds;
    }
};

// As a person would: from the list, once its pictures are in and it stands still, which is when the driver
// prepares for the 3-D view.
TEST_F(TrophyBench, OpeningAndSwiping)
{
    const QString first = "Semi-marathon de Bordeaux";
    const QString second = "Trail du Vercors";
    signIn();
    awaitCollection(*this);
    const double prepared = millisecondsOf([&] {
        waitUntil("the driver to prepare", [&] {
            const auto* warmup = window().findChild<view3d::DriverWarmup*>();
            return warmup && warmup->isDone();
        });
    });
    std::cerr << "the driver prepared " << prepared << " ms after the collection was in\n";
    report("trophy_first_ms", firstOpening(first), "ms");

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

// A tap as soon as the list pictures are in, before the list stands still.
TEST_F(TrophyBench, OpeningAtOnce)
{
    signIn();
    report("trophy_first_early_ms", firstOpening("Semi-marathon de Bordeaux"), "ms");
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
            slowest = std::max(slowest, millisecondsOf([&] {
                                   typeKeys(key);
                                   awaitDrawn(window());
                               }));
        tap("PanelLoupeRecherche");
        return slowest;
    }

    /// Signs the organiser in and opens the large event's menu; gives its button to the participants.
    QString openHugeEvent()
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        for (const char* step : {"ImageMenu", "MenuCreate", "PublicEvent"})
            tap(step);
        return QString("PT,%1/PanelParticipants").arg(demo::hugeEvent.id);
    }

    /// The main thread's work a frame, at the 99th percentile, over twenty flicks up the list from its top.
    double scrolling(QQuickWindow& window, QQuickItem& list)
    {
        QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
        awaitDrawn(window);
        const QRectF place = list.mapRectToScene(list.boundingRect());
        const QPoint from = place.center().toPoint() + QPoint(0, int(place.height() / 3));
        const QPoint to = place.center().toPoint() - QPoint(0, int(place.height() / 3));
        const MainThreadWork work(window);
        for (int flick = 0; flick < 20; ++flick) {
            drive::drag(window, from, to, options.patience);
            sleep(0.3);
        }
        waitUntil("the list to stop", [&] { return !list.property("moving").toBool(); });
        return percentile(work.milliseconds(), 99);
    }
};

const QByteArray plainList = bareList({.model = "1000",
                                       .input = "int index",
                                       .title = "\"Résultat \" + index",
                                       .subtitle = "\"Épreuve \" + index"});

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
    const QString button = openHugeEvent();
    report("participants_ms", timeToRows(button, "ButtonParticipants"), "ms");
    const double participantSearch = slowestKeystroke();

    report("results_ms", timeToRows("ButtonResultats", "ButtonResultats"), "ms");
    tap("Panel3Choix/Close");
    report("search_ms", std::max(participantSearch, slowestKeystroke()), "ms");
    const QPoint sort = item("FiltreDossard")->mapToScene({10, 10}).toPoint();
    report("sort_ms", millisecondsOf([&] {
               tapAt(sort);
               awaitDrawn(window());
           }),
           "ms");
}

TEST_F(LargeBench, Scrolling)
{
    launchSignedIn(demo::collectorOf1000.email);
    wait("TrophyList");
    const VelkUser& user = VelkUser::Instance();
    const int arrivedBefore = user.nbImageTrophyLoaded;
    const double loading = scrolling(window(), *item("scrollViewObject"));
    std::cerr << "list pictures in as the flicks began and ended: " << arrivedBefore << " and "
              << user.nbImageTrophyLoaded << " of " << user.nbTrophyToBeLoaded << '\n';

    awaitCollection(*this);
    const double results = scrolling(window(), *item("scrollViewObject"));

    tap(openHugeEvent());
    expectTextContains("ButtonParticipants", "(5000)");
    awaitCollection(*this);
    const double participants = scrolling(window(), *item("scrollViewObject"));

    const BareWindow bare(plainList);
    const double plain = scrolling(bare.window(), *qobject_cast<QQuickItem*>(&bare.find("list")));
    report("scroll_loading_p99_ms", loading, "ms");
    report("scroll_results_p99_ms", results, "ms");
    report("scroll_participants_p99_ms", participants, "ms");
    report("scroll_p99_ms", std::max(results, participants), "ms");
    report("scroll_bare_p99_ms", plain, "ms");
}

struct StillBench : test::ViewerJourney {
    /// The share of one processor that the app takes while nothing happens on the screen, once `still`
    /// holds and the requests have ended.
    double stillProcessor(const QString& what, const std::function<bool()>& still)
    {
        constexpr double seconds = 10;
        waitUntil(what, still);
        idle();
        // The fades that follow a change end within it.
        sleep(3);
        const ProcessorClock processor = ProcessorClock::ofProcess();
        const double before = processor.milliseconds();
        sleep(seconds);
        return (processor.milliseconds() - before) / (10 * seconds);
    }
};

// The start's buttons, the list with its rotating banner, and the viewer once the trophy has stopped turning.
TEST_F(StillBench, StillScreens)
{
    launch();
    wait(SceneNames::DEMARRAGE);
    const double buttons = stillProcessor("the start", [] { return true; });

    signIn();
    awaitCollection(*this);
    const double list = stillProcessor("the banners", [] { return VelkPub::Instance().bannerPubloaded; });

    view("Semi-marathon de Bordeaux");
    tap("Icone Examiner");
    // The camera glides to its examining place for some seconds, more when frames are slow.
    const double examined = stillProcessor("the trophy to stand still", [] {
        return viewer().modeUI == ViewMode::Examine &&
               viewer().cam().position().distanceToPoint(viewer().CamWantedPosition) <= 0.0005f;
    });
    std::cerr << "still screens: " << buttons << ", " << list << " and " << examined << " %\n";
    report("idle_cpu_percent", std::max({buttons, list, examined}), "%");
}

} // namespace
} // namespace velk::bench
