#pragma once

#include "backend/categories/CategoryRecords.h"
#include "trophy/state/Velkcup.h"

#include <QDateTime>

#include <functional>

namespace velk {

struct VelkUserResultsData;
class VelkEvent;
using VelkEventPtr = std::shared_ptr<VelkEvent>;

/// One result of the user at a trial, with the trophies earned there.
class VelkEvent {
public:
    static constexpr const char* welcomeResultId = "BIENVENUE1sqlk3hf-sdufhlsk-3fuhi6sduh23fgi9dsuh";
    enum TrophyState { WithoutTrophy = 0, WithTrophy = 1, NotReadYet = 2 };

    /// Reads the trial, sponsor, categories and trophy, and counts the trophy among those to load.
    /// `VelkUser::addEvent` does all that a result of the collection needs.
    static VelkEventPtr FromDataEventReader(const VelkUserResultsData& userResult, int cpt);
    /// The same without counting, for a result that is shown outside the collection.
    static VelkEventPtr readUncounted(const VelkUserResultsData& userResult, int cpt = 0);
    /// `readUncounted` for a thread beside the main one: it logs nothing, and `logReading` does it after.
    static VelkEventPtr readAside(const Velkcup::Reading& reading, const VelkUserResultsData& userResult,
                                  int cpt);
    void logReading() const;
    /// Copies the person and the place.
    void FromDataEventResultReader(const VelkUserResultsData& userResult);
    static VelkEventPtr welcomeEventVersion10(int cpt);

    bool isWelcome() const { return userResultId == welcomeResultId; }
    bool isInCategory(const QString& categoryId) const;
    QStringList categoryIds() const;
    /// None for an event without trophy.
    VelkcupPtr firstTrophy() const { return TrophyList.value(0); }
    /// The trophy of that `Id`, else the first.
    VelkcupPtr trophy(int trophyId) const;
    /// Writes the texts that the app made up for this result again, in the language now in force.
    void reword()
    {
        if (wording)
            wording(*this);
    }

    int number = -1; ///< Unique in the collection, and not a position in it.
    QString userResultId = "";
    QString trialId;
    QDateTime date; ///< As written, held as UTC; invalid when unreadable.
    QString eventName;
    QString ville;
    QString pays;
    QString epreuve;
    QString sous_epreuve;

    QString sponsorName = "";
    QString sponsorUrl = "";
    QString sponsorFileName = "";
    QString sponsorId = "";
    int sponsorPosition = 2;
    QSizeF sponsorSize{0, 0};
    QString sponsorSiteURL = "";
    int sponsorVersion = 0;

    QString categorie;
    QList<VelkUserCategoryInfo> categories;
    QString userBackgroundUrl;
    QString userBackgroundFileName;
    int userBackgroundVersion = 0;

    QString gender = "";
    QString lastname = "";
    QString firstname = "";
    QString birthdate = "";
    QString message = "";
    QString teammateGender = "";
    QString teammateFirstname = "";
    QString teammateLastname = "";
    QString info1 = "";
    QString info2 = "";
    QString bibNumber = "";
    QString teamNumber = "";
    QString teamName = "";
    bool exAequo = false;
    bool certified = false;
    QString resultAssignementMode;
    bool discovered = false;
    bool hidden = false;
    bool isResultEditable = true;
    bool is_public = true;
    QString awarded_by_user_id = "";
    QString resultTxt = "";
    QString originalResultTxt = "";
    int resultNumber = -1;
    int originalNumber = -1;

    bool blackBackgroundIcons = false;
    bool userEvent = false;
    QList<VelkcupPtr> TrophyList;
    int eventWithTrophy = NotReadYet;
    bool InSelectedCategory = false;
    /// Writes the texts that the app made up for this result, such as the welcome entry's names or an
    /// example's placeholders; none for a result of the back end, whose texts stay as they came.
    std::function<void(VelkEvent&)> wording;
};

/// A date of the back end, in the zone that it states or else as UTC, so that it reads as written.
QDateTime readServerDate(const QString& text);

} // namespace velk
