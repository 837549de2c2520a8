/*
 * Finds a shown item by its path and a point where a tap would reach it. lookFor searches each
 * root as it stands, then again while it scrolls that root's lists; scrollIntoView centres an item
 * in the Flickables around it, and touchPoint tries a few points of the item's visible area with
 * receiverAt. Axis does the scroll arithmetic for the first two. A list goes back to its old
 * position only when the search in it fails.
 */
#include "drive/Reach.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

#include <QQuickWindow>

#include <ranges>

namespace velk::drive {
namespace {

/// One direction in which a Flickable scrolls.
struct Axis {
    QQuickItem* view;
    bool vertical;

    qreal read(const char* y, const char* x) const { return view->property(vertical ? y : x).toReal(); }
    qreal length() const { return vertical ? view->height() : view->width(); }
    qreal position() const { return read("contentY", "contentX"); }
    qreal first() const { return read("originY", "originX") - read("topMargin", "leftMargin"); }
    qreal last() const
    {
        // Content of 1000 in a view of 400, from origin 0 and without margins, ends at 600.
        // Content of 300 would end at -100, so the result is raised to first() and nothing
        // scrolls.
        const qreal end = read("originY", "originX") + read("contentHeight", "contentWidth") +
                          read("bottomMargin", "rightMargin");
        return std::max(first(), end - length());
    }
    void moveTo(qreal position) const
    {
        view->setProperty(vertical ? "contentY" : "contentX", std::clamp(position, first(), last()));
    }
};

QQuickItem* scrollThrough(const Axis& axis, const QQuickItem* root, const QString& path)
{
    const qreal before = axis.position();
    // A length of 0 would keep the loop below from ever advancing, and an axis that cannot move
    // shows only what was searched already.
    if (axis.length() < 1 || axis.first() == axis.last())
        return nullptr;
    // The bound lies one length past the end so that the last page is seen too: from 0 to 600 in
    // steps of 400 gives 0, 400 and 800, which moveTo clamps to 600.
    for (qreal position = axis.first(); position < axis.last() + axis.length(); position += axis.length()) {
        axis.moveTo(position);
        // Lays out the rows for the new position now, so that the search below can find them.
        QMetaObject::invokeMethod(axis.view, "forceLayout");
        if (QQuickItem* found = findItem(root, path, Look::Shown))
            return found;
    }
    axis.moveTo(before);
    return nullptr;
}

const QQuickItem* receiverAt(const QQuickItem* item, QPointF point)
{
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;
    QList<QQuickItem*> children = childrenOf(item);
    // Stable, so that among siblings of equal z the reversed walk asks the later one first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children | std::views::reverse) {
        if (const QQuickItem* receiver = receiverAt(child, point))
            return receiver;
    }
    // A text asks for presses only to follow links, and plain text has none.
    const bool takesTaps = item->acceptedMouseButtons() & Qt::LeftButton && !item->inherits("QQuickText");
    return inside && takesTaps ? item : nullptr;
}

} // namespace

QQuickItem* lookFor(const QString& path)
{
    const auto isList = [](const QQuickItem* item) { return item->inherits("QQuickItemView"); };
    for (const QQuickItem* root : scenes().rootsFromTop()) {
        if (QQuickItem* found = findItem(root, path, Look::Shown))
            return found;
        const QList<QQuickItem*> lists = findItems(root, isList, Look::Shown);
        // Scrolling one list can destroy another that sits in its rows, so guarded pointers are
        // kept and tested before each use.
        for (const QPointer<QQuickItem>& list : QList<QPointer<QQuickItem>>(lists.begin(), lists.end())) {
            for (const bool vertical : {true, false}) {
                if (QQuickItem* found = list ? scrollThrough({list, vertical}, root, path) : nullptr)
                    return found;
            }
        }
    }
    return nullptr;
}

void scrollIntoView(const QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item->mapRectToItem(view, item->boundingRect());
        // An item centred at y 700 in a view 400 high is off by 500, and contentY grows by that
        // much, as far as the ends allow.
        const QPointF offset = place.center() - view->boundingRect().center();
        if (const Axis down{view, true}; place.top() < 0 || place.bottom() > view->height())
            down.moveTo(down.position() + offset.y());
        if (const Axis across{view, false}; place.left() < 0 || place.right() > view->width())
            across.moveTo(across.position() + offset.x());
    }
}

std::optional<QPoint> touchPoint(const QQuickItem* item)
{
    const QQuickItem* window = item->window()->contentItem();
    const QRectF area = windowRect(item).intersected(window->boundingRect());
    if (!item->isEnabled() || area.isEmpty())
        return std::nullopt;

    // Best is a point that the item itself takes; a label or a picture leaves its taps to a parent.
    std::optional<QPoint> throughParent;
    // The centre comes first and the others serve when something covers it: an area of 100 by 40
    // at (10, 20) gives (60, 40), then (60, 30).
    for (const QPointF share : {QPointF(.5, .5), {.5, .25}, {.5, .75}, {.2, .5}, {.95, .04}, {.05, .96}}) {
        const QPoint point =
            (area.topLeft() + QPointF(share.x() * area.width(), share.y() * area.height())).toPoint();
        const QQuickItem* receiver = receiverAt(window, point);
        if (!receiver)
            continue;
        if (receiver == item ||
            (item->isAncestorOf(receiver) && item->acceptedMouseButtons() == Qt::NoButton))
            return point;
        if (!throughParent && (receiver->isAncestorOf(item) || item->isAncestorOf(receiver)))
            throughParent = point;
    }
    return throughParent;
}

QRectF windowRect(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

QString ownText(const QQuickItem* item)
{
    for (const char* property : {"shownText", "text"}) {
        // A property that exists but holds a null string reads as empty, which leaves null for
        // items with neither property.
        if (const QVariant value = item->property(property); value.isValid())
            return value.toString().isNull() ? "" : value.toString();
    }
    return {};
}

} // namespace velk::drive
