/*
 * Searches the item tree depth first, taking each parent before its children. Every step down goes
 * through `childrenOf`, so the rows that a recycling view has set aside are left out of every
 * search, along with all that they hold.
 */
#include "platform/scene/ItemSearch.h"

namespace velk {
namespace {

bool isPlacedIn(QQuickItem* view, const QQuickItem* row)
{
    // `itemAt` answers for rows only, so the header and footer are recognised first.
    if (view->property("headerItem").value<QQuickItem*>() == row ||
        view->property("footerItem").value<QQuickItem*>() == row)
        return true;
    // Stays null when no row lies at the midpoint; a spare row left lying over a live one gets the
    // live one back, and so fails too.
    QQuickItem* placed = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, placed),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    return placed == row;
}

void collect(const QQuickItem* parent, const ItemTest& test, Look look, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : childrenOf(parent)) {
        // Skips the whole subtree, which loses nothing, since items under a hidden parent are not
        // visible either.
        if (look == Look::Shown && !child->isVisible())
            continue;
        if (test(child))
            found << child;
        collect(child, test, look, found);
    }
}

} // namespace

QList<QQuickItem*> childrenOf(const QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    QQuickItem* view = parent->parentItem();
    if (view && view->inherits("QQuickItemView") &&
        view->property("contentItem").value<QQuickItem*>() == parent) {
        children.removeIf([view](const QQuickItem* row) { return !isPlacedIn(view, row); });
        // Child order need not follow position once rows are recycled: rows at (x, y) = (100, 0),
        // (0, 50), (0, 0) come back as (0, 0), (100, 0), (0, 50).
        std::ranges::sort(children, {}, [](const QQuickItem* row) { return std::pair(row->y(), row->x()); });
    }
    return children;
}

QList<QQuickItem*> findItems(const QQuickItem* root, const ItemTest& test, Look look)
{
    QList<QQuickItem*> found;
    collect(root, test, look, found);
    return found;
}

QQuickItem* findItem(const QQuickItem* root, const QString& path, Look look)
{
    const qsizetype slash = path.indexOf('/');
    // Without a slash the index is -1, for which `left` gives the whole path.
    const QString name = path.left(slash);
    const auto isNamed = [&name](const QQuickItem* item) { return item->objectName() == name; };
    // For "A/B", an A that holds no B is passed over and the next A is tried.
    for (QQuickItem* item : findItems(root, isNamed, look)) {
        if (QQuickItem* found = slash < 0 ? item : findItem(item, path.mid(slash + 1), look))
            return found;
    }
    return nullptr;
}

QString tagOf(const QQuickItem* item)
{
    return item->property("tag").toString();
}

} // namespace velk
