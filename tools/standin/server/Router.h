#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

/// What a request must carry. Without any, that is a valid token and the platform header.
enum Needs : unsigned {
    NoToken = 1,
    /// Token headers may come, with an empty token when nobody is signed in.
    AnyToken = 2,
    NoPlatform = 4,
    JsonBody = 8,
    Upload = 16,
};

struct Route {
    /// A verb, a blank and a path below "/api/v1" in which "{}" stands for one segment.
    std::string_view signature;
    Reply (*operation)(Call&);
    unsigned needs = 0;
};

using Routes = std::vector<Route>;

class Router {
public:
    explicit Router(const Routes& routes);

    struct Match {
        const Route* route = nullptr;
        std::vector<std::string> arguments;
    };
    /// Of the routes that fit, the one with the fewest parameters.
    Match find(const std::string& method, const std::vector<std::string>& segments) const;

private:
    struct Entry {
        Route route;
        std::string method;
        std::vector<std::string> segments;
    };
    std::vector<Entry> m_entries;
};

} // namespace velk::standin
