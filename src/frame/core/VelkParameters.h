#pragma once

#include "frame/core/ObjectNames.h"
#include "frame/core/PreferenceKeys.h"
#include "frame/core/SceneNames.h"

#include <QString>

namespace velk {

/// The build's settings, the names that screens share, and a few flags of the current run.
class VelkParameters : public SceneNames, public ObjectNames, public PreferenceKeys {
public:
    // Settings of the build (cmake/Settings.cmake)
    static const QString API_VERSION;
    static const QString ClientId;
    static const QString ClientSecret;
    static const QString BundleExtension;
    static const QString PushUnregisterPath;
    static const QString OfferExampleTrophyName;
    static const QString DEMO_TROPHY_FIRSTNAME;
    static const QString DEMO_TROPHY_LASTNAME;
    static const QString DeskSenderEmail;
    static const QString ContactEmail;
    static const QString SalesTermsUrl;
    static const QString BillingShortcut;
    static const QString BillingAddress;
    /// The registration desk's two items in the menu: only the desk operator's build (VELK_DESK_MENU) shows
    /// them, and a test may turn them on in its process.
    static bool DeskMenu;

    static constexpr const char* RefreshTokenFileName = "refresh.txt";
    static constexpr const char* FirstScenePreferenceFileName = "firstscene.txt";
    static constexpr const char* LastEmailFileName = "lastemail.txt";
    static constexpr const char* IdUserFileName = "userid.txt";
    static constexpr const char* BundleCacheFolderName = "bundles";

    static constexpr const char* CatalogType = "Catalog";
    static constexpr const char* CustomType = "Custom";
    static constexpr const char* TrophyListMode = "TrophyList";
    static constexpr const char* TrophyCarrouselMode = "Carrousel";
    static constexpr const char* STYLE = "VC";
    static constexpr const char* PRIVATE_EVENT_MAX_PARTICIPANTS = "PRIVATE_EVENT_MAX_PARTICIPANTS";
    static constexpr const char* CUSTOM_MEDAL = "Médaille Customisée";
    static constexpr const char* DEMO_TROPHY_GENDER = "M.";
    /// The demonstration trophy's time, which follows its place.
    static constexpr const char* DEMO_TROPHY_TIME = "6h 47' 34''";

    static constexpr int CLIENT_VERSION = 205;
    static constexpr bool BUNDLES_GENERATION = false;
    static constexpr bool NewBundleMethod = true;
    static constexpr int SecretGameTrigger = 4;
    static constexpr qint64 TokenExpirationMargin = 30; ///< seconds
    static constexpr float MoveSensibility = 0.25f;
    static constexpr int TROPHIES_PER_PAGE = 100;

    /// Wakes the parameters at start-up. Later calls only give the live object.
    static VelkParameters& Start();
    /// The live object; none before Start.
    static VelkParameters* instance();

    /// The back end's base URL; empty for an unknown environment.
    static QString API_URL(const QString& environment = API_VERSION);
    /// The mark of the environment that API_URL last answered for.
    static QString ApiVersionIndicator();
    /// Points this run at another back end, before or after Start. Without `webUrl`, the web site is that
    /// server's root. For tests and tools: the app itself never calls it.
    static void overrideServer(const QString& apiUrl, const QString& webUrl = {});
    /// Takes "--api URL" from the command line of a build for the local back end, whose stand-in may listen
    /// on any port. A build for any other environment talks to its own server alone and refuses the option.
    /// Gives what is wrong, or nothing.
    static QString takeServerOption(const QStringList& arguments, const QString& environment = API_VERSION);

    void GetFirstScenePreference();
    void SetFirstScenePreference(const QString& scene);
    static void SetTutorialPreference(const QString& tutoName, bool showIt);
    static bool ShowTutorial(const QString& tutoName);

    QString urlsExt;  ///< what ends the names of this platform's bundles
    QString Platform; ///< sent in the "X-Platform" header
    QString webUrl;
    QString FirstScenePreference = TrophyListMode;
    bool FirstSceneLoaded = false;
    bool firstLaunchAfterInscription = false;
    bool ShowEventCodePopup = false; ///< the app started without a stored sign-in
    bool inscription = false;        ///< "Inscription1" was opened to register rather than to sign in
    bool comeFromFacebook = false;

private:
    VelkParameters() = default;
};

} // namespace velk
