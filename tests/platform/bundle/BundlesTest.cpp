/*
 * Runs the bundle cache against a local HTTP server and a temporary data folder. The fixture
 * counts the connections the server takes, which tells a download from a read of the cache, and
 * its `status` and `body` decide what the next download gets. Most checks go through `loads`,
 * which waits until the worker is idle, so that the cache file is complete before the next step.
 * The kill test needs no server: it forks a process that writes one file over and over.
 */
#include "platform/bundle/Bundles.h"
#include "Glb.h"
#include "platform/async/Worker.h"
#include "platform/device/DataFolder.h"
#include "platform/service/Service.h"
#include "support/Seeded.h"
#include "support/Support.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace velk::bundle {
namespace {

class BundleCache : public testing::Test {
protected:
    BundleCache()
    {
        provide<DataFolder>(std::make_shared<DataFolder>(folder.path()));
        server.listen(QHostAddress::LocalHost);
        url = QString("http://127.0.0.1:%1/cup.glb").arg(server.serverPort());
        // The reply goes out on connection, without a look at the request, and takes `status` and
        // `body` as they are then; a test sets both before it loads. `Connection: close` keeps a
        // second request off the same socket, so connections count requests.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            ++requests;
            socket->write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
    }

    bool loads(int version)
    {
        const Bundles::Loading loading = service<Bundles>().load(url, version);
        EXPECT_TRUE(test::eventually([&] { return loading.settled(); }));
        // The cache is written after the bundle is handed over.
        EXPECT_TRUE(test::eventually([] { return workOffMainThread() == 0; }));
        if (!loading.succeeded() || !loading.value()->model("cup"))
            return false;
        // Read on the worker, yet the app's, whose thread it runs on.
        EXPECT_EQ(loading.value()->model("cup")->thread(), QThread::currentThread());
        return true;
    }

    QTemporaryDir folder;
    QTcpServer server;
    QString url;
    QByteArray status = "200 OK";
    QByteArray body = test::glb(R"({"name": "cup", "mesh": 0})");
    int requests = 0;
};

TEST_F(BundleCache, DownloadsEachVersionOnceEvenAcrossARestart)
{
    // Still under way when `loads` asks for the same version. The count of 1 below holds only if
    // both loads share one download.
    const Bundles::Loading overlapping = service<Bundles>().load(url, 1);
    EXPECT_TRUE(loads(1));
    EXPECT_TRUE(overlapping.succeeded());

    // A new object over the same folder carries nothing over in memory, so what it reports as
    // cached comes from the disk.
    Bundles& restarted = provide<Bundles>(std::make_shared<Bundles>());
    EXPECT_TRUE(restarted.isCached(url, 1));
    EXPECT_TRUE(loads(1));
    EXPECT_EQ(requests, 1);

    EXPECT_FALSE(restarted.isCached(url, 2));
    EXPECT_TRUE(loads(2));
    EXPECT_EQ(requests, 2);

    EXPECT_TRUE(restarted.clear());
    EXPECT_FALSE(restarted.isCached(url, 1));

    // A write still under way when the cache is emptied is undone.
    const Bundles::Loading loading = restarted.load(url, 3);
    EXPECT_TRUE(test::eventually([&] { return loading.settled(); }));
    EXPECT_TRUE(restarted.isCached(url, 3));
    EXPECT_TRUE(restarted.clear());
    EXPECT_TRUE(test::eventually([] { return workOffMainThread() == 0; }));
    // Lets whatever the worker queued for this thread run before the last check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(restarted.isCached(url, 3));
}

// A process killed while it writes leaves, under the bundle's name, the old bundle or the new, and nothing
// else.
TEST_F(BundleCache, AWriteKilledHalfwayLeavesOneWholeBundle)
{
    // Each version is 8 MiB of one letter, so a mixture or a short file equals neither.
    const QByteArray versions[] = {QByteArray(8 << 20, 'a'), QByteArray(8 << 20, 'b')};
    const DataFolder data(folder.path());
    ASSERT_FALSE(data.writeAside("bundles/cup.glb", versions[0]));
    QRandomGenerator random(test::seed());
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child never leaves this loop, and so never runs the rest of the test; only the
            // kill ends it. Turn 1 writes the 'b' version over the 'a' written above.
            for (int turn = 1;; ++turn)
                (void)data.writeAside("bundles/cup.glb", versions[turn % 2]);
        }
        ASSERT_GT(writer, 0);
        usleep(random.bounded(1000, 40'000));
        ::kill(writer, SIGKILL);
        // Reaps the child, and makes sure that it has stopped writing before the folder is listed.
        waitpid(writer, nullptr, 0);

        // The new file is named for an instant before its rename, and a kill then leaves it beside the
        // bundle, under a name of its own that nothing reads.
        QStringList files = QDir(data.path("bundles")).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& file) {
            return QRegularExpression(R"(^cup\.glb\.\w{6}$)").match(file).hasMatch();
        });
        ASSERT_EQ(files, QStringList{"cup.glb"});
        const QByteArray kept = data.read("bundles/cup.glb").value();
        EXPECT_TRUE(kept == versions[0] || kept == versions[1]) << "kept " << kept.size() << " bytes";
    }
}

TEST_F(BundleCache, KeepsNoFailureAndReplacesADamagedFile)
{
    status = "404 Not Found";
    EXPECT_FALSE(loads(1));
    status = "200 OK";
    // A 200 reply whose body is no bundle, as a network's sign-in page gives. It must not be
    // cached under the version.
    const QByteArray sound = std::exchange(body, "<html>Sign in to this network</html>");
    EXPECT_FALSE(loads(1));
    EXPECT_FALSE(service<Bundles>().isCached(url, 1));

    body = sound;
    EXPECT_TRUE(loads(1));
    ASSERT_TRUE(
        QFile::resize(QDirIterator(folder.path(), QDir::Files, QDirIterator::Subdirectories).next(), 50));
    EXPECT_TRUE(loads(1));
    // The 404, the sign-in page, the sound bundle and the download after the damage make four.
    EXPECT_EQ(requests, 4);
}

} // namespace
} // namespace velk::bundle
