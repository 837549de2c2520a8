/*
 * Words a result's rank and text for the viewer, leaving out whichever part is missing.
 */
#include "trophy/viewer/PlaceTexts.h"

#include "frame/core/I18n.h"

namespace velk {
namespace {

QString rankText(int rank)
{
    return rank > 0 ? ordinal(rank) : QString();
}

} // namespace

QString engravedRank(const VelkEvent& result)
{
    return rankText(result.resultNumber);
}

// Rank 3 with the text "12:30" reads as the place alone in "Rank" mode, but "3rd / 12:30" in
// another mode.
QString placeLine(const VelkEvent& result)
{
    if (result.resultNumber < 1 || (!result.resultTxt.isEmpty() && result.resultAssignementMode != "Rank"))
        return changedPlaceLine(result);
    return placeText(result.resultNumber);
}

QString changedPlaceLine(const VelkEvent& result)
{
    const QString rank = engravedRank(result);
    return rank + (rank.isEmpty() || result.resultTxt.isEmpty() ? "" : " / ") + result.resultTxt;
}

OfficialResult officialResult(const VelkEvent& result)
{
    // Without an original text, the result on show counts as the official one.
    if (result.originalResultTxt.isEmpty() && !result.resultTxt.isEmpty())
        return {rankText(result.resultNumber), result.resultTxt};
    return {rankText(result.originalNumber), result.originalResultTxt};
}

} // namespace velk
