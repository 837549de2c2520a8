/*
 * Opens the web trophy page by its address and checks what the page makes of it. The address
 * carries the sign-in digits, the pin and a result id, joined by '&'. A valid id is first fetched
 * through an ordinary launch of the app, then the page is launched with it. The number of requests
 * the server received tells how far the page went.
 */
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "collection/web/VelkUITrophyWebSite.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/device/Log.h"

namespace velk::test {
namespace {

class WebViewer : public ViewerJourney {
protected:
    void visit(const QString& query)
    {
        options.firstScene = WebPage::scene;
        options.prepare = [query] {
            service<WebPage>().address = "https://velkcup.example/trophy" + query;
            service<log::Capture>();
        };
        // Emptied just before the launch, so that the requests made by codeUsersResult() are not
        // counted.
        server.clearRequests();
        launch();
        wait(WebPage::scene);
    }

    QString codeUsersResult()
    {
        launch();
        const auto tokens =
            VelkConnectionAPIClient::Instance().LoginWithCode(demo::codeDigits, demo::codePin);
        waitUntil("the sign-in", [&] { return tokens.succeeded(); });
        const auto results =
            VelkUserResultsAPIClient::Instance().GetUserResults(tokens.value().data.access_token);
        waitUntil("the results", [&] { return results.succeeded(); });
        return results.value().data.first().id;
    }

    const QString signInParts = QString("?%1&%2").arg(demo::codeDigits, demo::codePin);
};

TEST_F(WebViewer, ShowsTheTrophyThatItsAddressNames)
{
    visit(signInParts + '&' + codeUsersResult());
    expectHidden("DefaultTrophyImg");
    idle();
    picture("web");
    expectText("TextUser", "Lucas Petit");
    expectText("TextPlace", "3ème place / 01:26:45");
    world::Node& trophy = *scenes().find<VelkUITrophyWebSite>()->exhibit.Obj;
    EXPECT_EQ(engravedOn(trophy).mid(0, 4), QStringList({"Lucas Petit", "3ème place", "21 km", "01:26:45"}));
    const QVector3D facing = trophy.forward();
    // `facing` is a copy from before the wait; for unit vectors, 0.99 is a turn of about 8
    // degrees.
    waitUntil("a turn", [&] { return QVector3D::dotProduct(trophy.forward(), facing) < 0.99f; });
    EXPECT_FALSE(service<log::Capture>().contains(signInParts.mid(1)));
}

TEST_F(WebViewer, KeepsItsDefaultPictureWhenTheAddressLeadsNowhere)
{
    // Building the table already launches the app for codeUsersResult(), before the first visit. A
    // code that leads nowhere stops after 1 request; an address without a result id sends none.
    const std::pair<QString, int> cases[] = {
        {signInParts + "&unknown", 5}, {"?0000&Z99&" + codeUsersResult(), 1}, {signInParts, 0}};
    for (const auto& [query, requestCount] : cases) {
        visit(query);
        sleep(1); // The page signs in after 0.7 s.
        idle();
        EXPECT_EQ(server.requests().size(), requestCount) << query.toStdString();
        expectShown("DefaultTrophyImg");
        expectHidden("loadingCircle");
    }
    picture("web-default");
}

} // namespace
} // namespace velk::test
