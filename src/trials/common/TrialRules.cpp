/*
 * Ranks texts by the collation rules of the app's language, leaving the texts themselves where
 * they are.
 */
#include "trials/common/TrialRules.h"

#include "frame/core/I18n.h"

#include <QCollator>

#include <numeric>

namespace velk {

QList<int> alphabeticalPlaces(const QStringList& texts)
{
    const QCollator alphabet{QLocale(I18n::GetLocale())};
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return alphabet(texts[a], texts[b]); });

    // Inverts the order: for C, A, B the order is 1, 2, 0 and the places are 2, 0, 1. Equal texts
    // keep their sequence.
    QList<int> places(texts.size());
    for (int place = 0; place < order.size(); ++place)
        places[order[place]] = place;
    return places;
}

} // namespace velk
