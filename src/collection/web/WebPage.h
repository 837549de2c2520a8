#pragma once

#include "platform/world/Node.h"

#include <optional>

namespace velk {

class VelkEvent;

/// The page that the web viewer is opened on; a service. Its address holds a sign-in code: never log it.
struct WebPage {
    static constexpr const char* scene = "TrophyWebSite";

    struct Request {
        QString lastPhoneDigits;
        QString code;
        QString resultId;
    };

    /// The three values that follow the "?", as they stand; none when there are fewer.
    std::optional<Request> request() const;

    QString address;
};

/// "1ère place", "2ème place"; empty without a rank.
QString webPlace(const VelkEvent& result);

/// Fills the texts of a model that has exactly two or six, in their order and whatever their names.
void engraveByCount(world::Node& trophy, const QString& userName, const VelkEvent& result);

} // namespace velk
