#include "collection/carrousel/VelkUICarrousel.h"
#include "journeys/collection/CollectionJourney.h"

#include <QTest>
#include <QThread>

namespace velk::test {
namespace {

struct Carrousel : CollectionJourney {
    void SetUp() override { enter(); }

    void enter()
    {
        enterAs(demo::participant);
        tap("ImageCarrousel");
        expectCards();
    }

    void expectCards()
    {
        waitUntil("the centre card", [] {
            const VelkUICarrousel* carrousel = VelkUICarrousel::find();
            return carrousel && carrousel->cards().card(CardRing::Slot::Centre);
        });
    }
};

/// Whose cards' pictures all fail to come.
struct CarrouselWithoutPictures : Carrousel {
    void SetUp() override
    {
        server.fault("GET", "/png/", "drop", Standin::always);
        server.fault("GET", "/Trophies/c", "drop", Standin::always);
        enter();
    }
};

TEST_F(Carrousel, TurnsByGesturesAndArrowsAndOpensFirstAfterARestart)
{
    const int last = int(user().EventList.size()) - 1;
    const int first = result(0)->isWelcome() ? 1 : 0;
    expectText("txtEvent", result(0)->eventName);
    if (first == 1)
        tap("flecheGauche");
    expectText("txtUser", "Camille Laurent / 1ère place");
    picture("carrousel");
    tap("flecheGauche");
    picture("carrousel-gliding");
    tap("flecheDroite");

    drag({300, 300}, {260, 300});
    expectText("txtEvent", result(first)->eventName);
    drag({300, 300}, {100, 300});
    expectText("txtUser", "Camille Laurent / 3ème place");
    drag({100, 300}, {300, 300});
    for (int turn = 0; turn <= first; ++turn)
        tap("flecheDroite");
    expectText("txtEvent", result(last)->eventName);

    // A finger that comes to rest turns towards the half where it is by then.
    QTest::mousePress(&window(), Qt::LeftButton, {}, {220, 300});
    QTest::mouseMove(&window(), {190, 300});
    waitUntil("a turn", [&] { return text("txtEvent") == result(0)->eventName; });
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {190, 300});
    expectScenes({"Carrousel"});
    // A held finger creeps a little, and is still held: a point at each moment, slower than a turn comes.
    // Events carry the time they were made at, which is what the app judges a gesture by.
    idle();
    QTest::mousePress(&window(), Qt::LeftButton, {}, {100, 300});
    for (int creep = 1; creep <= 8 && text("txtEvent") == result(0)->eventName; ++creep) {
        sleep(0.3);
        QTest::mouseMove(&window(), {100 + creep, 300}, 300);
    }
    EXPECT_EQ(text("txtEvent"), result(1)->eventName) << "a creeping finger";
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {108, 300});

    launch();
    expectCards();
    expectScenes({"Carrousel"});
    tap("flecheGauche");
    tap("Stage");
    wait("Trophy");
    EXPECT_EQ(user().eventNumtoDisplay, result(1)->number);
    tap("PanelRetour");
    expectShown("tutoList");
    picture("carrousel-list-hint");
}

// Frames that take long, as on a loaded phone, make a drag's moves come in far apart; none of them is a
// finger at rest, and each gesture turns the carrousel once at most.
TEST_F(Carrousel, CountsEachGestureOnceWhenFramesComeLate)
{
    const int first = result(0)->isWelcome() ? 1 : 0;
    if (first == 1)
        tap("flecheGauche");
    expectText("txtEvent", result(first)->eventName);
    // Not a wait: the frame itself is slow.
    const QMetaObject::Connection slow =
        QObject::connect(&window(), &QQuickWindow::afterAnimating, [] { QThread::msleep(150); });

    tap("flecheGauche");
    tap("flecheDroite");
    EXPECT_EQ(text("txtEvent"), result(first)->eventName) << "two taps on the arrows while the cards glide";
    drag({300, 300}, {260, 300});
    EXPECT_EQ(text("txtEvent"), result(first)->eventName) << "a drag too short to be a swipe";
    drag({300, 300}, {100, 300});
    EXPECT_EQ(text("txtEvent"), result(first + 1)->eventName) << "a swipe";
    // A finger held still on the right half still turns, and turns again while the cards glide slowly.
    QTest::mousePress(&window(), Qt::LeftButton, {}, {300, 300});
    QElapsedTimer held;
    held.start();
    const int count = int(user().EventList.size());
    for (const int shown : {first, (first - 1 + count) % count}) {
        const QString event = result(shown)->eventName;
        waitUntil("a turn of a held finger", [&] { return text("txtEvent") == event; });
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {300, 300}, int(held.elapsed()));
    QObject::disconnect(slow);

    // A frame that holds the app up while a finger lifts: the app hears its timers again before the finger.
    idle();
    const QString current = text("txtEvent");
    QTest::mousePress(&window(), Qt::LeftButton, {}, {300, 300});
    QThread::msleep(600);
    QCoreApplication::processEvents();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {300, 300}, 600);
    EXPECT_EQ(text("txtEvent"), current) << "a press that the app heard late";
    expectScenes({"Carrousel"});

    // A quick tap whose lifting waited behind a long frame is a tap still, and opens the trophy.
    idle();
    QTest::mousePress(&window(), Qt::LeftButton, {}, {300, 300});
    QThread::msleep(600);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {300, 300}, 100);
    wait("Trophy");
    const auto opened = std::ranges::find(user().EventList, current, &VelkEvent::eventName);
    ASSERT_NE(opened, user().EventList.end());
    EXPECT_EQ(user().eventNumtoDisplay, (*opened)->number);
}

// A card whose picture failed stands as the others do, with both texts under it and clear of what the screen
// shows while there is no card.
TEST_F(CarrouselWithoutPictures, ShowsAPlaceholderOnEachCard)
{
    const VelkUICarrousel& carrousel = *VelkUICarrousel::find();
    for (const int turn : {0, 1}) {
        if (turn == 1)
            tap("flecheGauche");
        waitUntil("the cards to stand", [&] { return !carrousel.cards().isMoving(); });
        for (const CardRing::Slot slot :
             {CardRing::Slot::Left, CardRing::Slot::Centre, CardRing::Slot::Right}) {
            const world::Node* card = carrousel.cards().card(slot);
            ASSERT_TRUE(card && card->child(u"Picture")) << "turn " << turn << ", slot " << int(slot);
        }
        const world::Node& centre = *carrousel.cards().card(CardRing::Slot::Centre);
        waitUntil("the place under the centre card",
                  [&] { return !centre.child(u"Place")->text()->value.isEmpty(); });
        EXPECT_FALSE(centre.child(u"Name")->text()->value.isEmpty());
        expectHidden("DefaultTrophyImg");
        picture(turn == 0 ? "carrousel-without-pictures" : "carrousel-without-pictures-turned");
    }
}

TEST_F(Carrousel, ShowsResultsThatAreReadAfterItHasOpened)
{
    idle();
    const QList<VelkEventPtr> results = std::exchange(user().EventList, {});
    user().GetUserResultsDone = false;
    open("Carrousel");
    expectShown("noTrophyTxt");

    user().EventList = results;
    user().GetUserResultsDone = true;
    expectCards();
    expectHidden("noTrophyTxt");
}

TEST_F(Carrousel, FollowsTheSelectedCategoryWhateverTheCurrentOne)
{
    openFilter();
    expectShown("CroixBlanche");
    tap(categoryId("Mes exploits"));
    expectText("TextFiltreCategories", "Mes exploits ▼");

    user().CurrentCategory.reset();
    open("Carrousel");
    expectText("txtEvent", "Trail du Vercors");
    tap("flecheDroite");
    expectText("txtEvent", "Open de Biarritz");
    tap("flecheDroite");
    expectText("txtEvent", "Trail du Vercors");

    user().UserCategories << VelkUserCategoryInfo{
        .id = "unused", .order = 3, .type = "Custom", .name = "Vide", .color = "Gris"};
    openFilter();
    tap("unused");
    expectShown("noTrophyCatTxt");
    picture("carrousel-empty");
    tap("Stage");
    openFilter();
    tap("PanelImagesCroix");
    expectText("txtEvent", result(0)->eventName);
    expectText("TextFiltreCategories", "Toutes ▼");
}

} // namespace
} // namespace velk::test
