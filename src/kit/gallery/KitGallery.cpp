/*
 * Fills one model with the numbers 1 to 200 for both a list and a grid, so that a search narrows
 * both.
 */
#include "kit/gallery/KitGallery.h"

#include <numeric>

namespace velk {

const SceneRegistration<KitGallery> scene(KitGallery::sceneName, "kit/gallery/Gallery.qml");

void KitGallery::start()
{
    QList<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 1);
    m_rows.reset(numbers);
    m_list.setModel(&m_rows);
    m_grid.setModel(&m_rows);
}

void KitGallery::search(const QString& text)
{
    // Matches anywhere in the number: 19 keeps 19, 119 and 190 to 199.
    m_rows.setFilter([text](int number) { return QString::number(number).contains(text); });
}

} // namespace velk
