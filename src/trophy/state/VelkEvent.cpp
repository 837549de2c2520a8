/*
 * Builds the user's events from the back end's result records, and the welcome event from the
 * app's own data. The readers go through readAside(), which fills in the trial, sponsor,
 * background, categories and trophy without logging; readUncounted() adds the logging, and
 * FromDataEventReader() also counts the trophy among the pictures to load. The person and the
 * result's texts are copied separately by FromDataEventResultReader(). Dates pass through
 * readServerDate(), which settles their time zone.
 */
#include "trophy/state/VelkEvent.h"

#include "backend/results/ResultRecords.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "trophy/state/Downloads.h"

#include <QRegularExpression>

namespace velk {
namespace {

/// A logo's URL may carry the packed fields of its file name, which the served file's name lacks.
QString logoUrl(const QString& url)
{
    const qsizetype hash = url.indexOf('#');
    const qsizetype dash = url.lastIndexOf('-');
    if (hash < 0)
        return url;
    // "a/logo#site#1-7" becomes "a/logo-7": the part from the last dash is put back when that dash
    // follows the first "#". A dash before it is already in the left part.
    return url.left(hash) + (dash > hash ? url.mid(dash) : QString());
}

double packedSize(QString field)
{
    const double size = field.replace(',', '.').toDouble();
    return std::isfinite(size) ? size : 0;
}

/// The logo's file name may be "file#link#position#width#height", or the start of that.
void readLogo(VelkEvent& event, const ImageVC& logo)
{
    event.sponsorVersion = logo.version;
    if (!logo.url.isNull())
        event.sponsorUrl = logoUrl(logo.url);
    if (logo.file_name.isNull())
        return;
    // "logo#site#1#2,5#3" gives the file "logo", the link "site", position 1 and size 2.5 by 3.
    // Fields that are absent read as null strings, so the link is then empty and the size 0.
    const QStringList fields = logo.file_name.split('#');
    event.sponsorFileName = fields.first();
    event.sponsorSiteURL = fields.value(1, "");
    bool readable = false;
    // An absent or unreadable position keeps the one that readTrial() took from the sponsor
    // record.
    if (const int position = fields.value(2).toInt(&readable); readable)
        event.sponsorPosition = position;
    event.sponsorSize = {packedSize(fields.value(3)), packedSize(fields.value(4))};
}

void readTrial(VelkEvent& event, const Trial& trial)
{
    event.trialId = trial.id;
    event.date = readServerDate(trial.date);
    event.resultAssignementMode = trial.trial_type.result_assignment_mode;
    event.eventName = trial.event_name;
    event.ville = trial.city;
    event.pays = trial.country;
    event.epreuve = trial.name;
    event.sous_epreuve = trial.subname;
    // Without a sponsor the event keeps its defaults: empty texts and position 2.
    if (trial.sponsor.id.isEmpty())
        return;
    event.sponsorName = trial.sponsor.name;
    event.sponsorId = trial.sponsor.id;
    // Must come before readLogo(), whose packed position takes precedence over this one.
    event.sponsorPosition = trial.sponsor.position;
    readLogo(event, trial.sponsor.image);
}

/// Its background is the result's photo, else the one that the user chose, else its own.
void readTrophy(const Velkcup::Reading& reading, VelkEvent& event, const VelkUserResultsData& result)
{
    if (result.trophy.name.isNull()) {
        event.eventWithTrophy = VelkEvent::WithoutTrophy;
        return;
    }
    // The user's background counts only when the result has no photo of its own. The same choice
    // decides below whose icon colour applies, so that the icons suit the background shown.
    const bool chosen = result.background_image_id.isEmpty() && !event.userBackgroundFileName.isEmpty();
    event.TrophyList << Velkcup::readAside(
        reading, result.trophy, event.number, chosen ? event.userBackgroundFileName : QString(),
        event.userBackgroundUrl, event.userBackgroundVersion, result.background_image_id);
    event.blackBackgroundIcons =
        chosen ? result.black_background_icons : result.trophy.black_background_icons;
    event.eventWithTrophy = VelkEvent::WithTrophy;
}

} // namespace

QDateTime readServerDate(const QString& text)
{
    // Collection records are read beside the main thread too.
    thread_local const QRegularExpression zone(R"(T.*(Z|[+-]\d\d(:?\d\d)?)$)");
    QString iso = text.trimmed().replace(' ', 'T');
    if (!iso.contains('T'))
        iso += "T00:00:00";
    // "2021-03-04" becomes "2021-03-04T00:00:00Z", and "2021-03-04 10:20:00" becomes
    // "2021-03-04T10:20:00Z"; a text that ends in "+02:00" keeps its offset.
    return QDateTime::fromString(iso.contains(zone) ? iso : iso + 'Z', Qt::ISODateWithMs);
}

VelkEventPtr VelkEvent::FromDataEventReader(const VelkUserResultsData& userResult, int cpt)
{
    VelkEventPtr event = readUncounted(userResult, cpt);
    // An event without trophy never brings a picture, so counting it would leave TrophyPictures
    // waiting for a total that cannot be reached.
    if (event->firstTrophy())
        ++VelkUser::Instance().nbTrophyToBeLoaded;
    return event;
}

VelkEventPtr VelkEvent::readUncounted(const VelkUserResultsData& userResult, int cpt)
{
    // Reading and logging are separate steps because readAside() may run beside the main thread,
    // where nothing is logged.
    VelkEventPtr event = readAside(Velkcup::Reading::ofApp(), userResult, cpt);
    event->logReading();
    return event;
}

VelkEventPtr VelkEvent::readAside(const Velkcup::Reading& reading, const VelkUserResultsData& userResult,
                                  int cpt)
{
    auto event = std::make_shared<VelkEvent>();
    event->number = cpt;
    event->userResultId = userResult.id;
    readTrial(*event, userResult.trial);
    if (const ImageVC& background = userResult.user_background; !background.url.isEmpty()) {
        event->userBackgroundUrl = background.url;
        event->userBackgroundFileName = assetName(background.url);
        event->userBackgroundVersion = background.version;
    }
    event->categories = userResult.categories;
    // The first category's name, or that of a default record when the list is empty.
    event->categorie = userResult.categories.value(0).name;
    // Comes after the background has been read, since readTrophy() chooses by
    // `userBackgroundFileName`.
    readTrophy(reading, *event, userResult);
    event->discovered = userResult.discovered;
    event->hidden = userResult.hidden;
    return event;
}

void VelkEvent::logReading() const
{
    if (eventWithTrophy == WithoutTrophy)
        log::warning("VelkEvent FromDataEventReader / no trophy for the result " + userResultId);
    for (const VelkcupPtr& trophy : TrophyList)
        trophy->logReading();
}

// The readers above leave most of these fields at their defaults, such as -1 for `resultNumber`,
// until this is called. Only `discovered` and `hidden` are set by both.
void VelkEvent::FromDataEventResultReader(const VelkUserResultsData& userResult)
{
    resultTxt = userResult.rank_text;
    originalResultTxt = userResult.original_rank_text;
    resultNumber = userResult.rank;
    originalNumber = userResult.original_rank;
    gender = userResult.gender;
    lastname = userResult.last_name;
    firstname = userResult.first_name;
    birthdate = userResult.birthdate;
    message = userResult.message;
    teammateGender = userResult.teammate_gender;
    teammateFirstname = userResult.teammate_first_name;
    teammateLastname = userResult.teammate_last_name;
    info1 = userResult.info1;
    info2 = userResult.info2;
    is_public = userResult.is_public;
    awarded_by_user_id = userResult.awarded_by_user_id;
    bibNumber = userResult.bib_number;
    teamNumber = userResult.team_number;
    teamName = userResult.team_name;
    exAequo = userResult.ex_aequo;
    certified = userResult.certified;
    discovered = userResult.discovered;
    hidden = userResult.hidden;
    isResultEditable = userResult.trial.is_result_editable;
}

VelkEventPtr VelkEvent::welcomeEventVersion10(int cpt)
{
    VelkUser& user = VelkUser::Instance();
    const VelkcupPtr trophy = Velkcup::welcomeTrophyVersion10(cpt);
    auto event = std::make_shared<VelkEvent>();
    event->number = cpt;
    event->userEvent = true;
    // This id is what isWelcome() compares.
    event->userResultId = welcomeResultId;
    event->date = user.inscriptionDate;
    event->userBackgroundUrl = trophy->background_url;
    event->userBackgroundFileName = trophy->DefaultBackGroundFileName;
    // The event comes in as a parameter and is not captured: a captured shared pointer would make
    // the event own itself and never be freed. reword() runs it now, and again whenever the texts
    // must follow a new language.
    event->wording = [](VelkEvent& welcome) {
        welcome.eventName = translate("WelcomeBadgeEvent");
        welcome.epreuve = translate("WelcomeBadgeTrial");
    };
    event->reword();
    event->ville = event->pays = event->categorie = "";
    event->sponsorName = "Velkcup";
    event->sponsorFileName = "bienvenue10";
    event->sponsorUrl = "/bienvenue10" + trophy->urlsExt;
    event->categories = {{.id = "6e0985bf-56e8-4b49-a7c1-35097edaf963"}};
    event->TrophyList = {trophy};
    event->eventWithTrophy = WithTrophy;
    event->resultNumber = 0;
    event->resultTxt = "Member";
    event->gender = user.genre;
    event->lastname = user.nom;
    event->firstname = user.prenom;
    event->discovered = true;
    event->isResultEditable = false;
    // Counted here because this event does not pass through FromDataEventReader().
    ++user.nbTrophyToBeLoaded;
    return event;
}

bool VelkEvent::isInCategory(const QString& categoryId) const
{
    return std::ranges::find(categories, categoryId, &VelkUserCategoryInfo::id) != categories.end();
}

QStringList VelkEvent::categoryIds() const
{
    QStringList ids;
    for (const VelkUserCategoryInfo& category : categories)
        ids << category.id;
    return ids;
}

VelkcupPtr VelkEvent::trophy(int trophyId) const
{
    const auto found = std::ranges::find(TrophyList, trophyId, &Velkcup::Id);
    // An unknown id gives the first trophy, which is null when the list is empty, so callers still
    // have to check.
    return found == TrophyList.end() ? firstTrophy() : *found;
}

} // namespace velk
