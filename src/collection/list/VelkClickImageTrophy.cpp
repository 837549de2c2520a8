/*
 * Maps the object names of tiles to actions. `tileName` writes an event number and a trophy id
 * into a name and `readTileName` takes them out again, so the two must keep one format. A tap
 * opens the viewer, leads to the trial list or asks for a deletion, depending on the name and that
 * of its parent.
 */
#include "collection/list/VelkClickImageTrophy.h"

#include "collection/list/VelkUITrophyList.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

struct TileKey {
    int eventNumber;
    int trophyId;
};

std::optional<TileKey> readTileName(const QString& name)
{
    if (!name.startsWith("IT,"))
        return std::nullopt;
    // `IT,12,3` gives event 12 and trophy 3; a missing or unreadable number becomes 0.
    return TileKey{name.section(',', 1, 1).toInt(), name.section(',', 2, 2).toInt()};
}

} // namespace

void VelkClickImageTrophy::openViewer(int eventNumber, int trophyId, const QString& view)
{
    VelkUser& user = VelkUser::Instance();
    // The choice travels through `VelkUser`, as `load` is given nothing but the scene's name, so
    // it must be set before the load.
    user.eventNumtoDisplay = eventNumber;
    user.trophyIdToDisplay = trophyId;
    user.sceneTrophyOrigine = view == VelkParameters::CARROUSEL ? 2 : 1;
    scenes().load(VelkParameters::TROPHY);
}

QString VelkClickImageTrophy::tileName(int eventNumber, int trophyId)
{
    return QString("IT,%1,%2").arg(eventNumber).arg(trophyId);
}

void VelkClickImageTrophy::OnPointerClick(const QString& name, const QString& parentName)
{
    if (const auto tile = readTileName(name)) {
        openViewer(tile->eventNumber, tile->trophyId, VelkParameters::TROPHY_LIST);
    } else if (name == addTileName) {
        scenes().load(VelkParameters::TRIAL_LIST);
    } else if (const auto parent = readTileName(parentName); parent && name == "BoutonSupprimer") {
        // The button's own name holds no numbers, so they come from its parent; without a list
        // nothing happens.
        if (auto* list = scenes().find<VelkUITrophyList>())
            list->OnClickDeleteTrophy(parent->eventNumber, parent->trophyId);
    }
}

void VelkClickImageTrophy::OnPointerClickSimulation(const QString& name)
{
    if (const auto tile = readTileName(name))
        openViewer(tile->eventNumber, tile->trophyId, VelkParameters::TROPHY_LIST);
    else if (name == addTileName)
        VelkUser::showNewTrophyScene();
}

} // namespace velk
