/*
 * Checks what the app does from launch to its first screen, and how its overlay reports failed
 * calls. Options and stored files have to be set before launch(), which starts the app on them.
 * The checks of typefaces and picture plugins read the state of the whole process, so they also
 * see what was loaded earlier in it.
 */
#include "journeys/support/Journey.h"

#include "backend/call/VelkConnectionException.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Preferences.h"
#include "platform/http/Message.h"
#include "platform/world/Typefaces.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>

namespace velk::test {
namespace {

using StartUp = Journey;

/// The families of the typefaces that the app has registered, in the order registered.
QStringList embeddedFamilies()
{
    // Ids count up from 0 and are not reused.
    QStringList families;
    // Qt gives an empty list for an id that is not registered, so unused ids up to 63 add nothing;
    // a typeface numbered 64 or above would be missed.
    for (int id = 0; id < 64; ++id)
        families += QFontDatabase::applicationFontFamilies(id);
    return families;
}

TEST_F(StartUp, OffersTheWaysInWithoutAToken)
{
    launch();
    expectText("ConnexionButton", "Se connecter par e\u2011mail");
    picture("start");
    EXPECT_TRUE(VelkParameters::instance()->ShowEventCodePopup);
    VelkLocalizationManager::Instance().SetLanguage("en-US");
    expectText("ConnexionButton", "Sign in with e\u2011mail");

    service<DataFolder>().write(VelkParameters::RefreshTokenFileName, "");
    launch();
    expectShown("SinscrireButton");
    EXPECT_FALSE(shown("loadingCircle"));
    EXPECT_TRUE(server.requests().isEmpty());
}

// They are held while the first frame is drawn, and written once then.
TEST_F(StartUp, WritesItsPreferencesOnceItShows)
{
    launch();
    expectShown("SinscrireButton");
    // A missing or unreadable file ends as an empty object, whose undefined values fail the
    // comparisons below.
    const QJsonObject stored =
        QJsonDocument::fromJson(service<DataFolder>().read(Preferences::fileName).value_or("")).object();
    EXPECT_EQ(stored["LanchUserInfoSequence"], "false");
    EXPECT_EQ(stored["CollectionMode"], "TrophyList");
}

// A typeface registered once texts are shown empties the font cache under the render thread's feet.
TEST_F(StartUp, RegistersEveryTypefaceBeforeItsFirstTextAndNoneLater)
{
    launch();
    expectShown("SinscrireButton");
    // Taken once the first texts show, so that a typeface registered later, by opening another
    // scene, makes the two lists differ.
    const QStringList atStart = embeddedFamilies();
    for (const QString& family :
         {QStringLiteral("Material Icons"), QStringLiteral("Inter"), QString(serifFamily)})
        EXPECT_TRUE(atStart.contains(family)) << family.toStdString();
    open("Documents");
    expectScenes({"Documents"});
    EXPECT_EQ(embeddedFamilies(), atStart);
}

/// The picture and icon plugins that the process has loaded, by file name.
QStringList picturePluginsLoaded()
{
    // Linux lists here the regions of memory mapped into the process, with the file behind each.
    // If the list cannot be opened the result is empty, which the icon test does not accept.
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList loaded;
    // A library is mapped in several regions, hence the check for duplicates. A line without a
    // path has no '/' and so matches neither folder.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const QString name = QFileInfo(path).fileName();
        const bool forPictures = path.contains("/imageformats/") || path.contains("/iconengines/");
        if (forPictures && !loaded.contains(name))
            loaded << name;
    }
    return loaded;
}

TEST_F(StartUp, ShowsItsIconWithTheOnePicturePluginThatItNeeds)
{
    launch();
    expectShown("SinscrireButton");
    ASSERT_TRUE(eventually([&] { return !window().icon().isNull(); }));
    EXPECT_EQ(picturePluginsLoaded(), QStringList{"libqsvg.so"});
}

TEST_F(StartUp, SurvivesADataFolderThatCannotBeWritten)
{
    // A device is not a folder, so nothing can be created beneath it, whatever rights the user
    // has.
    options.dataFolder = "/dev/null/velkcup";
    launch();
    expectShown("SinscrireButton");
}

// The overlay says in plain words what the latest failure means; its technical message stays in the log.
TEST_F(StartUp, TheOverlayRepeatsTheLatestFailureAndStaysWhenItFailsAgain)
{
    struct Attempt {
        QStringView error;
        const char* says;
        const char* picture;
    };
    const Attempt attempts[] = {
        {http::NoConnectionError, "NoConnectionNoServer", "no-connection"},
        {http::UnknownHostError, "NoConnectionNoAddress", "no-connection-no-address"},
        {http::UnknownError, "NoConnectionNoAnswer", "no-connection-no-answer"},
    };
    options.firstScene = "Gallery";
    launch();
    wait("Gallery");
    const QObject origin;
    qsizetype tries = 0;
    // Passes itself on as its own retry. Runs 0, 1 and 2 each report a failure; run 3 finds no
    // attempt left and returns without a report, after which the overlay is gone. It captures
    // itself and the locals by reference, so they have to outlive its last run.
    const std::function<void()> operation = [&] {
        if (const qsizetype attempt = tries++; attempt < std::ssize(attempts))
            reportFailure(VelkConnectionException(attempts[attempt].error.toString(), 0), &origin, "Send",
                          operation);
    };
    // Still pending when the next failure is reported. Its retry fails the test if the overlay
    // runs it in place of the latest one.
    reportFailure(VelkConnectionException("Earlier", 0), &origin, "Earlier", [] { FAIL(); });
    operation();

    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.says);
        expectScenes({"Gallery", "NoConnexion"});
        expectTranslation("ErrorMessage", attempt.says);
        picture(attempt.picture);
        EXPECT_TRUE(wasLogged(attempt.error.toString() + " ; server response status is : 0"));
        tap("ButtonRetry");
    }
    expectScenes({"Gallery"});
    // Three failing runs and the one that succeeds make four.
    EXPECT_EQ(tries, std::ssize(attempts) + 1);
}

} // namespace
} // namespace velk::test
