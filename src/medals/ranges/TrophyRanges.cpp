/*
 * Lists the trophies of a trial by range, and passes edits of a row on to the trials manager.
 * show() sets the trial, reads its entries and fills m_rows; pictures not yet held are then
 * downloaded one after another and put into the rows. The list is read again when the manager
 * emits trialTrophiesChanged. Actions on a row, except deletion, first go through select(), which
 * makes it the manager's current entry.
 */
#include "medals/ranges/TrophyRanges.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "medals/catalogue/Preview.h"
#include "platform/device/Preferences.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

VelkTrialsManager& trials()
{
    return VelkTrialsManager::Instance();
}

bool hasTrophy(const TrialTrophyPtr& entry)
{
    return !entry->trophy.id.isEmpty();
}

struct ListPicture {
    QImage image;
    bool complete = true; ///< False when the sticker is missing from it.
};

/// A picture with a sticker comes from the bundle, which knows where the sticker goes.
Promise<ListPicture> downloadListPicture(const Trophy& trophy)
{
    const Promise<ListPicture> result;
    if (!trophy.image_id.isEmpty() && trophy.sticker_id.isEmpty()) {
        downloadPng(trophy.image_id).then(nullptr, [result](const QImage& png) { result.resolve({png}); });
        return result;
    }
    downloadPicture(trophy.file.image_url, trophy.file.version, assetName(trophy.file.image_url))
        .then(nullptr, [result, trophy](const PicturePtr& medal) {
            // A missing medal still resolves, with a null image, so the loop awaiting it goes on
            // to the next trophy.
            if (!medal || trophy.sticker_id.isEmpty())
                return result.resolve({medal ? medal->image : QImage()});
            downloadSticker(trophy.sticker).then(nullptr, [result, medal](const QImage& disc) {
                result.resolve({medalPicture(medal->image, medal, disc), !disc.isNull()});
            });
        });
    return result;
}

} // namespace

TrophyRanges::TrophyRanges(Screen* screen) : m_screen(screen)
{
    connect(&m_read, &ListRead::changed, this, &TrophyRanges::changed);
    // No id is passed to the manager, so the row must already be its current entry, as
    // ShowChooseRank() makes it.
    connect(&m_chooser, &RangeChooser::confirmed, this, [this](int lower, int upper) {
        saving.show();
        trials().UpdateTrialTrophy(lower, upper, m_screen->sceneName()).always(this, [this] {
            saving.hide();
        });
    });
}

void TrophyRanges::show(const VelkTrialsData& trial, bool editable)
{
    m_trial = trial;
    m_editable = editable;
    scrollViewObject.setModel(&m_rows);
    _DisplayTrialTrophies();
    // show() may run again on the same object; without UniqueConnection each run would add another
    // read per signal.
    connect(&trials(), &VelkTrialsManager::trialTrophiesChanged, this, &TrophyRanges::_DisplayTrialTrophies,
            Qt::UniqueConnection);
    // Taking the cause also clears it, so a failure is shown once.
    if (const QString cause = std::exchange(trials().lastSaveFailure, {}); !cause.isEmpty())
        showFailure(notSaved, cause);
    else
        notSaved.hide();
    // Comes after m_trial is set, because select() looks the entry up in that trial.
    if (const QString id = std::exchange(trials().TrialTrophyIdToShow, {}); !id.isEmpty())
        ShowChooseRank(id);
}

void TrophyRanges::_DisplayTrialTrophies()
{
    trials()
        .GetTrialTrophies(m_trial.id)
        .then(
            this, [this](const TrialTrophies& entries) { showEntries(entries); },
            [this](const Failure& error) {
                m_rows.reset({});
                m_read.fail(error, [this] { _DisplayTrialTrophies(); },
                            {.origin = this, .operation = "_DisplayTrialTrophies", .popup = &m_notRead});
            });
}

void TrophyRanges::showReadFailure(ListRead::Again again)
{
    m_rows.reset({});
    m_read.fail(std::move(again));
}

void TrophyRanges::showEntries(const TrialTrophies& entries)
{
    // In a launched trial the only entry with a trophy cannot be deleted: with trophies in two
    // rows either can go, but once one is gone the other must stay.
    const bool keepsLastTrophy =
        !m_trial.launched_trial.id.isEmpty() && std::ranges::count_if(entries, hasTrophy) == 1;
    QList<Row> rows;
    for (const TrialTrophyPtr& entry : entries) {
        const bool kept =
            entry->id == VelkTrialsManager::placeholderId || (keepsLastTrophy && hasTrophy(entry));
        rows << Row{.id = entry->id,
                    .lower = entry->lower_bound,
                    .upper = entry->upper_bound,
                    .trophyName = entry->trophy.catalog_name,
                    .picture = entry->trophy.ListSprite,
                    .hasTrophy = hasTrophy(entry),
                    .deletable = m_editable && !kept,
                    .trophyId = entry->trophy.id};
    }
    m_rows.reset(rows);
    m_read.succeed();
    Q_EMIT changed();
    // Started after the reset, as it looks up the new rows by trophy id.
    _LoadTrophiesBundle(Owner{m_pictureLoad.renew()}, entries);
}

// Takes the entries by value because a coroutine can outlive the call that started it, and a
// reference could dangle after co_await.
Routine TrophyRanges::_LoadTrophiesBundle(Owner, TrialTrophies entries)
{
    for (const TrialTrophyPtr& entry : entries) {
        // Two ranges with the same trophy need one download: once complete, the first fills
        // ListSprite for both, and the second is skipped.
        if (!hasTrophy(entry) || !entry->trophy.ListSprite.isNull())
            continue;
        const QString trophyId = entry->trophy.id;
        const auto download = downloadListPicture(entry->trophy);
        co_await download;
        const ListPicture& picture = download.value();
        // A picture lacking its sticker goes into the rows but not into ListSprite, so a later
        // pass downloads it again.
        for (const TrialTrophyPtr& alike : entries) {
            if (alike->trophy.id == trophyId && picture.complete)
                alike->trophy.ListSprite = picture.image;
        }
        m_rows.update([&](const Row& row) { return row.trophyId == trophyId; },
                      [&](Row& row) { row.picture = picture.image; });
    }
}

// Makes the entry the manager's current one and returns it; the result may be null, so callers
// test it.
TrialTrophyPtr TrophyRanges::select(const QString& trialTrophyId) const
{
    trials().SetCurrentTrialTrophy(m_trial.id, trialTrophyId);
    return trials().CurrentTrialTrophy;
}

void TrophyRanges::OnTrophyClick(const QString& trialTrophyId)
{
    if (!m_editable)
        return;
    if (!select(trialTrophyId))
        return showFailure(notSaved, QString());
    // The scene is loaded by name alone, so what the catalogue needs is left in the manager and
    // the preferences beforehand.
    trials().CatalogueCalledFromMenu = false;
    trials().CatalogueActionOnClickTrophy = 2;
    trials().OnlyShowFreeTrophies = m_trial.private_event;
    auto& preferences = service<Preferences>();
    preferences.setText(VelkParameters::PREVIOUS_CATALOGUE_SCENE, m_screen->sceneName());
    preferences.setText(VelkParameters::PREVIOUS_CATALOGUE_ADDITIVE_SCENE, "");
    preferences.setText(VelkParameters::PREVIOUS_SCENE, m_screen->sceneName());
    scenes().load(VelkParameters::TRIAL_CATALOG);
}

void TrophyRanges::ShowChooseRank(const QString& trialTrophyId)
{
    if (const TrialTrophyPtr entry = select(trialTrophyId))
        m_chooser.open(entry->lower_bound, entry->upper_bound);
}

void TrophyRanges::DeleteTrialTrophy(const QString& trialTrophyId)
{
    trials()
        .DeleteTrialTrophy(m_trial.id, trialTrophyId)
        .then(
            this,
            [this](bool deleted) {
                // A deletion can fail in two ways, with a false reply or with a Failure, and both
                // show notSaved.
                if (!deleted)
                    showFailure(notSaved, QString());
            },
            [this](const Failure& error) { showFailure(notSaved, error); });
}

void TrophyRanges::ClickPreview(const QString& trialTrophyId)
{
    if (const TrialTrophyPtr entry = select(trialTrophyId))
        openPreview(entry->trophy, m_screen->sceneName(), &m_trial.trial_type);
}

} // namespace velk
