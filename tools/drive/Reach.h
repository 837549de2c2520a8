#pragma once

#include <QQuickItem>

#include <optional>

/// Finding an object and a place to touch it, as a person would.
namespace velk::drive {

/// The shown object at `path`, from the top scene down. Lists are scrolled through, since their rows only
/// exist near the view.
QQuickItem* lookFor(const QString& path);

void scrollIntoView(const QQuickItem* item);

/// A point of the window at which a tap goes to `item`; none when it is covered or disabled.
std::optional<QPoint> touchPoint(const QQuickItem* item);

QRectF windowRect(const QQuickItem* item);

/// What the item reads; null for one that has no text of its own.
QString ownText(const QQuickItem* item);

} // namespace velk::drive
