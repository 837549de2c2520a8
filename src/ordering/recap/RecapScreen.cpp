/*
 * Runs a recap from its first display to the taps on its lines. start() lets the subclass's
 * SetupDisplay add sections and queue reads, then readThenCount() makes these reads one after
 * another, and finally the marks are added up. A read that succeeds replaces a placeholder line,
 * found by its name. Pictures load beside this and do not hold up the summary. The totals live in
 * the wizard, and a tap stores the selected trial there before it opens a scene.
 */
#include "ordering/recap/RecapScreen.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/PictureDecoder.h"
#include "platform/device/Preferences.h"
#include "trophy/state/Downloads.h"
#include "trophy/state/TrialHelper.h"
#include "trophy/state/VelkTrialsManager.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

using namespace RecapHelper;

void logFailure(const Failure& error)
{
    log::info("Recap | not read : " + error.message());
}

void previewMedal(const QString& medalId, const QString& recapScene)
{
    const VelkTrialsData& event = *wizard().currentTrial;
    if (!TrialHelper::SetTrophyPreviewPrefs(event.id, medalId, recapScene))
        return;
    const VelkUser& user = VelkUser::Instance();
    VelkcupManager::Instance().SetAssociatedUserResultValues(user.prenom, user.nom, user.genre, 1,
                                                             &event.trial_type);
    scenes().load(SceneNames::TROPHY_PREVIEW);
}

void showCount(const ui::Label& panel, int count, const char* key)
{
    // The lambda keeps the pointer `key`, not a copy of its characters, so callers must pass a
    // string that lives on, such as a literal.
    panel.compose([=] { return translate(key, count); });
    panel.setShown(count > 0);
}

} // namespace

RecapLines::RecapLines(const QList<RecapPanel>& panels, bool privateEvent)
    : RowModel{{"name", &RecapPanel::name},
               {"label", [](const RecapPanel& panel) { return said(panel.label); }},
               {"value", [](const RecapPanel& panel) { return said(panel.text); }},
               {"glyph", &RecapPanel::glyph},
               {"picture", &RecapPanel::picture},
               {"hidden", &RecapPanel::hidden},
               {"error", [](const RecapPanel& panel) { return panel.missing == RecapPanel::Required; }},
               {"warning", [](const RecapPanel& panel) { return panel.missing == RecapPanel::Optional; }},
               {"opens", [privateEvent](const RecapPanel& panel) {
                    // A filled-in address is Free and does not open, while an empty one does. A
                    // name without a scene does not open, even with `alwaysOpens`.
                    return (panel.alwaysOpens || panel.missing != RecapPanel::Free) &&
                           !GetSceneToOpen(panel.name, privateEvent).isEmpty();
                }}}
{
    reset(panels);
}

void RecapLines::replace(const QString& name, const QList<RecapPanel>& panels)
{
    // In A, Medals, B, replacing Medals by two rows gives four lines with B last. A name that is
    // not found makes `place` the row count, so the new lines are appended.
    const qsizetype place = std::ranges::find(all(), name, &RecapPanel::name) - all().begin();
    reset(all().first(place) + panels + all().mid(place + 1));
}

void RecapLines::showPicture(const QString& name, const QImage& picture)
{
    update([&](const RecapPanel& panel) { return panel.name == name; },
           [&](RecapPanel& panel) {
               panel.picture = picture;
               panel.hidden = false;
           });
}

RecapScreen::RecapScreen(const QString& name, bool privateEvent)
    : Screen(name),
      m_private(privateEvent), m_sections{{"name", &Section::name},
                                          {"title", [](const Section& section) { return section.title(); }},
                                          {"lines", [](const Section& section) -> QObject* {
                                               return section.lines.get();
                                           }}}
{
}

void RecapScreen::start()
{
    const VelkTrialsData event = *wizard().currentTrial;
    // The count adds to these totals, so each start of the recap has to begin from zero.
    wizard().RecapErrorsCount = wizard().RecapWarningsCount = 0;
    service<Preferences>().setText(PreferenceKeys::TrialId, event.id);
    service<Preferences>().setInteger(PreferenceKeys::TrialChildsCount, event.children_trials_count);
    SetupDisplay(event);
    // SetupDisplay has to come first, as it fills the list of reads that this call walks through.
    readThenCount();
}

void RecapScreen::retranslate()
{
    m_sections.refresh();
    for (const Section& section : m_sections.all())
        section.lines->refresh();
}

RecapLines* RecapScreen::addSection(const QString& name, Words title, const Panels& panels, int childNum)
{
    const auto lines = std::make_shared<RecapLines>(panels, m_private);
    // The number is taken before the append, so the first section's title starts with "1/ ". The
    // lambda stores it, and a change of language keeps it.
    const int number = m_sections.rowCount() + 1;
    m_sections.append(
        {name, [number, title = std::move(title)] { return QString::number(number) + "/ " + title(); },
         childNum, lines});
    // The section owns the lines; the raw pointer is valid for as long as the section stays in
    // `m_sections`, and the queued reads rely on that.
    return lines.get();
}

void RecapScreen::loadPicture(RecapLines* lines, const QString& panel, const QString& id)
{
    if (id.isEmpty())
        return;
    // This request starts at once and is not queued, so the count does not wait for it. A failure
    // is logged and the line keeps its glyph.
    auto& client = VelkTrialsAPIClient::Instance();
    decodePictureAside(panel == "PanelSponsorPicture" ? client.GetSponsorPicture(accessToken(), id)
                                                      : client.GetTrialPicture(accessToken(), id))
        .then(
            this, [lines, panel](const QImage& picture) { lines->showPicture(panel, picture); }, logFailure);
}

template <class Ask, class Show>
void RecapScreen::queueRead(const QString& trialId, Ask ask, Show show)
{
    if (trialId.isEmpty())
        return;
    // The read is only stored here; readThenCount() makes the call. `done` is resolved after a
    // failure too, because the routine waits for it and would otherwise not reach the count. After
    // a failure the placeholder stays hidden and Free, so it adds no error or warning.
    m_reads << [=, this] {
        const Promise<bool> done;
        accepted(ask(trialId), [](const auto& reply) { return reply.hasData; })
            .then(
                this, [show](const auto& reply) { show(reply.data); }, logFailure)
            .always(this, [done] { done.resolve(true); });
        return done;
    };
}

void RecapScreen::checkSender(RecapLines* lines, const QString& email)
{
    if (email.isEmpty())
        return;
    m_reads << [=, this] {
        const Promise<bool> done;
        // Not `always` with the reply inside: a reply that its own continuation holds outlives an app that
        // ends before it comes.
        const auto show = [=](bool known, const Words& why = {}) {
            // An address that is not confirmed is marked Required whatever the cause. `why` only
            // replaces the text, so that a check that failed is not reported as an unknown
            // address.
            RecapPanel panel = DisplaySenderEmail(email, !known);
            if (why)
                panel.text = why;
            lines->replace("PanelSenderEmail", {panel});
            done.resolve(true);
        };
        // Only the back end's answer tells that the address is no account's.
        accepted(VelkUserApiClient::Instance().GetUserByEmail(accessToken(), email))
            .then(
                this, [show](const auto&) { show(true); },
                [show](const Failure& error) {
                    show(false, error.as<Refusal>()
                                    ? Words()
                                    : byCause(error, "RecapSenderLost", "RecapSenderNotChecked"));
                });
        return done;
    };
}

void RecapScreen::GetInvitesNumber(RecapLines* lines, const QString& trialId)
{
    queueRead(
        trialId,
        [](const QString& id) {
            return VelkTrialCreateAPIClient::Instance().GetPreUsersCount(accessToken(), id);
        },
        [this, lines](int count) {
            // A count of zero comes back as a line marked Optional, so it adds a warning.
            lines->replace("PanelInvitesCount", {DisplayInvitesNumber(count, m_private)});
        });
}

void RecapScreen::GetParticipantsNumber(RecapLines* lines, const QString& panel, const QString& trialId)
{
    queueRead(
        trialId,
        [](const QString& id) {
            return VelkTrialUsersAPIClient::Instance().GetTrialUsers(accessToken(), id);
        },
        [lines, panel](const auto& users) {
            const int count = int(users.size());
            // This line gets no mark, so zero participants are shown but not counted as something
            // missing.
            lines->replace(panel, {{panel, translation("PrivateParticipants"),
                                    [count] { return participantsText(count); }}});
        });
}

void RecapScreen::GetTrialTrophies(RecapLines* lines, const QString& trialId)
{
    queueRead(
        trialId,
        [](const QString& id) { return VelkTrialsAPIClient::Instance().GetTrialTrophies(accessToken(), id); },
        [this, lines, trialId](const QList<VelkTrialTrophy>& medals) { showMedals(lines, trialId, medals); });
}

void RecapScreen::showMedals(RecapLines* lines, const QString& trialId, QList<VelkTrialTrophy> medals)
{
    if (medals.isEmpty())
        return lines->replace(medalsPlace, {DisplayContent("PanelNoTrophy", "", RecapPanel::Required)});
    std::ranges::stable_sort(medals, {}, &VelkTrialTrophy::lower_bound);
    VelkTrialsManager::Instance().SetTrialTrophies(trialId, medals);
    Panels rows;
    for (const VelkTrialTrophy& medal : std::as_const(medals)) {
        // The medal's id serves as the line's name: GetSceneToOpen() recognises it, and
        // showPicture() finds the row by it.
        rows.append({.name = medal.id,
                     .text = [lower = int(medal.lower_bound),
                              upper = int(medal.upper_bound)] { return GetRankText(lower, upper); },
                     .alwaysOpens = true,
                     .glyph = "military_tech",
                     .hidden = true});
    }
    if (!IsThereTrophyForEveryone(medals))
        rows << DisplayContent("PanelIncompleteTrophy", "", RecapPanel::Optional);
    lines->replace(medalsPlace, rows);
    // The rows must be in place before the pictures are asked for, since a picture is shown by
    // looking up its row. These routines are not awaited, so the summary does not wait for them.
    for (const VelkTrialTrophy& medal : std::as_const(medals))
        DisplayTrialTrophy(lines, medal);
}

// `medal` is taken by value, because the routine can outlive the caller's loop, and `trophy`
// refers into this copy after each wait.
Routine RecapScreen::DisplayTrialTrophy(RecapLines* lines, VelkTrialTrophy medal)
{
    const Trophy& trophy = medal.trophy;
    const auto turn = co_await DownloadTurn();
    QImage picture;
    // A medal with an image id and no sticker is loaded directly as a PNG. The others start from
    // the object's picture, which may then be combined with a sticker.
    if (!trophy.image_id.isEmpty() && trophy.sticker_id.isEmpty()) {
        const auto png = downloadPng(trophy.image_id);
        co_await png;
        picture = png.value();
    } else {
        const auto object =
            downloadPicture(trophy.file.image_url, trophy.file.version, assetName(trophy.file.image_url));
        co_await object;
        if (object.value())
            picture = object.value()->image;
        if (object.value() && !trophy.sticker_id.isEmpty() && !stickerPictureId(trophy.sticker).isEmpty()) {
            const auto disc = downloadSticker(trophy.sticker);
            co_await disc;
            // If the sticker cannot be had, the picture is dropped rather than shown without it,
            // and the row stays hidden.
            picture = disc.value().isNull() ? QImage() : medalPicture(picture, object.value(), disc.value());
        }
    }
    if (!picture.isNull())
        lines->showPicture(medal.id, picture);
}

Routine RecapScreen::readThenCount()
{
    // The loop keeps its place in `m_reads` while it waits, so nothing may be queued once it has
    // begun.
    for (const auto& read : std::as_const(m_reads)) {
        const Promise<bool> done = read();
        co_await done;
    }
    CountAndDisplayErrorsAndWarnings();
}

void RecapScreen::CountAndDisplayErrorsAndWarnings()
{
    int& errors = wizard().RecapErrorsCount;
    int& warnings = wizard().RecapWarningsCount;
    for (const Section& section : m_sections.all()) {
        // Placeholders are Free and do not count. Two Required lines in one section and one
        // Optional line in another give 2 errors and 1 warning.
        errors += int(std::ranges::count(section.lines->all(), RecapPanel::Required, &RecapPanel::missing));
        warnings += int(std::ranges::count(section.lines->all(), RecapPanel::Optional, &RecapPanel::missing));
    }
    loadingCircle.hide();
    PanelResume.setShown(errors + warnings > 0);
    showCount(PanelErrors, errors, "RecapMissingRequired");
    showCount(PanelWarnings, warnings, "RecapMissingOptional");
}

void RecapScreen::OnPointerClick(int section, const QString& panel)
{
    const int childNum = m_sections.all().at(section).childNum;
    wizard().currentChildTrialNum = childNum;
    // `theEvent` marks a section about the event itself, so there is no child whose order could be
    // taken over.
    if (childNum != VelkTrialCreateManager::theEvent)
        VelkTrialsManager::Instance().ChildrenOrder = wizard().record(childNum)->order;

    const QString target = GetSceneToOpen(panel, m_private);
    // An empty target opens nothing, though the selected trial has been stored by then.
    if (target == SceneNames::TROPHY_PREVIEW)
        previewMedal(panel, sceneName());
    else if (!target.isEmpty())
        wizard().NavigateForward(sceneName(), target);
}

void RecapScreen::OnClickBackPanel()
{
    wizard().NavigateBackward();
}

} // namespace velk
