#include "medals/ranges/PlaceRange.h"

#include "trophy/state/VelkTrialsManager.h"

namespace velk {

QString rankText(float lower, float upper)
{
    const QString first =
        QString::number(lower, 'f', 0) + (lower >= 1 && lower < 2 ? "ère" : "ème") + " place";
    if (lower == upper) {
        if (lower == VelkTrialsManager::placeholderBound)
            return "Nouveau trophée";
        return lower == 0 ? "Ensemble des participants" : first;
    }
    if (upper == 0)
        return "À partir de la " + first;
    return "Entre la " + first + " et la " + QString::number(upper, 'f', 0) + " ème place";
}

} // namespace velk
