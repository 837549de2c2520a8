#include "standin_support/Standin.h"
#include "support/Seeded.h"
#include "support/Support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <iostream>

namespace velk::test {

extern const bool needsDisplay = true;

namespace {

/// The real app in a process of its own, driven one line at a time.
class App {
public:
    App(const Standin& server, const QString& folder, const QString& locale)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + "/velkcup-drive");
        m_process.setArguments({"--api", server.apiUrl(), "--data", folder, "--locale", locale});
        // Passed on as it comes, and its end kept, to tell why the app failed at exit.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
            const QByteArray said = m_process.readAllStandardError();
            std::cerr << said.toStdString();
            m_saidLast = (m_saidLast + said).right(4096);
        });
        m_process.start();
    }
    ~App()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void send(const QStringList& commands) { m_process.write((commands.join('\n') + '\n').toUtf8()); }

    /// The answer to the next command, or why there is none.
    QString answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60'000))
                return "no answer";
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    void killAfter(int milliseconds)
    {
        m_process.waitForFinished(milliseconds);
        m_process.kill();
        m_process.waitForFinished();
    }

    void quit()
    {
        m_process.closeWriteChannel();
        EXPECT_TRUE(m_process.waitForFinished(60'000));
        // Under the address checks, the leak check's own tracer sometimes falls over at exit: that says
        // nothing of leaks, nor of the app.
        static const QRegularExpression tracerFellOver(
            "Tracer caught signal [0-9]+.*LeakSanitizer has encountered a fatal error",
            QRegularExpression::DotMatchesEverythingOption);
        if (m_process.exitCode() != 0 && tracerFellOver.match(QString::fromUtf8(m_saidLast)).hasMatch()) {
            std::cerr << "the app's leak check could not run at exit\n";
            return;
        }
        EXPECT_EQ(m_process.exitCode(), 0) << "the app's own checks at exit failed";
    }

private:
    QProcess m_process;
    QByteArray m_saidLast;
};

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every bundle that the stand-in serves, by its hash.
QSet<QByteArray> servedBundles()
{
    QSet<QByteArray> hashes;
    QDirIterator files(QCoreApplication::applicationDirPath() + "/assets/server", {"*.glb"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        hashes << hashOf(contentOf(files.next()));
    return hashes;
}

/// The token file is absent or holds one whole token, the preferences read, and each cached bundle is one
/// that the server sends. No other file is left half written.
void expectUsable(const QDir& folder, const QSet<QByteArray>& bundles)
{
    static const QRegularExpression token("^[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}\\n?$");
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = folder.relativeFilePath(path);
        const QByteArray content = contentOf(path);
        if (name == "refresh.txt")
            EXPECT_TRUE(token.match(QString::fromUtf8(content)).hasMatch()) << content.toStdString();
        else if (name == "preferences.json")
            EXPECT_TRUE(QJsonDocument::fromJson(content).isObject()) << content.toStdString();
        else if (name.startsWith("bundles/"))
            EXPECT_TRUE(bundles.contains(hashOf(content))) << name.toStdString();
        else
            EXPECT_FALSE(content.isEmpty()) << name.toStdString();
    }
}

QStringList signIn()
{
    return {"tap ConnexionButton", QString("type REmail ") + demo::participant.email,
            QString("type RPassword ") + demo::password, "tap ButtonNext"};
}

TEST(Kill, AtAnyMomentLeavesTokenPreferencesAndCacheUsable)
{
    Standin server;
    const QTemporaryDir folder;
    const QDir data(folder.path());
    const QSet<QByteArray> bundles = servedBundles();
    QRandomGenerator random(seed());
    const int rounds = countFrom("VELK_KILLS", 6);

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Half the time the cache is gone, so that the list downloads again.
        if (random.bounded(2) == 0)
            QDir(data.filePath("bundles")).removeRecursively();
        const bool signedIn = data.exists("refresh.txt");
        App app(server, data.path(), random.bounded(2) == 0 ? "fr-FR" : "en-US");
        app.send((signedIn ? QStringList() : signIn()) << "wait TrophyList"
                                                       << "idle");
        app.killAfter(int(random.bounded(6000)));
        expectUsable(data, bundles);
    }

    // Whatever the kills left, the app starts: silently when a token is there.
    const bool signedIn = data.exists("refresh.txt");
    server.clearRequests();
    App app(server, data.path(), "fr-FR");
    const QStringList commands = (signedIn ? QStringList() : signIn()) << "wait TrophyList"
                                                                       << "idle";
    app.send(commands);
    for (const QString& command : commands)
        EXPECT_EQ(app.answer(), "ok") << command.toStdString();
    app.quit();
    expectUsable(data, bundles);
    EXPECT_TRUE(data.exists("refresh.txt"));
    if (signedIn) {
        EXPECT_TRUE(server.requests("POST", "/users/login").isEmpty());
    }
}

} // namespace
} // namespace velk::test
