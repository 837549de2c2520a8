/*
 * Reads the trophies that a trial gives by range of places, keeps them in a cache by trial, and
 * carries edits to the back end. Lists hold shared pointers, so the cache, the lists handed out
 * and `CurrentTrialTrophy` can all refer to the same entry, and a change made through one is seen
 * through the others. Edits work on that entry first and are sent afterwards, with a copy of the
 * old state kept for a failure. A screen therefore reads the list, picks an entry with
 * `SetCurrentTrialTrophy`, and only then calls an update. Where a trial has children, its id is
 * first turned into that of the child selected by `ChildrenOrder`.
 */
#include "trophy/state/VelkTrialsManager.h"

#include "backend/trials/VelkTrialHelper.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"

namespace velk {
namespace {

// `send` puts this in the request in place of an id that was made up on the device.
constexpr const char* idOfNoRecord = "00000000-0000-0000-0000-000000000000";

// Tells ids made here from those of stored records by length alone: "new", the presets "0" to "4"
// and the numbers of `_GetNextId` up to 9999 fit in four characters.
bool isLocal(const VelkTrialTrophy& entry)
{
    return entry.id.size() <= 4;
}

int childCount()
{
    return service<Preferences>().integer(VelkParameters::TrialChildsCount);
}

TrialTrophyPtr emptyEntry(const QString& id, const QString& trialId, float lowerBound, float upperBound)
{
    return std::make_shared<VelkTrialTrophy>(
        VelkTrialTrophy{.id = id, .trial_id = trialId, .lower_bound = lowerBound, .upper_bound = upperBound});
}

TrialTrophies entriesOf(const QList<VelkTrialTrophy>& records)
{
    TrialTrophies entries;
    for (const VelkTrialTrophy& record : records)
        entries << std::make_shared<VelkTrialTrophy>(record);
    return entries;
}

// Works on its own copy of the list, but the pointers in it still lead to the shared entries. The
// result ends with the placeholder, which is added if the list has none.
TrialTrophies arranged(TrialTrophies entries, const QString& trialId)
{
    using Manager = VelkTrialsManager;
    std::ranges::stable_sort(entries, {}, &VelkTrialTrophy::lower_bound);
    const auto placeholder =
        std::ranges::find(entries, QString(Manager::placeholderId), &VelkTrialTrophy::id);
    // With a bound of 0.5 the placeholder sorts between places: lower bounds 0, 1 and 2 give 0,
    // new, 1, 2. The rotation moves it to the end and leaves the others in order: 0, 1, 2, new.
    if (placeholder != entries.end())
        std::rotate(placeholder, placeholder + 1, entries.end());
    else
        entries << emptyEntry(Manager::placeholderId, trialId, Manager::placeholderBound,
                              Manager::placeholderBound);
    return entries;
}

void logFailure(const Failure& failure)
{
    log::error("VelkTrialsManager | FAILURE, error message : " + failure.message());
}

} // namespace

void VelkTrialsManager::SetCurrentTrial(const VelkTrialsData& trial)
{
    CurrentTrial = trial;
    // Children are counted from 1, and a position reached in the previous trial means nothing in
    // this one.
    ChildrenOrder = 1;
}

// Only a successful, non-empty answer is cached, so after a failure or an empty list the next call
// asks the back end again.
Promise<QList<VelkTrialsData>> VelkTrialsManager::childrenOf(const QString& parentTrialId)
{
    using Children = Promise<QList<VelkTrialsData>>;
    if (ChildrenTrialsByParentId.contains(parentTrialId))
        return Children::resolved(ChildrenTrialsByParentId.value(parentTrialId));
    const auto reply =
        accepted(VelkTrialsAPIClient::Instance().GetChildrenTrials(accessToken(), {}, parentTrialId));
    if (!reply.succeeded()) {
        logFailure(reply.failure());
        return Children::rejected(reply.failure());
    }
    QList<VelkTrialsData> children = reply.value().data;
    // Labels are worked out from the whole list and matched by index, so there must be one for
    // each child, in the same order.
    const QStringList labels = VelkUIHelp::GetSubtrialsNamesToDisplay(children);
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i].subname = labels[i];
    if (!children.isEmpty())
        ChildrenTrialsByParentId.insert(parentTrialId, children);
    return Children::resolved(children);
}

std::optional<VelkTrialsData> VelkTrialsManager::childInOrder(const QList<VelkTrialsData>& children)
{
    // Brings a position past the end back to the first child: with three children, 4 becomes 1.
    // The corrected value stays in `ChildrenOrder` for later calls.
    if (ChildrenOrder == 0 || ChildrenOrder > childCount())
        ChildrenOrder = 1;
    const auto child = std::ranges::find(children, ChildrenOrder, &VelkTrialsData::order);
    // `ChildNameToDisplay` and `ChildDateToDisplay` change only when a child is found.
    if (child == children.end())
        return {};
    ChildNameToDisplay = child->subname;
    ChildDateToDisplay = child->date;
    return *child;
}

std::optional<VelkTrialsData> VelkTrialsManager::_GetChildToDisplay(const QString& parentTrialId)
{
    const auto children = childrenOf(parentTrialId);
    // A failed read is treated as an event with no children, so the caller gets no child and no
    // error. `GetTrialTrophies` calls `childrenOf` itself because it has to report that failure.
    return childInOrder(children.succeeded() ? children.value() : QList<VelkTrialsData>());
}

QString VelkTrialsManager::_GetChildToDisplayId(const QString& parentTrialId)
{
    const auto child = _GetChildToDisplay(parentTrialId);
    return child ? child->id : QString();
}

// Gives the id under which the cache keeps the trophies. It is empty when children are expected
// but none can be selected, and the call may block while they are read.
QString VelkTrialsManager::trialOnDisplay(const QString& trialId)
{
    return childCount() > 0 ? _GetChildToDisplayId(trialId) : trialId;
}

Promise<TrialTrophies> VelkTrialsManager::readTrialTrophies(const QString& trialId)
{
    using Entries = Promise<TrialTrophies>;
    // Cached lists are arranged again at each read, since an edit may have changed a bound, and
    // since `save` turns the placeholder into an ordinary entry and a new one must then be added.
    if (TrialTrophiesByTrialId.contains(trialId))
        return Entries::resolved(arranged(TrialTrophiesByTrialId.value(trialId), trialId));
    // Without a trial on display there is nothing to read, and nothing to keep but the row that adds one.
    if (trialId.isEmpty()) {
        m_unreadTrials.insert(trialId);
        return Entries::resolved(arranged({}, trialId));
    }
    const auto reply = accepted(VelkTrialsAPIClient::Instance().GetTrialTrophies(accessToken(), trialId),
                                [](const VelkTrialTrophiesResponse& answer) { return answer.hasData; });
    if (!reply.succeeded()) {
        logFailure(reply.failure());
        // Remembered so that `SetCurrentTrialTrophy` clears the selection for this trial instead
        // of keeping the previous one.
        m_unreadTrials.insert(trialId);
        return Entries::rejected(reply.failure());
    }
    // A trial that has no trophies yet starts from the five presets, which exist only on the
    // device until they are saved.
    const TrialTrophies read =
        reply.value().data.isEmpty() ? _PresetTrialTrophyList() : entriesOf(reply.value().data);
    return Entries::resolved(arranged(read, trialId));
}

Promise<TrialTrophies> VelkTrialsManager::GetTrialTrophies(const QString& trialId)
{
    QString id = trialId;
    if (childCount() > 0) {
        const auto children = childrenOf(trialId);
        if (!children.succeeded())
            return Promise<TrialTrophies>::rejected(children.failure());
        const auto child = childInOrder(children.value());
        id = child ? child->id : QString();
    }
    const auto entries = readTrialTrophies(id);
    // The list made for an empty id is returned but not cached.
    if (entries.succeeded() && !id.isEmpty())
        SetTrialTrophies(id, entries.value());
    return entries;
}

TrialTrophies VelkTrialsManager::_PresetTrialTrophyList()
{
    const QString id = trialOnDisplay(service<Preferences>().text(VelkParameters::TrialId));
    // These ids are local, and `_NextId` starts at 5 so that the numbers given to new entries
    // don't collide with them.
    return {emptyEntry("0", id, 0, 0), emptyEntry("1", id, 1, 1), emptyEntry("2", id, 2, 2),
            emptyEntry("3", id, 3, 3), emptyEntry("4", id, 4, 0)};
}

TrialTrophyPtr VelkTrialsManager::GetTrialTrophy(const QString& trialId, const QString& trialTrophyId) const
{
    // An unknown trial gives an empty list and so a null result, without adding a key to the
    // cache.
    const TrialTrophies entries = TrialTrophiesByTrialId.value(trialId);
    const auto entry = std::ranges::find(entries, trialTrophyId, &VelkTrialTrophy::id);
    return entry == entries.end() ? nullptr : *entry;
}

void VelkTrialsManager::SetTrialTrophies(const QString& trialId, const TrialTrophies& trophies)
{
    TrialTrophiesByTrialId.insert(trialId, trophies);
}

// Makes new entries from the records, so pointers taken from an earlier list no longer lead to
// what is cached.
void VelkTrialsManager::SetTrialTrophies(const QString& trialId, const QList<VelkTrialTrophy>& records)
{
    SetTrialTrophies(trialId, entriesOf(records));
}

void VelkTrialsManager::SetCurrentTrialTrophy(const QString& trialId, const QString& trophyId)
{
    // The add row of a list that could not be read must not lead to editing another trial's entry.
    const QString id = trialOnDisplay(trialId);
    // If the trial is neither cached nor marked unread, the selection stays as it was. Otherwise
    // an id that isn't found sets it to null.
    if (TrialTrophiesByTrialId.contains(id) || m_unreadTrials.contains(id))
        CurrentTrialTrophy = GetTrialTrophy(id, trophyId);
}

Promise<bool> VelkTrialsManager::DeleteTrialTrophy(const QString& trialId, const QString& trialTrophyId)
{
    const QString id = trialOnDisplay(trialId);
    const TrialTrophyPtr entry = GetTrialTrophy(id, trialTrophyId);
    if (!entry)
        return Promise<bool>::resolved(false);
    // The entry leaves the list before the back end answers. `entry` keeps it alive so that
    // `putBack` can restore it.
    TrialTrophiesByTrialId[id].removeOne(entry);
    Q_EMIT trialTrophiesChanged();
    if (isLocal(*entry))
        return Promise<bool>::resolved(true);

    const Promise<bool> deleted;
    const auto putBack = [=, this](const Failure& failure) {
        logFailure(failure);
        // The list may have been replaced while the request was running, so the entry is added
        // only if its id is absent. `arranged` then returns it to its place by lower bound.
        if (!GetTrialTrophy(id, entry->id))
            SetTrialTrophies(id, arranged(TrialTrophiesByTrialId.value(id) << entry, id));
        Q_EMIT trialTrophiesChanged();
        deleted.reject(failure);
    };
    accepted(VelkTrialsAPIClient::Instance().DeleteTrialTrophy(accessToken(), entry->id))
        .then(
            this, [deleted](const VelkEmptyResponse&) { deleted.resolve(true); }, putBack);
    return deleted;
}

Promise<bool> VelkTrialsManager::UpdateTrialTrophy(const QString& trophyId, const QString& sceneName)
{
    const auto& catalogue = VelkUser::Instance().CatalogTrophies;
    const auto chosen = std::ranges::find(catalogue, trophyId, &Trophy::id);
    if (chosen == catalogue.end() || !CurrentTrialTrophy) {
        // A choice that is missing from a loaded catalogue drops the selection, while an empty
        // catalogue leaves the entry selected.
        if (!catalogue.isEmpty())
            CurrentTrialTrophy.reset();
        hideCatalogueLoadingCircle();
        return Promise<bool>::resolved(false);
    }
    // The copy must be taken before the entry is changed, as it is what `send` restores on
    // failure.
    const VelkTrialTrophy before = *CurrentTrialTrophy;
    CurrentTrialTrophy->trophy = **chosen;
    CurrentTrialTrophy->trophy_id = trophyId;
    return save(before, true, sceneName);
}

Promise<bool> VelkTrialsManager::UpdateTrialTrophy(int lowerBound, int upperBound, const QString& sceneName)
{
    if (!CurrentTrialTrophy)
        return Promise<bool>::resolved(false);
    const VelkTrialTrophy before = *CurrentTrialTrophy;
    // A whole number never equals the placeholder's 0.5, so from here on `save` sees the entry as
    // having a range.
    CurrentTrialTrophy->lower_bound = float(lowerBound);
    CurrentTrialTrophy->upper_bound = float(upperBound);
    return save(before, true, sceneName);
}

Promise<bool> VelkTrialsManager::_UpdateCurrentTrialTrophy(bool loadScene, const QString& sceneName)
{
    // The explicit copy matters: `save` may change the entry's id, and a reference to the live
    // entry would lose the state to go back to.
    return CurrentTrialTrophy ? save(VelkTrialTrophy(*CurrentTrialTrophy), loadScene, sceneName)
                              : Promise<bool>::resolved(false);
}

// Needs a current entry, which its callers check. An entry that still lacks a trophy or a range is
// kept on the device only, and the promise resolves to true.
Promise<bool> VelkTrialsManager::save(const VelkTrialTrophy& before, bool loadScene, const QString& sceneName)
{
    const TrialTrophyPtr entry = CurrentTrialTrophy;
    // The placeholder becomes a real entry here, with "5" as the first id given. If sending fails,
    // the earlier copy turns it back into "new".
    if (entry->id == placeholderId)
        entry->id = QString::number(_GetNextId());
    const bool hasRange = entry->lower_bound != placeholderBound;
    if (!hasRange)
        TrialTrophyIdToShow = entry->id;

    // The answer may arrive after the session has ended, and then no scene is loaded and no screen
    // is touched.
    const QPointer session = VelkUser::Instance().session();
    const auto saved =
        hasRange && !entry->trophy_id.isEmpty() ? send(entry, before) : Promise<bool>::resolved(true);
    saved.always(this, [=, this] {
        if (session)
            loadScene ? scenes().load(sceneName) : hideCatalogueLoadingCircle();
    });
    return saved;
}

Promise<bool> VelkTrialsManager::send(const TrialTrophyPtr& entry, const VelkTrialTrophy& before)
{
    const VelkTrialTrophyBody body{.id = isLocal(*entry) ? idOfNoRecord : entry->id,
                                   .trial_id = entry->trial_id,
                                   .trophy_id = entry->trophy_id,
                                   .lower_bound = entry->lower_bound,
                                   .upper_bound = entry->upper_bound,
                                   .rank_text = entry->rank_text};
    const Promise<bool> saved;
    // The cause is stored before the signal so that listeners can read it, and the promise settles
    // last.
    const auto finish = [=, this](const std::optional<Failure>& failure) {
        lastSaveFailure = failure ? failureCause(*failure) : QString();
        Q_EMIT trialTrophiesChanged();
        failure ? saved.reject(*failure) : saved.resolve(true);
    };
    accepted(VelkTrialsAPIClient::Instance().UpdateTrialTrophy(accessToken(), body))
        .then(
            this,
            [=](const auto& reply) {
                // Overwrites the contents and not the pointer, so holders of the entry get the
                // stored id. An answer without an id leaves the entry as it was sent.
                if (const VelkTrialTrophy& stored = reply.data; !stored.id.isEmpty()) {
                    log::info("VelkTrialsManager | SUCCESS, data : " + stored.id);
                    *entry = stored;
                }
                finish(std::nullopt);
            },
            [=](const Failure& error) {
                logFailure(error);
                *entry = before;
                // Runs after the old values are back, so listeners to the signal read the restored
                // entry.
                finish(error);
            });
    return saved;
}

void VelkTrialsManager::hideCatalogueLoadingCircle()
{
    // The block is looked up at each call because the catalogue may not be on screen, in which
    // case nothing happens.
    if (auto* catalogue = scenes().find<CatalogueLoadingBlock>(VelkParameters::TRIAL_CATALOG_MANAGER))
        catalogue->hideBlocLoading();
}

} // namespace velk
