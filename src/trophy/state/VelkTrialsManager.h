#pragma once

#include "backend/trials/TrialRecords.h"
#include "backend/trophies/TrophyRecords.h"
#include "frame/core/SingletonClass.h"
#include "platform/async/Promise.h"

#include <QHash>
#include <QSet>

namespace velk {

using TrialTrophyPtr = std::shared_ptr<VelkTrialTrophy>;
using TrialTrophies = QList<TrialTrophyPtr>;

/// What the trials manager needs of the catalogue screen, "VelkUITrialCatalogueManager".
class CatalogueLoadingBlock {
public:
    virtual void hideBlocLoading() = 0;

protected:
    ~CatalogueLoadingBlock() = default;
};

/// Holds the trial being worked on and the trophies that trials give by range of places. For an event with
/// children, an operation on its trophies acts on those of the child on display.
class VelkTrialsManager : public SingletonClass<VelkTrialsManager> {
    Q_OBJECT

public:
    /// The id and the bounds of the last entry of every list, which stands for the row that adds a trophy.
    static constexpr const char* placeholderId = "new";
    static constexpr float placeholderBound = 0.5f;

    void SetCurrentTrial(const VelkTrialsData& trial);

    /// By range, the placeholder last. Blocks unless cached, and is settled when it returns: it fails when
    /// the trophies, or the trials of the event, could not be read.
    Promise<TrialTrophies> GetTrialTrophies(const QString& trialId);
    /// From the cache of that very trial.
    TrialTrophyPtr GetTrialTrophy(const QString& trialId, const QString& trialTrophyId) const;
    void SetTrialTrophies(const QString& trialId, const TrialTrophies& trophies);
    void SetTrialTrophies(const QString& trialId, const QList<VelkTrialTrophy>& records);
    void SetCurrentTrialTrophy(const QString& trialId, const QString& trophyId);
    TrialTrophies _PresetTrialTrophyList();

    // These change the entry at once, and put it back when the back end fails or refuses, then fail with
    // what it answered. False: there was no such entry to change.
    Promise<bool> DeleteTrialTrophy(const QString& trialId, const QString& trialTrophyId);
    /// Gives `CurrentTrialTrophy` a trophy of the catalogue, then opens `sceneName`.
    Promise<bool> UpdateTrialTrophy(const QString& trophyId, const QString& sceneName);
    Promise<bool> UpdateTrialTrophy(int lowerBound, int upperBound, const QString& sceneName);
    /// Saves `CurrentTrialTrophy` once it has both a trophy and a range.
    Promise<bool> _UpdateCurrentTrialTrophy(bool loadScene, const QString& sceneName);

    /// The trials of an event, labelled. Blocks unless cached, and is settled when it returns.
    Promise<QList<VelkTrialsData>> childrenOf(const QString& parentTrialId);
    /// These block unless the children are cached. None when no child has the order `ChildrenOrder`.
    std::optional<VelkTrialsData> _GetChildToDisplay(const QString& parentTrialId);
    QString _GetChildToDisplayId(const QString& parentTrialId);
    /// To be called when a trial of that event has been created, updated or deleted.
    void forgetChildren(const QString& parentTrialId) { ChildrenTrialsByParentId.remove(parentTrialId); }

    void hideCatalogueLoadingCircle();
    int _GetNextId() { return _NextId++; }

    QHash<QString, TrialTrophies> TrialTrophiesByTrialId;
    QHash<QString, QList<VelkTrialsData>> ChildrenTrialsByParentId;
    std::optional<VelkTrialsData> CurrentTrial;
    TrialTrophyPtr CurrentTrialTrophy;
    QString TrialTrophyIdToShow; ///< The entry whose range the medal screens ask for as they open.
    /// The `failureCause` of the last change that was not saved, for the medal screens to tell as they open.
    QString lastSaveFailure;
    int ChildrenOrder = 1;
    QString ChildNameToDisplay;
    QString ChildDateToDisplay;
    bool CatalogueCalledFromMenu = false;
    bool OnlyShowFreeTrophies = false;
    int CatalogueActionOnClickTrophy = 2; ///< 1 or 3: a tap previews; 2: it chooses.

Q_SIGNALS:
    /// An entry was deleted, saved or put back.
    void trialTrophiesChanged();

private:
    QString trialOnDisplay(const QString& trialId);
    std::optional<VelkTrialsData> childInOrder(const QList<VelkTrialsData>& children);
    Promise<TrialTrophies> readTrialTrophies(const QString& trialId);
    Promise<bool> save(const VelkTrialTrophy& before, bool loadScene, const QString& sceneName);
    Promise<bool> send(const TrialTrophyPtr& entry, const VelkTrialTrophy& before);

    int _NextId = 5;
    QSet<QString> m_unreadTrials;
};

} // namespace velk
