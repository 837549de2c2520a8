#pragma once

#include "trophy/state/VelkEvent.h"

/// How the viewer words a result's place.
namespace velk {

/// The rank as an ordinal in the app's language ("1st", "1er"); empty without a rank.
QString engravedRank(const VelkEvent& result);
/// The line under the participant's name.
QString placeLine(const VelkEvent& result);
/// The same line, once the organiser has changed the result on show.
QString changedPlaceLine(const VelkEvent& result);

/// The result as the organiser gave it, before any correction by the user.
struct OfficialResult {
    QString rank;
    QString text;
};

OfficialResult officialResult(const VelkEvent& result);

} // namespace velk
