#include "backend/results/VelkUserResultsAPIClient.h"
#include "benchmark/BareWindow.h"
#include "benchmark/Measures.h"
#include "benchmark/Settled.h"
#include "journeys/support/Journey.h"

#include <QJsonDocument>
#include <QTimer>

namespace velk::bench {
namespace {

/// The longest time that the main thread spent away from its event loop while this object lived. A timer
/// with no interval fires at each turn of the loop, so the longest gap between two firings is the longest
/// stretch of work that no turn broke, waits for the render thread or the disk included.
class LoopStretches {
public:
    LoopStretches()
    {
        QObject::connect(&m_turn, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_turn.start(0);
    }

    double longestMilliseconds() const { return double(m_longest) / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_turn;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

struct LoadingBench : test::Journey {
    LoadingBench() : Journey("large") {}

    /// From the tap on the sign-in button to the drawn list, once every picture of the collection is in.
    double longestStretchSigningIn(const demo::Account& account)
    {
        launch();
        tap("ConnexionButton");
        type("REmail", account.email);
        type("RPassword", demo::password);
        idle();
        const LoopStretches stretches;
        tap("ButtonNext");
        wait("TrophyList");
        awaitCollection(*this);
        awaitDrawn(window());
        return stretches.longestMilliseconds();
    }
};

/// A list of the same reply's results, read by the window itself when it is handed over.
const QByteArray bareResults =
    bareList({.settings = "property string reply; onReplyChanged: list.model = JSON.parse(reply).data",
              .input = "var modelData",
              .title = "modelData.trial.name",
              .subtitle = "modelData.rank_text"});

TEST_F(LoadingBench, HundredResultsArriving)
{
    report("loading_block_100_ms", longestStretchSigningIn(demo::collectorOf100), "ms");
}

TEST_F(LoadingBench, ThousandResultsArriving)
{
    const double loading = longestStretchSigningIn(demo::collectorOf1000);

    const QJsonValue results = server.call(demo::collectorOf1000.email, "GET", "/users/me/results");
    const QString reply = QJsonDocument(results.toObject()).toJson(QJsonDocument::Compact);
    const BareWindow bare(bareResults);
    awaitDrawn(bare.window());
    double plain = 0;
    {
        const LoopStretches stretches;
        bare.window().setProperty("reply", reply);
        awaitDrawn(bare.window());
        sleep(0.2);
        plain = stretches.longestMilliseconds();
    }
    report("loading_block_ms", loading, "ms");
    report("loading_block_bare_ms", plain, "ms");
}

} // namespace
} // namespace velk::bench
