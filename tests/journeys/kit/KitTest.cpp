/*
 * Exercises the shared controls in the Gallery scene without signing in: text fields, a choice
 * list, a grid, a searchable list and popups. It also checks the driver that the journeys rely on,
 * by sending it text commands and reading its answers. Several tests look at items that are not
 * shown, to learn what has been built and when.
 */
#include "journeys/support/Journey.h"

#include "drive/Commands.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

namespace velk::test {
namespace {

struct Kit : Journey {
    void SetUp() override
    {
        options.firstScene = "Gallery";
        launch();
    }
    // Only the start of the answer is compared, so "error " accepts whatever reason follows it.
    void expectAnswer(const QString& line, const QString& start)
    {
        EXPECT_THAT(execute(*this, line).toStdString(), testing::StartsWith(start.toStdString()))
            << line.toStdString();
    }
};

TEST_F(Kit, FieldsReportOnlyTheUsersEditsAndKeepRawTextApart)
{
    picture("kit-inputs");
    for (const char* name : {"Name", "Notes"}) {
        tap(name);
        // Echo follows what the user types, so text set by code must not reach it. The typed text
        // holds markup and an accent, which must come through as plain characters.
        item(name)->setProperty("text", "filled by code");
        EXPECT_NE(text("Echo"), "filled by code");
        type(name, QString("<b>Zoé</b> in ") + name);
        expectText("Echo", QString("<b>Zoé</b> in ") + name);
    }

    // The x and the slash are dropped and the digits stop at eight: 12062027 is kept and the last
    // 999 is lost. The field shows its own slashes while Echo gets the bare digits.
    type("Date", "12x06/2027999");
    expectText("Date", "12/06/2027");
    expectText("Echo", "12062027");
    // Five presses take five of the eight digits and leave 120, shown as 12/0. The slashes cost no
    // press of their own.
    for (int presses = 0; presses < 5; ++presses)
        press(Qt::Key_Backspace);
    expectText("Date", "12/0");

    tap("Distance");
    picture("kit-choice");
    press(Qt::Key_Escape);
    // The argument is a position and not a distance: 40 gives 41 km.
    choose("Distance", 40);
    expectText("Echo", "41 km");
}

// Made before it is laid out, a grid once took a pixel for its cells and built a tile for each of them.
TEST_F(Kit, AGridMakesOnlyTheTilesInSight)
{
    // The grid's page has not been opened yet, so the search has to include items that are not
    // shown.
    const QQuickItem* grid = findItem(scenes().rootsFromTop().value(0), "Tiles", Look::Everywhere);
    ASSERT_NE(grid, nullptr);
    const auto made = [grid] {
        return grid->property("contentItem").value<QQuickItem*>()->childItems().size();
    };
    EXPECT_LT(made(), 20);
    tap("Grid");
    expectShown("Tiles");
    EXPECT_GT(made(), 3);
    EXPECT_LT(made(), 40);
}

TEST_F(Kit, RowsAreFoundByNameThroughRecyclingAndFiltering)
{
    tap("List");
    picture("kit-list");
    // Row 180 lies far below the first screen, so the tap has to reach a row that may have no item
    // yet.
    tap("Row180");
    expectText("Subtitle", "Runner 180");
    // "Runner 17" contains the search text and "Runner 180" does not, so the filter must remove
    // one and keep the other.
    type("Search", "17");
    expectHidden("Row180");
    tap("Row17");
    expectText("Subtitle", "Runner 17");
    tap("ClearSearch");
    expectShown("Row2");
    tap("Invert");
    tap("Grid");
    picture("kit-grid");
}

TEST_F(Kit, TheDriverRefusesWhatIsHiddenOrCovered)
{
    tap("Pieces");
    picture("kit-pieces");
    tap("Invert");
    picture("kit-pieces-dark");
    tap("Ask");
    picture("kit-popup");

    // Each refused command waits for its target until patience runs out, so a short wait keeps
    // five refusals quick. The former value is put back for the commands that should succeed.
    const int patience = std::exchange(options.patience, 300);
    for (const char* line : {"tap Fail", "tap Name", "tap Nothing", "hold Ask", "jump"})
        expectAnswer(line, "error ");
    options.patience = patience;

    expectAnswer("shown Question/Confirm", "ok true");
    expectAnswer("tap \"Question/Cancel\"", "ok");
    // A question about something hidden is answered with false; it is not an error.
    expectAnswer("shown Question", "ok false");
    expectAnswer("scenes", "ok Gallery");
}

// A popup's card, with its own buttons, is made when it is first shown, and only once.
TEST_F(Kit, APopupMakesItsCardWhenFirstShownAndKeepsIt)
{
    // The popup is looked up afresh at each call, and hidden items count too, so a card that was
    // built and then closed is still found.
    const auto confirms = [] {
        const QQuickItem* question = findItem(scenes().rootsFromTop().value(0), "Question", Look::Everywhere);
        const auto isConfirm = [](const QQuickItem* item) { return item->objectName() == "Confirm"; };
        return findItems(question, isConfirm, Look::Everywhere).size();
    };
    EXPECT_EQ(confirms(), 0);
    tap("Pieces");
    // The second showing is what tells a kept card from one built each time: a rebuilt one that
    // was not removed would make the count 2.
    for (int showing = 0; showing < 2; ++showing) {
        tap("Ask");
        expectShown("Question/Confirm");
        tap("Question/Cancel");
        expectHidden("Question");
    }
    EXPECT_EQ(confirms(), 1);
}

// What a scene puts in a popup, such as why the last attempt failed, reads before the buttons that answer it.
TEST_F(Kit, APopupsContentComesBeforeItsButtons)
{
    tap("Pieces");
    tap("Ask");
    expectShown("Question/Reason");
    const QQuickItem* question = findItem(scenes().rootsFromTop().value(0), "Question", Look::Everywhere);
    const auto top = [question](const char* name) {
        // Scene coordinates make the heights comparable even when the items have different
        // parents.
        return findItem(question, name, Look::Everywhere)->mapToScene({0, 0}).y();
    };
    EXPECT_LT(top("Reason"), top("Confirm"));
    EXPECT_LT(top("Confirm"), top("Cancel"));
}

} // namespace
} // namespace velk::test
