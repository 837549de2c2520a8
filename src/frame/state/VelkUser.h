#pragma once

#include "backend/trials/TrialRecords.h"
#include "frame/core/SingletonClass.h"
#include "trophy/state/TrophyPictures.h"
#include "trophy/state/VelkEvent.h"

#include <QSet>

class QQuickItem;

namespace velk {

/// What the user state needs of the 3-D viewer, "VelkUITrophyManager".
class ResultViewer {
public:
    /// The organiser changed the place or the result of the event on show: write and engrave them again.
    virtual void showChangedResult(const VelkEvent& event) = 0;

protected:
    ~ResultViewer() = default;
};

/// What the app knows about the signed-in user: profile, collection, categories, and what screens pass on.
class VelkUser : public SingletonClass<VelkUser> {
    Q_OBJECT

public:
    /// Gets the failure, or none on success.
    using UpdateOutcome = std::function<void(const std::optional<Failure>&)>;

    /// The owner of routines and continuations that must not outlive this sign-in. Ask for it each time.
    QObject* session() const { return m_session.get(); }
    /// The access token; none when refreshing it has just signed the user out.
    std::optional<QString> sessionToken();
    /// The confirmed address, or else the one that awaits confirmation.
    QString contactEmail() const { return email.isEmpty() ? emailNotConfirmed : email; }
    /// Signs out. It loads no scene.
    void resetUser();
    /// Sends the names, telephone and address, and returns true at once. `outcome` runs after each attempt
    /// while `owner` lives: after a lost connection, a retry sends the fields as they are by then.
    bool UpdateUser(QObject* owner = nullptr, UpdateOutcome outcome = {});
    using ProfileFields = QList<std::pair<QString VelkUser::*, QString>>;
    /// Shows the new values at once and sends them; a refusal puts the old ones back before `outcome` runs
    /// (while `owner` lives). After a lost connection the retry offered sends the new values, so it waits.
    void saveProfile(const ProfileFields& changes, QObject* owner, UpdateOutcome outcome);

    // Signing in (VelkUserSignIn.cpp)
    void GetUserInfoSequence(const QString& sceneToOpen);
    void GetUserInfo(const QString& sceneToOpen);
    void SetUserDataToVelkUser();
    void GetUserResults(const QString& sceneToOpen);
    void LoadImagesTrophy(const QString& sceneToOpen);

    // The collection (VelkUserCollection.cpp)
    /// Appends a result under an unused number and counts its trophy; it neither sorts nor loads pictures.
    VelkEventPtr addEvent(const VelkUserResultsData& result);
    /// Takes a deleted result out of the list, the picture queues and the counters.
    void removeEvent(const QString& userResultId);
    /// Newest first.
    void sortEvents();
    VelkEventPtr eventWithNumber(int number) const;
    VelkEventPtr eventOfResult(const QString& userResultId) const;
    /// The results have been read, and every picture of both kinds is in.
    bool isCollectionComplete() const;
    void deleteEventList();
    void DesactiveAll3DTrophys();
    void destroy3DObjects();
    void OnLowMemory();
    TrophyPictures& pictures() { return m_pictures; }
    int setImageSpriteIfAlreadyLoaded(Velkcup& trophy, bool test);
    int setCarrouselSpriteIfAlreadyLoaded(Velkcup& trophy, bool test);
    /// The one-download flag is free; `DownloadTurn` takes it.
    static bool prevDownloadFinished();
    static std::unique_ptr<world::Node> InstantiateObject(const world::Node& model);

    // Categories (VelkUserCategories.cpp)
    void GetUserCategories(bool eagerly);
    bool IsEventInCategory(int eventIndex, const VelkUserCategoryInfo& category) const;
    /// No filter is chosen, or the event is in the category `selectedCatId`.
    bool passesFilter(const VelkEvent& event) const;
    void RemoveEventsFromDeletedCategory(const QString& deletedCategoryId);

    // New and changed results (VelkUserNews.cpp)
    void CheckForNewTrophy();
    void LoadImagesLatestTrophy();
    void CheckUpadteUserResults();
    void CheckForTrialsWithoutResults();
    static bool _GetStopDemand(const QString& trialId);

    // Scenes
    static bool isScene_CurrentlyLoaded(const QString& name);
    static void openUnlessLoaded(const QString& sceneName);
    void showMenu();
    static void showIdentificationScene();
    static void showNewTrophyScene();

    QPointer<QQuickItem> canvasMenu;

    // Profile
    quint64 id = 0;
    QString userId;
    QString pseudo = "";
    QString passwordInscription = "";
    QString genre = "";
    QString nom = "";
    QString prenom = "";
    QString email = "";
    QString emailNotConfirmed = "";
    QString phoneNumber = "";
    QString phoneNumberInscription = "";
    QString preinscriptionOrganizerName = "";
    quint32 preinscriptionOrganizerFileVersion = 0;
    QDateTime inscriptionDate;
    QString adressNumber = "";
    QString adressStreet = "";
    QString adressCity = "";
    QString adressCP = "";
    QString adressCountry = "";
    bool showWelcomeMedal = true;
    bool proUser = false;
    bool authorUser = false;
    QImage spriteOrganizer;
    QImage spriteProfil;
    bool spriteOrganizerLoaded = false;
    bool spriteProfilLoaded = false;
    bool Userloaded = false;
    std::optional<VelkUserData> Information;

    // Collection
    QList<VelkEventPtr> EventList;
    VelkEventPtr LatestTrophy;
    int eventNumtoDisplay = 0;
    int trophyIdToDisplay = 0;
    int sceneTrophyOrigine = 0; ///< What opened the viewer: 1 the list, 2 the carrousel.
    int nbImageTrophyLoaded = 0;
    int nbImageTrophyCarrouselLoaded = 0;
    int nb3DTrophyLoaded = 0;
    int nbBackGroundLoaded = 0;
    int nbTrophyToBeLoaded = 0;
    bool GetUserResultsDone = false;
    bool CheckingForNewTrophy = false;
    std::optional<VelkTrialsData> trialToRecoverTrophy;

    // Categories
    QString selectedCatId = "";
    QString selectedCatTxt = ""; ///< The chosen category's name.
    QString catalogueCatId;      ///< The catalogue's own filter, held for it while its preview is open.
    QList<VelkCatalogCategoryInfo> CatalogCategories;
    QList<VelkUserCategoryInfo> CatalogCategoriesForFilter;
    QList<VelkUserCategoryInfo> UserCategories;
    bool CatalogCategoriesLoaded = false;
    bool UserCategoriesLoaded = false;
    std::optional<VelkUserCategoryInfo> CurrentCategory;
    int SecretScore = 0;
    QStringList SecretList;

    // Catalogue, filled by the medal screens
    QList<std::shared_ptr<Trophy>> CatalogTrophies;
    QList<std::shared_ptr<Trophy>> CatalogTemplateTrophies;
    QList<Sticker> CatalogStickers;

    // Passed between screens
    QString PreviousPage;
    bool ErrorOccured = false;
    bool IsMenuActive = false;
    bool AreFiltersActive = false;
    bool IsClickElsewhereEnabled = false;
    bool OfferingTrophy = false;
    bool LoggedIn = false;

Q_SIGNALS:
    /// The back end answered the request for the profile or the results with an error or a refusal.
    void signInFailed();
    void signedOut();
    /// The profile or its photo came in.
    void profileChanged();
    /// Events were added, removed or sorted, or the back end changed their places or categories.
    void eventsChanged();
    void pictureLoaded(int eventNumber, velk::PictureKind kind);
    /// A list of categories was replaced. Their pictures follow: see CategoryPictures.
    void categoriesChanged();
    void userCategoriesFailed();

protected:
    void VelkAwake() override;

private:
    void forgetProfile();
    void loadProfilePhoto(const QString& sceneToOpen);
    /// Reads the results that are not in the collection yet, nor on their way, beside the main thread.
    Promise<QList<VelkEventPtr>> readResults(const QList<VelkUserResultsData>& results);
    /// Adds what `readResults` read and the list lacks, counts its trophies, adds the welcome entry and
    /// sorts.
    void takeEvents(const QList<VelkEventPtr>& events);
    /// Runs `action` at once, or else once the results being read have been added.
    void afterResultsComing(std::function<void()> action);
    void takeChangedResults(const QList<VelkUserResultsData>& results);
    /// Makes the newest result the one to award, adding it unless the collection has it.
    void award(const VelkUserResultsData& result);
    void _GetCatalogCategories(bool eagerly);
    int unusedEventNumber();
    void forEachTrophy(const std::function<void(Velkcup&)>& action) const;
    /// A failure continuation that reports to the error handler; `repeat` never runs after sign-out.
    std::function<void(const Failure&)> reporting(const QString& operation, std::function<void()> repeat);

    TrophyPictures m_pictures{*this};
    int m_nextEventNumber = 0;
    /// Results being read beside the main thread.
    QSet<QString> m_resultsComing;
    Scope m_session;
};

} // namespace velk
