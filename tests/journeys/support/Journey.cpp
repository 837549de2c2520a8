/*
 * Runs the app for a test against its own server and checks what it shows, sends and logs. The
 * constructor fills the launch options and takes over Qt's message handler; the test then launches
 * the app and calls the expect methods, several of which wait for a state before they judge it.
 * TearDown quits and searches the messages for secrets. The handler and the gathered messages
 * belong to the whole process, so only one journey at a time may live in it.
 */
#include "journeys/support/Journey.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "platform/device/DataFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>

namespace velk::test {

extern const bool needsDisplay = true;

namespace {

QtMessageHandler printMessage = nullptr;
/// Everything said while a journey runs, to be searched for secrets once it ends. Qt may speak from any
/// thread.
QStringList logged;
QMutex loggedLock;

// Gathers a message, then fails the test or prints it. A message of the app fails the test when it
// starts with "Missing "; one from elsewhere does unless it is debug, info or about the machine.
// The app's other messages are printed under VELK_VERBOSE only.
void checkMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const bool verbose = qEnvironmentVariableIsSet("VELK_VERBOSE");
    const bool fromApp = qstrcmp(context.category, "velkcup") == 0;
    const bool fromMachine =
        message.startsWith("QStandardPaths") || message.contains("dbus", Qt::CaseInsensitive);
    // Qt 6.4 says this when a list's model is reset while nothing moves: its own scrolling stops unstarted.
    if (message == "QUnifiedTimer::stopAnimationDriver: driver is not running")
        return;
    {
        // Locked for the append alone: a message that arises while the failure is reported below
        // would come back here and wait on the same lock.
        const QMutexLocker lock(&loggedLock);
        logged << message;
    }
    if (fromApp ? message.startsWith("Missing ") : type != QtDebugMsg && type != QtInfoMsg && !fromMachine)
        ADD_FAILURE() << "Warning: " << message.toStdString();
    else if (verbose || !fromApp)
        printMessage(type, context, message);
}

/// Any of them as a word of its own: a short code may well be part of a longer number or of an id.
QRegularExpression anyOf(const QStringList& secrets)
{
    QStringList escaped;
    for (const QString& secret : secrets)
        escaped << QRegularExpression::escape(secret);
    // A secret 12 is found in "code=12&" but not in "312" or "a-12". The secrets are escaped above
    // so that their signs stand for themselves.
    return QRegularExpression(QString("(?<![A-Za-z0-9-])(?:%1)(?![A-Za-z0-9-])").arg(escaped.join('|')));
}

} // namespace

Journey::Journey(const QString& seed) : server(seed)
{
    logged.clear();
    printMessage = qInstallMessageHandler(checkMessage);
    QLoggingCategory::setFilterRules("velkcup.info=true");

    options.apiUrl = server.apiUrl();
    options.dataFolder = folder.path();
    options.locale = qEnvironmentVariable("VELK_LOCALE", "fr-FR");
    // Journeys run side by side under software rendering, where a step can be slow without being wrong.
    options.patience = 20'000;
    // "800x600" gives 800 by 600. Without exactly two parts, as when the variable is unset, the
    // size stays as it was.
    if (const QStringList sides = qEnvironmentVariable("VELK_SIZE").split('x'); sides.size() == 2)
        options.size = {sides[0].toInt(), sides[1].toInt()};
}

Journey::~Journey()
{
    qInstallMessageHandler(printMessage);
}

void Journey::TearDown()
{
    // The screenshot needs the app running, and the search comes after quitting so that it covers
    // what is said on the way out.
    if (HasFailure() && running())
        keepScreenshot();
    quit();
    expectNoSecretLogged();
}

void Journey::expectNoSecretLogged()
{
    // A journey may have stopped the server, which is asked for its secrets next.
    server.start();
    const QRegularExpression secret =
        anyOf(server.secrets() << demo::password << demo::demonstrationCode << VelkParameters::ClientSecret);
    const QMutexLocker lock(&loggedLock);
    // A copy, as replace() masks the secret in place before the line goes into the failure.
    for (QString line : std::as_const(logged)) {
        if (line.contains(secret))
            ADD_FAILURE() << "A secret is in the log: " << line.replace(secret, "<secret>").toStdString();
    }
    logged.clear();
}

bool Journey::wasLogged(const QString& text)
{
    const QMutexLocker lock(&loggedLock);
    return std::ranges::any_of(logged, [&text](const QString& line) { return line.contains(text); });
}

void Journey::keepScreenshot(const QString& detail)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString("%1.%2").arg(test->test_suite_name(), test->name());
    if (!detail.isEmpty())
        name += '.' + detail;
    const QDir failures(QCoreApplication::applicationDirPath() + "/failures");
    // "Sizes/Grid.Fits/0" becomes "Sizes-Grid.Fits-0.png"; a slash would otherwise name a folder.
    const QString file = failures.filePath(name.replace(QRegularExpression("[/ {}]+"), "-") + ".png");
    if (failures.mkpath(".") && screenshot().save(file))
        std::cout << "Screenshot: " << file.toStdString() << std::endl;
}

void Journey::launchSignedIn(const QString& email)
{
    quit();
    // Written between quitting and launching, so that the next start finds the token and no form
    // has to be filled in.
    DataFolder(folder.path())
        .writeValue(VelkParameters::RefreshTokenFileName, server.signIn(email)["refresh_token"].toString());
    launch();
}

void Journey::expectText(const QString& name, const QString& expected)
{
    expectEventually(name, testing::Eq(expected.toStdString()));
}

void Journey::expectTextContains(const QString& name, const QString& part)
{
    expectEventually(name, testing::HasSubstr(part.toStdString()));
}

void Journey::expectTranslation(const QString& name, const QString& key)
{
    // Looked up by key, so unlike expectText this check also runs under VELK_LOCALE.
    const QString expected = translate(key);
    waitUntil(QString("%1 to read \"%2\"").arg(name, expected), [&] { return text(name) == expected; });
}

void Journey::expectCause(const QString& name, const QString& cause)
{
    EXPECT_EQ(item(name)->property("cause").toString(), cause) << "The cause said by " << name.toStdString();
}

void Journey::expectProperty(const QString& name, const char* property, const QString& expected)
{
    // Expected texts are French, as above.
    if (qEnvironmentVariableIsSet("VELK_LOCALE"))
        return;
    EXPECT_EQ(item(name)->property(property).toString(), expected)
        << "The " << property << " of " << name.toStdString();
}

void Journey::expectEventually(const QString& name, const testing::Matcher<std::string>& matcher)
{
    // Expected texts are French: pictures in another language must get past them.
    if (qEnvironmentVariableIsSet("VELK_LOCALE"))
        return idle();
    const QDeadlineTimer deadline(options.patience);
    // Running out of time ends the wait too, so that the check below can report the text found.
    waitUntil(name, [&] { return matcher.Matches(text(name).toStdString()) || deadline.hasExpired(); });
    EXPECT_THAT(text(name).toStdString(), matcher) << "The text of " << name.toStdString();
}

void Journey::expectHidden(const QString& name)
{
    waitUntil(name + " to go", [&] { return !shown(name); });
}

void Journey::expectScenes(const QStringList& expected)
{
    waitUntil("the scenes " + expected.join(' '), [&] { return openScenes() == expected; });
}

// Returns the latest match, which may have come in before the call. `count` must be at least 1, as
// last() needs a list that is not empty.
Standin::Request Journey::expectRequest(const QString& method, const QString& path, int count)
{
    QList<Standin::Request> requests;
    waitUntil(QString("%1 x %2 %3").arg(count).arg(method, path),
              [&] { return (requests = server.requests(method, path)).size() >= count; });
    return requests.last();
}

void Journey::expectFailures(const Failure& failure)
{
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(QString("%1 %2").arg(failure.popup, mode).toStdString());
        const bool lost = cause == QString("lost");
        server.fault(failure.method, failure.path, mode, lost ? Standin::always : 1);
        failure.act();
        // With `lost` set, the first lost cause ends the whole run, and causes listed after it are
        // not tried. The faults are cleared before the retry, or it would be dropped as well.
        if (lost && failure.lost) {
            failure.lost();
            server.clearFaults();
            tap("ButtonRetry");
            return;
        }
        expectCause(failure.popup, cause);
        if (failure.checks)
            failure.checks();
        picture(failure.picture + mode);
        if (lost)
            server.clearFaults();
        if (failure.close)
            failure.close();
    }
}

void Journey::picture(const QString& name)
{
    // Nothing is grabbed unless VELK_SHOTS names a folder that exists or can be made.
    if (const QString shots = qEnvironmentVariable("VELK_SHOTS"); !shots.isEmpty() && QDir().mkpath(shots))
        shot(QDir(shots).filePath(name + ".png"));
}

} // namespace velk::test
