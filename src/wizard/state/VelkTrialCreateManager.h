#pragma once

#include "backend/creation/CreationBodies.h"
#include "backend/creation/CreationReplies.h"
#include "backend/trophies/TrophyRecords.h"
#include "frame/core/SingletonClass.h"
#include "platform/async/Routine.h"

namespace velk {

/// An event or a trial being edited. A reply goes to the object that was sent, wherever it stands by then.
struct EditedTrial : VelkTrialsData {
    explicit EditedTrial(VelkTrialsData data) : VelkTrialsData(std::move(data)) {}

private:
    friend class VelkTrialCreateManager;
    int m_savesSent = 0;
    std::optional<Promise<bool>> m_creation; ///< While it is under way.
};
using TrialPtr = std::shared_ptr<EditedTrial>;

/// The price of something on sale, before tax, and its promotion.
struct ItemPrice {
    float priceHT = 0;
    float promoPct = 0;
    float promoHT = 0;
};

/// What the wizard and the screens around it share while an organiser creates or edits an event.
///
/// An event with at most one trial is edited as one record. From two on, its trials are in `ChildsTrial`.
/// Saves answer with a promise that always resolves: with true once the back end has stored the record, and
/// with false, the records unchanged, after any refusal or failure. They never open "NoConnexion".
class VelkTrialCreateManager : public SingletonClass<VelkTrialCreateManager> {
public:
    static constexpr int theEvent = -1;

    // Starting a flow
    void SetCurrentTrial(const VelkTrialsData& _currentTrial);
    void clearCurrentTrial();
    void setupNewPrivateTrial();
    void GetChildsTrials();
    /// The last read of the event's trials; one that failed leaves them unknown, not absent.
    Promise<VelkTrialsResponse> childrenRead = Promise<VelkTrialsResponse>::resolved({});
    /// Looks for the organiser's events of one kind. With some, it sets what "TrialList_NEW" then shows.
    Promise<bool> findOwnEvents(bool privateEvents);

    /// Trial `childNum`, or the event for a number outside `ChildsTrial`.
    TrialPtr record(int childNum) const { return ChildsTrial.value(childNum, currentTrial); }
    /// What the trial-level forms edit.
    TrialPtr editedTrial() const { return record(currentChildTrialNum); }

    // Saving (VelkTrialCreateSaves.cpp)
    /// Creates a record that has no id, and updates any other.
    Promise<bool> save(const TrialPtr& trial);
    Promise<bool> CreateTrial(int childNum) { return save(record(childNum)); }
    Promise<bool> UpdateTrial(int childNum) { return save(record(childNum)); }
    /// Applies `change` to every trial and to the event, and saves them in that order. Only the event
    /// reports.
    Promise<bool> saveEventAndTrials(const std::function<void(VelkTrialsData&)>& change);
    /// Creates the type that `trial` holds unless it has an id, attaches it, and saves the trial.
    Promise<bool> createTrialType(const TrialPtr& trial);
    /// These attach the sponsor to the edited trial, or to the event and all its trials, and save.
    Promise<bool> createSponsor(const QString& name, const QString& url);
    Promise<bool> updateSponsor(const QString& name, const QString& url, const QString& sponsorId);
    /// Replaces the teams of a stored trial.
    Promise<bool> storeTeams(const TrialPtr& trial, QList<VelkTeam> teams);
    Promise<bool> createOrUpdateUserTrial(const VelkUserTrialCreateBody& userTrial, const QString& trialId);

    // The event's trials (VelkTrialCreateChildren.cpp). One that could not be created stays, without id.
    VelkTrialsData getNewChildTrial(int numToDuplicate) const;
    Promise<bool> CreateNewChildTrial() { return DuplicateChildTrial(theEvent); }
    Promise<bool> DuplicateChildTrial(int numChildToDuplicate);
    /// Brings the event up to `count` trials, creating only those that are missing.
    Promise<bool> createMissingTrials(int count);
    /// Renumbers the others; a last one is folded into the event.
    Promise<bool> deleteChildTrial(const TrialPtr& trial);
    void CopyUniqueChildInCurrentTrial();

    /// Writes the preferences that describe the current trial to the other screens.
    static void setPlayersPrefs(const VelkTrialsData& trial);

    // The back stack
    void NavigateForward(const QString& fromScene, const QString& toScene);
    /// Does nothing when the stack is empty.
    void NavigateBackward();
    void ResetPreviousScenes() { PreviousScenes.clear(); }

    // Prices
    /// The price of the item with this short designation, or none.
    ItemPrice* priceOf(const QString& designation);

    TrialPtr currentTrial; ///< The event; a blank one until a flow starts.
    QList<TrialPtr> ChildsTrial;
    std::optional<VelkUserTrial> currentUserTrial; ///< The co-organiser on show; none for a new one.
    int currentChildTrialNum = theEvent;
    int nbTrials = 1;
    bool creation = false; ///< The flow began with a new event.
    bool recorded = false; ///< Something was created in this flow.
    QStringList PreviousScenes;
    /// What the Retry button of "TrialCreateSaveError" does.
    std::function<void()> redirRetry;
    QString saveFailure; ///< The `failureCause` of the last save that failed; empty when none was sent.

    // Which flow the shared screens belong to
    bool DisplayOwnTrials = false;
    bool DisplayPrivateEvents = false;
    bool FromDisplayOwnEvents = false;
    bool FromCreatePrivateTrial = false;
    bool FromCreatePublicTrial = false;
    QList<VelkTrialsData> UserOwnTrials;
    bool invitationReshow = false;
    int RecapErrorsCount = 0;
    int RecapWarningsCount = 0;

    // The medal being designed
    QImage templateTrophySprite;
    QImage currentStickerSprite;
    QImage currentFondSprite;
    QImage currentFondTexture;
    std::shared_ptr<const bundle::Picture> templateTrophy;
    std::optional<Trophy> trophy;
    std::optional<Sticker> sticker;
    QString templateTrophyId;
    QString templateStickerId;
    QString CreatingTrophyName;
    bool CreatingTrophyChanged = false;

    // The quote
    int nbreParticipants = 1;
    ItemPrice creationPrice;
    ItemPrice customPrice;
    ItemPrice standardPrice;
    ItemPrice serenitePrice;
    ItemPrice gravurePrice;
    ItemPrice supplPrice;

protected:
    void VelkAwake() override { clearCurrentTrial(); }

private:
    Promise<bool> create(const TrialPtr& trial);
    Promise<bool> update(const TrialPtr& trial);
    Promise<bool> attachSponsor(const Promise<VelkSponsorResponse>& request);
    Routine createInOrder(Owner, QList<TrialPtr> trials, Promise<bool> done);
    Routine deleteThenTidy(Owner, TrialPtr trial, Promise<bool> done);
    Promise<bool> remove(const TrialPtr& trial);

    Scope m_childrenLoad;
};

/// Short for `VelkTrialCreateManager::Instance()`.
inline VelkTrialCreateManager& wizard()
{
    return VelkTrialCreateManager::Instance();
}

} // namespace velk
