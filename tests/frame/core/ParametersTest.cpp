/*
 * Covers what the app keeps between runs in its data folder: the first view, the tutorial marks
 * and the stop markers, along with the choice of server. Each test works on a data folder, and a
 * restart call plays the part of closing and reopening the app on the same files. Writes may
 * finish later on a worker, so some checks wait for the stored result, while others look at what
 * is visible before it reaches the disk.
 */
#include "frame/core/SingletonClass.h"
#include "frame/core/StopMarker.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "platform/async/Worker.h"
#include "platform/device/Preferences.h"
#include "support/DataFolderTest.h"

#include <QDir>

#include <semaphore>

namespace velk {
namespace {

using Parameters = test::DataFolderTest;
using Markers = test::DataFolderTest;

struct Manager : SingletonClass<Manager> {
    // Asks for the instance while it is still waking. This only works if the object is registered
    // before the call; otherwise the request would start building a second one.
    void VelkAwake() override { ++Instance().wakings; }
    int wakings = 0;
};

TEST(Singleton, IsNamedAfterItsClassAndWakesOnceAlreadyRegistered)
{
    EXPECT_EQ(Manager::Instance().objectName(), "Manager");
    // The instance has been requested several times by now, but it woke once.
    EXPECT_EQ(Manager::Instance().wakings, 1);
}

TEST_F(Parameters, StartOnceWithTheStoredFirstView)
{
    EXPECT_EQ(VelkParameters::instance(), nullptr);
    // The stored name is not one the app opens as it stands: it is read as TrophyList.
    folder().write("firstscene.txt", "Menu");
    auto& parameters = VelkParameters::Start();
    EXPECT_EQ(parameters.FirstScenePreference, "TrophyList");
    parameters.SetFirstScenePreference("Carrousel");
    // The preference is stored asynchronously, so the restart below must wait for it.
    EXPECT_TRUE(
        test::eventually([] { return service<Preferences>().text("CollectionMode") == "Carrousel"; }));
    EXPECT_EQ(VelkParameters::Start().urlsExt, "-Ios.glb");

    restart();
    EXPECT_EQ(VelkParameters::Start().FirstScenePreference, "Carrousel");
}

TEST_F(Parameters, AFailedWriteKeepsTheFirstView)
{
    // A folder in the file's place makes the write fail on any platform, without touching
    // permissions.
    QDir().mkpath(folder().path("firstscene.txt"));
    VelkParameters::Start().SetFirstScenePreference("Carrousel");
    // The value in memory must not run ahead of the file, or the choice would hold until the next
    // start and then vanish.
    EXPECT_EQ(VelkParameters::instance()->FirstScenePreference, "TrophyList");
}

TEST_F(Parameters, TheServerFollowsTheEnvironmentUnlessOverridden)
{
    EXPECT_EQ(VelkParameters::API_URL("LOCAL"), "http://127.0.0.1:5000/api/v1");
    // An unknown environment gives an empty address rather than falling back to a known one.
    EXPECT_EQ(VelkParameters::API_URL("MARS"), "");
    EXPECT_EQ(VelkParameters::ApiVersionIndicator(), "* * LOCAL * *");

    VelkParameters::overrideServer("http://127.0.0.1:81/api/v1");
    EXPECT_EQ(VelkParameters::API_URL(), "http://127.0.0.1:81/api/v1");
    // The web address is the server's with the API path cut off.
    EXPECT_EQ(VelkParameters::Start().webUrl, "http://127.0.0.1:81");
}

TEST_F(Parameters, OnlyALocalBuildTakesAnotherServerFromTheCommandLine)
{
    const QString local = "http://127.0.0.1:5000/api/v1";
    const QString other = "http://127.0.0.1:5123/api/v1";
    // Each case holds the command line, the build's environment, whether an error text is
    // expected, and the server used afterwards.
    const struct {
        QStringList arguments;
        const char* environment;
        bool refused;
        QString server;
    } cases[]{
        {{"velkcup"}, "LOCAL", false, local},
        {{"velkcup", "--api", other + "/"}, "LOCAL", false, other},
        {{"velkcup", "--api", other}, "PROD", true, local},
        {{"velkcup", "--api"}, "LOCAL", true, local},
        {{"velkcup", "--api", "file:///etc/passwd"}, "LOCAL", true, local},
    };
    for (const auto& [arguments, environment, refused, server] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString() + " in " + environment);
        // Clears the server accepted by an earlier case; without this the second case's choice
        // would still apply in the refused ones.
        VelkParameters::overrideServer({});
        // An empty answer means no complaint; a refused option gives a text and leaves the server
        // as it was.
        EXPECT_EQ(VelkParameters::takeServerOption(arguments, environment).isEmpty(), !refused);
        EXPECT_EQ(VelkParameters::API_URL("LOCAL"), server);
    }
}

TEST_F(Markers, ATutorialShowsUntilDoneAndReturnsOnlyAfterDeletionAndRestart)
{
    using namespace VelkUITuto;
    // Asked twice, because asking must not itself mark the tutorial as seen.
    EXPECT_TRUE(TutoToShow("TutoList") && TutoToShow("TutoList"));
    TutoDone("TutoList");
    EXPECT_EQ(folder().read("TutoList"), "Done");

    restart();
    EXPECT_FALSE(TutoToShow("TutoList"));
    TutoDone("TutoCar");
    deleteTutos();
    // Deletion removes the stored marks, but the running session still remembers the tutorial as
    // done.
    EXPECT_FALSE(TutoToShow("TutoCar"));

    restart();
    EXPECT_TRUE(TutoToShow("TutoCar"));
}

// A gesture may be what marks a tutorial done: the mark is written beside the main thread, on the lane of
// small files, and reads back at once.
TEST_F(Markers, ATutorialIsMarkedOnTheLaneOfFilesAndReadsBackAtOnce)
{
    using namespace VelkUITuto;
    // Blocks the lane of files with a task that waits on a semaphore, so that writes queue behind
    // it and the state before they run can be checked.
    struct HeldLane {
        HeldLane()
        {
            detail::runOnWorker([this] { return held.acquire(), nullptr; }, [](const detail::Made&) {},
                                detail::Lane::Files);
        }
        // Also lets the lane go when a failed assertion leaves the test early, as the worker would
        // otherwise wait for ever.
        ~HeldLane() { release(); }
        void release()
        {
            // A binary semaphore may not be released beyond one, so the flag makes the second
            // call, from the destructor, do nothing.
            if (!std::exchange(released, true))
                held.release();
        }
        std::binary_semaphore held{0};
        bool released = false;
    } lane;
    // Looks at the disk itself, whereas the folder's own read also sees writes that are still
    // waiting.
    const auto onDisk = [](const char* name) { return QFileInfo(folder().path(name)).isFile(); };

    EXPECT_TRUE(TutoToShow("TutoAnim"));
    TutoDone("TutoAnim");
    EXPECT_FALSE(onDisk("TutoAnim"));
    EXPECT_FALSE(TutoToShow("TutoAnim"));
    EXPECT_EQ(folder().read("TutoAnim"), "Done");
    // Where the mark would go, a folder: the write fails, and the tutorial shows again.
    QDir().mkpath(folder().path("TutoAnim2"));
    TutoDone("TutoAnim2");
    // The write has not been tried yet, so the tutorial still counts as done.
    EXPECT_FALSE(TutoToShow("TutoAnim2"));

    lane.release();
    // Once the lane runs, the first mark reaches the disk, and the second one's failure takes back
    // what was assumed.
    ASSERT_TRUE(test::eventually([&] { return onDisk("TutoAnim") && TutoToShow("TutoAnim2"); }));
    EXPECT_TRUE(logged("VelkUITuto _StoreTuto | Error Exception"));
    restart();
    EXPECT_FALSE(TutoToShow("TutoAnim"));
}

TEST_F(Markers, EachPromptHasItsOwnStopMarker)
{
    EXPECT_TRUE(StopMarker("a-1", "R").write());
    // The file's name is the prefix followed by the id, which keeps the prompts for one id apart.
    EXPECT_EQ(folder().read("Ra-1"), "Stop");
    EXPECT_TRUE(StopMarker("a-1", "R").exists());
    EXPECT_FALSE(StopMarker("a-1").exists());
    StopMarker("a-1", "R").remove();
    EXPECT_FALSE(StopMarker("a-1", "R").exists());
}

TEST_F(Markers, AServerIdReachesNoOtherFile)
{
    folder().write("refresh.txt", "token");
    // Covers path steps, separators of both kinds, a line break and names the app uses for its own
    // files.
    for (const char* id :
         {"", ".", "..", "../x", "a/b", "a\\b", "a\nb", "refresh.txt", "preferences.json", "TutoCar"}) {
        const StopMarker marker(id);
        // All three calls must return false; the chain goes on to the next only then, so each one
        // is really tried.
        EXPECT_FALSE(marker.exists() || marker.write() || marker.remove()) << id;
    }
    // Prefix and id together spell Refresh.txt, which is the token file on a disk that ignores
    // case. The joined name has to be checked, not just the id.
    EXPECT_FALSE(StopMarker("efresh.txt", "R").write());
    EXPECT_FALSE(StopMarker("", "R").write());
    EXPECT_EQ(folder().read("refresh.txt"), "token");
}

} // namespace
} // namespace velk
