/*
 * Finds the colours for an item from the nearest setting of `dark` on itself or an ancestor, light
 * being the default. The result is not stored, so a new setting must be announced to everything
 * inside the item.
 */
#include "kit/base/Surface.h"

#include "frame/core/VelkStyleManager.h"

namespace velk {

// An owner that is not an item leaves `m_item` null and counts as light.
Surface::Surface(QObject* owner) : QObject(owner), m_item(qobject_cast<QQuickItem*>(owner))
{
    connect(&VelkStyleManager::Instance(), &VelkStyleManager::styled, this, &Surface::changed);
}

bool Surface::dark() const
{
    for (const QQuickItem* item = m_item; item; item = item->parentItem()) {
        if (const Surface* surface = of(item); surface && surface->m_dark)
            return *surface->m_dark;
    }
    return false;
}

void Surface::setDark(bool dark)
{
    // An unset value differs from both true and false, so a first `false` is announced too: it may
    // end the influence of a dark ancestor.
    if (std::exchange(m_dark, dark) != dark && m_item)
        announce(m_item);
}

Surface* Surface::of(const QQuickItem* item)
{
    // The `false` keeps the lookup from attaching a new Surface to each item it passes.
    return static_cast<Surface*>(qmlAttachedPropertiesObject<Surface>(item, false));
}

void Surface::announce(const QQuickItem* item)
{
    if (Surface* surface = of(item))
        Q_EMIT surface->changed();
    // Goes on below children that have no Surface, as items deeper down may have one.
    for (const QQuickItem* child : item->childItems())
        announce(child);
}

QColor Surface::colour(const char* role) const
{
    return VelkStyleManager::Instance().colour(QString(dark() ? "Stage" : "Paper") + role).value_or(QColor());
}

} // namespace velk
