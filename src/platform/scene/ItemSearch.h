#pragma once

#include <QQuickItem>

#include <functional>

namespace velk {

enum class Look { Shown, Everywhere };

using ItemTest = std::function<bool(const QQuickItem*)>;

/// The items directly under `parent`, less the spare rows that a recycling view keeps out of sight.
QList<QQuickItem*> childrenOf(const QQuickItem* parent);

/// Every descendant of `root` that passes `test`, in tree order.
QList<QQuickItem*> findItems(const QQuickItem* root, const ItemTest& test, Look look);

/// The first descendant named `path`; in a path "A/B", B may be at any depth under A.
QQuickItem* findItem(const QQuickItem* root, const QString& path, Look look);

/// An item's tag is its `tag` property.
QString tagOf(const QQuickItem* item);

} // namespace velk
