/*
 * Follows a participant's trophy list through searching, hiding and deleting, then opens the two
 * plainer grids fed by the same results. Expected names, prices and counts are taken from the
 * app's own EventList, so the tests follow the demo data. Refused requests must leave the list as
 * it was, and accepted ones must change it. The last test uses a far larger account to watch the
 * list being built in steps.
 */
#include "journeys/support/Journey.h"

#include "collection/grids/VelkCatalogue.h"
#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/StopMarker.h"
#include "frame/state/VelkUser.h"

namespace velk::test {
namespace {

struct TrophyList : Journey {
    void SetUp() override
    {
        launchSignedIn(demo::participant.email);
        expectShown("Add Trophy");
    }
    // Reads the live list at each call, so a position can mean another result after a reload. Past
    // the end it gives a null pointer.
    static VelkEventPtr result(int position) { return VelkUser::Instance().EventList.value(position); }
    // The event must have at least one trophy, as its id is part of the tile's name.
    static QString tile(const VelkEventPtr& event)
    {
        return VelkClickImageTrophy::tileName(event->number, event->firstTrophy()->Id);
    }
    int tileCount() { return item("scrollViewObject")->property("count").toInt(); }
};

TEST_F(TrophyList, SearchIgnoresCaseAndAccents)
{
    expectShown(tile(result(0)));
    picture("list");
    const int all = tileCount();
    // The extra one is the "Add Trophy" tile, which is counted like the others.
    EXPECT_EQ(all, VelkUser::Instance().EventList.size() + 1);

    // Capitals without the accent must still match. The add tile stays for this search but drops
    // out for a result's own name, which leaves a count of exactly 1.
    type("searchZone", "EPREUVE");
    expectShown("Add Trophy");
    type("searchZone", result(3)->eventName.toLower());
    expectShown(tile(result(3)));
    EXPECT_EQ(tileCount(), 1);
    type("searchZone", "zzz");
    EXPECT_EQ(tileCount(), 0);
    picture("list-no-match");
    tap("ClearSearch");
    EXPECT_EQ(tileCount(), all);
}

TEST_F(TrophyList, HidingAsksFirstAndShowsOnlyWhatTheBackEndAccepted)
{
    const QString button = result(1)->userResultId;
    tap("HideMode");
    // The empty method matches whatever verb the app uses. The fault strikes once, so the second
    // confirmation below is accepted.
    server.fault("", "hide", "refuse");
    tap(button);
    expectText("TxtName", result(1)->eventName);
    tap("BlocHideTrophy/Confirm");
    expectShown("NotHidden");
    expectCause("NotHidden", "refused");
    tap("NotHidden/Close");
    // After the refusal the button still offers to hide; its label changes only once the server
    // has agreed.
    expectText(button, "Masquer");

    tap(button);
    tap("BlocHideTrophy/Confirm");
    expectText(button, "Masqué");
    picture("list-hiding");
    // Showing a result again needs no confirmation, unlike hiding it.
    tap(button);
    expectText(button, "Masquer");
    EXPECT_FALSE(shown(VelkEvent::welcomeResultId));
}

TEST_F(TrophyList, DeletesTheConfirmedResultAndOnlyOnSuccess)
{
    // Kept as a pointer because position 2 belongs to another result once the list is made again,
    // while the name and ids are still needed.
    const VelkEventPtr doomed = result(2);
    const int before = tileCount();
    tap("PanelHautDroitPoubelle");
    picture("list-deleting");
    tap(tile(doomed) + "/BoutonSupprimer");
    expectText("txtEventNameToSuppress", doomed->eventName);
    picture("list-delete-question");

    // Each failure says why over the question, which stays for another try.
    expectFailures({.method = "DELETE",
                    .path = "",
                    .act = [&] { tap("PanelSupressTrophy/Confirm"); },
                    .popup = "NotDeleted",
                    .picture = "list-not-deleted-",
                    .close =
                        [&] {
                            tap("NotDeleted/Close");
                            // A failed delete must not remove the tile, not even for a moment
                            // after the popup closes.
                            EXPECT_EQ(tileCount(), before);
                        }});
    tap("PanelSupressTrophy/Confirm");
    expectShown("PanelHautDroitPoubelle");
    EXPECT_TRUE(expectRequest("DELETE", "", 4).path.contains(doomed->userResultId));
    // The list is made again once the reply is in; the old one shows until the new one is whole.
    expectHidden(tile(doomed));
    waitUntil("the list to be whole again", [&] { return tileCount() == before - 1; });
    // A successful delete also leaves a stop marker for the result's trial.
    EXPECT_TRUE(StopMarker(doomed->trialId).exists());
}

TEST_F(TrophyList, ThePlainGridsShowTheSameTrophies)
{
    open("Collection");
    expectTextContains(tile(result(0)), result(0)->eventName);
    picture("grid-collection");
    open("Catalogue");
    expectShown("IC," + QString::number(result(0)->number));
    expectText("IC," + QString::number(result(0)->number) + "/TextPrice", "Gratuit");
    const QList<VelkEventPtr>& events = VelkUser::Instance().EventList;
    // Events without a trophy are skipped before the price is read.
    const auto priced = std::ranges::find_if(events, [](const VelkEventPtr& event) {
        return event->firstTrophy() && event->firstTrophy()->Price > 0;
    });
    // Stops the test here, because the iterator is dereferenced on the next line.
    ASSERT_NE(priced, events.end());
    const VelkcupPtr trophy = (*priced)->firstTrophy();
    // The price has two decimals, a decimal comma and a no-break space before the sign, so 12.5
    // reads 12,50 €. An ordinary space would not match.
    expectText("IC," + QString::number(trophy->Id) + "/TextPrice",
               QLocale(QLocale::French).toString(trophy->Price, 'f', 2) + QChar(0x00a0) + "€");
    picture("grid-catalogue");
}

TEST_F(TrophyList, ThePlainGridsLogTheirStepsWithCounts)
{
    const QList<VelkEventPtr>& events = VelkUser::Instance().EventList;
    // The counts are taken before the scenes open, so the log lines are compared with lists that
    // are already loaded. The trophy count is that of the first event alone.
    const QString eventCount = QString::number(events.size());
    const QString trophies = "TrophyList.Count=" + QString::number(events.first()->TrophyList.size());
    const QString catalogue =
        "CatalogueList.Count=" + QString::number(VelkCatalogue::Instance().CatalogueList().size());
    struct Case {
        const char* scene;
        QStringList lines;
    };
    const Case cases[] = {
        {"Collection",
         {"VelkUICollection create/ START 1... ",
          "VelkUICollection create/ START 3... EventList.Count=" + eventCount,
          "VelkUICollection create/ START 4... EventList.Count=" + eventCount,
          "VelkUICollectionM create/ START 4.5... " + trophies,
          "VelkUICollection create/ START 4.7... " + trophies, "VelkUICollection create/ START 5... ",
          "VelkUICollection create/ END ... "}},
        {"Catalogue",
         {"VelkUICatalogue createImages/ START 2... ",
          "VelkUICatalogue createImages/ START 3.5... " + catalogue,
          "VelkUICatalogue createImages/ START 4... " + catalogue,
          "VelkUICatalogue createImages/ Begin Boucle... ", "VelkUICatalogue createImages/ END ... "}},
    };
    for (const Case& c : cases) {
        // Adds the scene's name to a failure, since both cases run through the same lines.
        SCOPED_TRACE(c.scene);
        open(c.scene);
        for (const QString& line : c.lines)
            EXPECT_TRUE(wasLogged(line)) << line.toStdString();
    }
}

struct LargeTrophyList : Journey {
    LargeTrophyList() : Journey("large") {}

    /// The names of the list's rows, in order.
    QStringList rows()
    {
        // The names come from the model and not from tiles, since a view may hold items only for
        // the rows in sight.
        const auto* model = item("scrollViewObject")->property("model").value<QAbstractItemModel*>();
        // roleNames maps numbers to names, so the number is found by searching for its value.
        const int name = model->roleNames().key("name");
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data(name).toString();
        return names;
    }
};

// Once every picture is in, the list of a thousand results is built over several frames, and ends the same.
TEST_F(LargeTrophyList, BuiltInStepsShowsTheSameRows)
{
    launchSignedIn(demo::collectorOf1000.email);
    wait("TrophyList");
    // The add row comes last, so finding it at the end means that all the rows before it are in.
    waitUntil("the list to be whole", [this] { return rows().endsWith("Add Trophy"); });
    const QStringList whole = rows();
    // Guards the comparison below: a short list could be built in one go and prove nothing about
    // steps.
    ASSERT_GT(whole.size(), 1000);

    QList<qsizetype> counts;
    open("TrophyList");
    waitUntil("the list to be built again", [&] {
        // Each poll notes the current length before testing for the end, which leaves a trace of
        // how the list grew.
        counts << rows().size();
        return rows().endsWith("Add Trophy");
    });
    EXPECT_EQ(rows(), whole);
    // At least three polls must have seen an unfinished list. Lengths such as 200, 500, 800 and
    // then the full size pass, whereas a list built at once gives too few short ones.
    EXPECT_GT(std::ranges::count_if(counts, [&](qsizetype count) { return count < whole.size(); }), 2);
}

} // namespace
} // namespace velk::test
