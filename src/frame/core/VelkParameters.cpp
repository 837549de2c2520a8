#include "frame/core/VelkParameters.h"

#include "BuildSettings.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemInfo.h"
#include "platform/service/Service.h"

#include <QUrl>

#include <algorithm>

namespace velk {
namespace {

constexpr QLatin1StringView apiPath("/api/v1");

struct Environment {
    const char* name;
    const char* address;
    const char* indicator;
};

constexpr Environment environments[] = {
    {"DEV", settings::devAddress, "* * *"},
    {"TEST", settings::testAddress, "* *"},
    {"BETA", settings::betaAddress, "*"},
    {"PROD", settings::prodAddress, ""},
    {"LOCAL", "http://127.0.0.1:5000", "* * LOCAL * *"},
};

/// The server of this run, which can be asked for before the parameters wake.
struct ServerChoice {
    QString apiUrlOverride;
    QString webUrl = settings::webUrl;
    QString indicator = "* * * * * * * * * *";
};

QString chosenWebUrl()
{
    if (const QString& chosen = service<ServerChoice>().webUrl; !chosen.isEmpty())
        return chosen;
    const QString apiUrl = VelkParameters::API_URL();
    return apiUrl.endsWith(apiPath) ? apiUrl.chopped(apiPath.size()) : apiUrl;
}

struct PlatformNames {
    const char* header;
    const char* bundleSuffix;
};

PlatformNames namesOf(SystemInfo::Platform platform)
{
    switch (platform) {
    case SystemInfo::Platform::Android:
        return {"Android", "-Android"};
    case SystemInfo::Platform::Windows:
        return {"Windows", "-Windows"};
    case SystemInfo::Platform::Mac:
        return {"Mac", "-MacOSX"};
    default:
        return {"iOS", "-Ios"};
    }
}

} // namespace

const QString VelkParameters::API_VERSION = settings::environment;
const QString VelkParameters::ClientId = settings::clientId;
const QString VelkParameters::ClientSecret = settings::clientSecret;
const QString VelkParameters::BundleExtension = settings::bundleExtension;
const QString VelkParameters::PushUnregisterPath = settings::pushUnregisterPath;
const QString VelkParameters::OfferExampleTrophyName = settings::offerExampleTrophy;
const QString VelkParameters::DEMO_TROPHY_FIRSTNAME = settings::demoFirstName;
const QString VelkParameters::DEMO_TROPHY_LASTNAME = settings::demoLastName;
const QString VelkParameters::DeskSenderEmail = settings::deskSender;
const QString VelkParameters::ContactEmail = settings::contactEmail;
const QString VelkParameters::SalesTermsUrl = settings::salesTermsUrl;
const QString VelkParameters::BillingShortcut = settings::billingShortcut;
const QString VelkParameters::BillingAddress = settings::billingAddress;
bool VelkParameters::DeskMenu = settings::deskMenu;

VelkParameters& VelkParameters::Start()
{
    if (VelkParameters* live = instance())
        return *live;
    auto& parameters = provide<VelkParameters>(std::shared_ptr<VelkParameters>(new VelkParameters));

    auto& preferences = service<Preferences>();
    preferences.setText(LanchUserInfoSequence, "false");
    parameters.GetFirstScenePreference();
    preferences.setText(TrophyCollectionMode, parameters.FirstScenePreference);

    const PlatformNames names = namesOf(service<SystemInfo>().platform);
    parameters.Platform = names.header;
    parameters.urlsExt = names.bundleSuffix + BundleExtension;
    parameters.webUrl = chosenWebUrl();
    return parameters;
}

VelkParameters* VelkParameters::instance()
{
    return existingService<VelkParameters>();
}

QString VelkParameters::API_URL(const QString& environment)
{
    const auto found = std::ranges::find_if(
        environments, [&](const Environment& known) { return environment == known.name; });
    if (found == std::end(environments))
        return "";
    auto& server = service<ServerChoice>();
    server.indicator = found->indicator;
    return server.apiUrlOverride.isEmpty() ? QString(found->address) + apiPath : server.apiUrlOverride;
}

QString VelkParameters::ApiVersionIndicator()
{
    return service<ServerChoice>().indicator;
}

void VelkParameters::overrideServer(const QString& apiUrl, const QString& webUrl)
{
    auto& server = service<ServerChoice>();
    server.apiUrlOverride = apiUrl;
    server.webUrl = webUrl;
    if (VelkParameters* live = instance())
        live->webUrl = chosenWebUrl();
}

QString VelkParameters::takeServerOption(const QStringList& arguments, const QString& environment)
{
    const qsizetype at = arguments.indexOf("--api");
    if (at < 0)
        return {};
    if (environment != "LOCAL")
        return "this build talks to its own server alone; --api is for a build for the local back end";
    const QUrl url(arguments.value(at + 1), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        return "--api takes the back end's address, such as http://127.0.0.1:5000/api/v1";
    overrideServer(url.toString(QUrl::StripTrailingSlash));
    return {};
}

void VelkParameters::GetFirstScenePreference()
{
    const QString stored = service<DataFolder>().readValue(FirstScenePreferenceFileName);
    if (stored.isNull())
        log::info("Fichier firstscene n'Existe PAS");
    FirstScenePreference = stored == TrophyCarrouselMode ? TrophyCarrouselMode : TrophyListMode;
}

void VelkParameters::SetFirstScenePreference(const QString& scene)
{
    // Asked each time a collection opens: the disk's sync is kept for a change, and beside the main thread.
    auto& folder = service<DataFolder>();
    if (folder.readValue(FirstScenePreferenceFileName) == scene)
        return;
    folder.writeValueSoon(FirstScenePreferenceFileName, scene).then(nullptr, [scene](bool landed) {
        if (!landed || !instance())
            return;
        instance()->FirstScenePreference = scene;
        service<Preferences>().setText(TrophyCollectionMode, scene);
    });
}

void VelkParameters::SetTutorialPreference(const QString& tutoName, bool showIt)
{
    service<Preferences>().setInteger(tutoName, showIt ? 0 : 1);
}

bool VelkParameters::ShowTutorial(const QString& tutoName)
{
    return service<Preferences>().integer(tutoName) == 0;
}

} // namespace velk
