/*
 * Turns the two bounds of a range of places into translated words.
 */
#include "medals/ranges/PlaceRange.h"

#include "frame/core/I18n.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk {

QString rankText(float lower, float upper)
{
    const QString first = placeText(int(lower));
    // Equality is tested before the open upper bound, so (0, 0) reads as everybody, not as from 0.
    if (lower == upper) {
        if (lower == VelkTrialsManager::placeholderBound)
            return translate("RangeNewTrophy");
        return lower == 0 ? translate("RangeEverybody") : first;
    }
    if (upper == 0)
        return translate("RangeFrom", first);
    return translate("RangeBetween", first, QString::number(upper, 'f', 0), placeText(int(upper)));
}

} // namespace velk
