#include "collection/carrousel/VelkUICarrousel.h"
#include "journeys/collection/CollectionJourney.h"

#include <QTest>

namespace velk::test {
namespace {

struct Carrousel : CollectionJourney {
    void SetUp() override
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
