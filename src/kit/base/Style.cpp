/*
 * Hands the style table to QML as a map from key to colour, built anew at each read. Keys that
 * have no colour are left out.
 */
#include "kit/base/Style.h"

#include "frame/core/VelkStyleManager.h"

namespace velk {

Style::Style()
{
    connect(&VelkStyleManager::Instance(), &VelkStyleManager::styled, this, &Style::changed);
}

QVariantMap Style::colours() const
{
    auto& manager = VelkStyleManager::Instance();
    QVariantMap colours;
    for (const QString& key : manager.keys()) {
        if (const auto colour = manager.colour(key))
            colours.insert(key, *colour);
    }
    return colours;
}

} // namespace velk
