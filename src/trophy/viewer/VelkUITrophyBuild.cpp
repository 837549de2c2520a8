/*
 * Builds what the viewer shows for one event: caption, background and engraved trophy, then the
 * backgrounds of its neighbours. `open` sets `m_event` and starts `SetBackGround` and `Create`,
 * which run side by side; `Create` ends by starting `preloadBackgrounds`. Each of the three lowers
 * a flag, and `navigate` refuses to move until all are up again, so the event on show is not
 * released in the middle of its build.
 */
#include "trophy/viewer/VelkUITrophy.h"

#include "frame/core/HexColour.h"
#include "platform/device/Log.h"
#include "trophy/stage/Decoration.h"
#include "trophy/stage/Engraving.h"
#include "trophy/viewer/PlaceTexts.h"

namespace velk {
namespace {

StickerLook stickerOf(const Velkcup& trophy)
{
    // Eight digits are needed and the rest is cut off. A shorter or unreadable colour is logged
    // and left unset, while the sticker keeps its textures.
    constexpr int digits = 8;
    const QString& hex = trophy.sticker.color;
    const std::optional<QColor> color = hex.size() < digits ? std::nullopt : parseHexColour(hex.left(digits));
    if (!color)
        log::warning("Impossible de définir le stickerColor sur le trophée: " + trophy.Name);
    return {trophy.StickerTexture, trophy.StickerNormalTexture, trophy.StickerMetalicTexture, color};
}

VelkcupPtr trophyToDisplay(const VelkEvent& event)
{
    return event.trophy(VelkUser::Instance().trophyIdToDisplay);
}

} // namespace

Routine VelkUITrophy::openFirstEvent()
{
    const VelkUser& user = VelkUser::Instance();
    const auto collectionRead = [&] { return !user.EventList.isEmpty(); };
    setLoading(true);
    co_await until(collectionRead);
    // A number that finds no event falls back to the first one.
    const VelkEventPtr asked = user.eventWithNumber(user.eventNumtoDisplay);
    open(asked ? asked : user.EventList.first());
}

void VelkUITrophy::open(const VelkEventPtr& event)
{
    // Set before the two routines start, as both read it. The number is kept for the next opening,
    // where `openFirstEvent` looks it up.
    m_event = event;
    VelkUser::Instance().eventNumtoDisplay = event->number;
    SetBackGround();
    Create();
}

Routine VelkUITrophy::Create()
{
    createFinished = false;
    writeCaption();
    const VelkcupPtr trophy = trophyToDisplay(*m_event);
    const Promise<bool> placed = placeTrophy(trophy);
    co_await placed;

    if (placed.value()) {
        for (world::Node* node : exhibit.nodes())
            GraveTrophy(*node);
        if (!trophy->sticker_id.isEmpty())
            setSticker(*exhibit.Obj, stickerOf(*trophy));
        treatSpecialAsset(*exhibit.Obj, trophy->Name, service<world::World>());
        revealTrophy(*trophy);
    }
    // Runs after a failed placement too, so that the build still ends and the neighbours are
    // prepared.
    finishBuild(1.0 / 3, 1.0 / 3);
    preloadBackgrounds();
}

void VelkUITrophy::writeCaption()
{
    // The app's own entries word their names again after a change of language.
    txtEvent.compose([event = m_event] { return event->eventName; });
    txtEpreuve.compose([event = m_event] { return event->epreuve; });
    txtUser.setText(fullName(*m_event));
    txtTeam.setText(m_event->teamName);
    m_placeLine = [event = m_event] { return placeLine(*event); };
    txtPlace.compose(m_placeLine);
    logoOfficiel.setShown(m_event->certified);
    PanelModifyResult.setShown(m_event->isResultEditable);
    // Once told how to correct a result, the user keeps the explanation for the next ones.
    if (txtPlace.text().isEmpty())
        m_explanation.show();
}

void VelkUITrophy::GraveTrophy(world::Node& object) const
{
    const EngravedDates dates = viewerDates(m_event->date.date(), currentDateRules());
    engrave(object, engravingTexts(*m_event, engravedRank(*m_event), dates), Elements::All);
    setPortrait(object, VelkUser::Instance().spriteProfil);
}

// The event must already hold the new values. The caption changes its recipe because `placeLine`
// may leave the result text out: rank 2 with "41:10" in "Rank" mode now reads "2nd / 41:10".
void VelkUITrophy::showChangedResult(const VelkEvent&)
{
    m_placeLine = [event = m_event] { return changedPlaceLine(*event); };
    txtPlace.compose(m_placeLine);
    engraveAgain();
}

void VelkUITrophy::retranslate()
{
    // A build under way engraves in the new language by itself.
    if (createFinished)
        engraveAgain();
}

void VelkUITrophy::engraveAgain() const
{
    for (world::Node* node : exhibit.nodes())
        GraveTrophy(*node);
}

Routine VelkUITrophy::SetBackGround()
{
    createBackgroundFinished = false;
    const Promise<bool> shown = showBackground(trophyToDisplay(*m_event));
    co_await shown;
    // Written through the property system, because a plain assignment would not emit
    // `blackIconsChanged`.
    if (shown.value())
        setProperty("blackIcons", m_event->blackBackgroundIcons);
    createBackgroundFinished = true;
}

void VelkUITrophy::navigate(int direction)
{
    // A swipe that comes too early is dropped, not kept for later.
    if (!createFinished || !createBackgroundFinished || !m_preloadsStarted)
        return;
    if (const VelkEventPtr coming = neighbour(direction)) {
        destroySome3DObjects(m_event, coming);
        open(coming);
    }
}

VelkEventPtr VelkUITrophy::neighbour(int direction) const
{
    const VelkUser& user = VelkUser::Instance();
    const int count = int(user.EventList.size());
    const int from = std::max(0, eventNum());
    for (int step = 1; step <= count; ++step) {
        // Adding `count` keeps the index from going negative: with 5 events, going left from 0
        // gives (0 + 5 - 1) % 5 = 4. The last step lands on the starting event itself, which is
        // returned if it passes and no other does.
        const VelkEventPtr& event = user.EventList[(from + count + direction * step) % count];
        if (event->eventWithTrophy == VelkEvent::WithTrophy && user.passesFilter(*event))
            return event;
    }
    return {};
}

Routine VelkUITrophy::preloadBackgrounds()
{
    // Raised again once the loads are started; their end is not waited for.
    m_preloadsStarted = false;
    co_await nextFrame();
    for (const int direction : {1, -1}) {
        const VelkEventPtr event = neighbour(direction);
        // Loading the current one again would clear the error that its own load is about to report.
        if (event && event != m_event && event->firstTrophy())
            event->firstTrophy()->Load3DBackGroundsFromWWW({this});
    }
    m_preloadsStarted = true;
}

void VelkUITrophy::destroySome3DObjects(const VelkEventPtr& left, const VelkEventPtr& coming)
{
    // Models and faces go for all events, the coming one included. Backgrounds stay for the event
    // left and the coming one, whose own may be preloaded. The photo is cleared separately because
    // `releaseBackground` keeps it.
    for (const VelkEventPtr& event : std::as_const(VelkUser::Instance().EventList)) {
        for (const VelkcupPtr& trophy : std::as_const(event->TrophyList)) {
            trophy->releaseObject();
            trophy->releaseFaces();
            if (event != left && event != coming) {
                trophy->releaseBackground();
                trophy->BackGroundTexture = {};
            }
        }
    }
}

} // namespace velk
