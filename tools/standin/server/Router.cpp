/*
 * Splits each signature into a verb and path segments once, then compares a request with one route
 * after another. A Match points into m_entries, so it must not outlive the router.
 */
#include "standin/server/Router.h"

namespace velk::standin {

Router::Router(const Routes& routes)
{
    for (const Route& route : routes) {
        const auto words = split(route.signature, ' ');
        m_entries.push_back({route, words[0], split("/api/v1" + words[1], '/')});
    }
}

Router::Match Router::find(const std::string& method, const std::vector<std::string>& segments) const
{
    Match best;
    for (const Entry& entry : m_entries) {
        Match match{&entry.route};
        const auto fits = [&](const std::string& pattern, const std::string& segment) {
            if (pattern == "{}")
                match.arguments.push_back(segment);
            return pattern == "{}" || pattern == segment;
        };
        // Arguments gathered by a failed comparison are discarded with its match. The strict <
        // lets the route listed first win a tie.
        if (entry.method == method && std::ranges::equal(entry.segments, segments, fits) &&
            (!best.route || match.arguments.size() < best.arguments.size()))
            best = std::move(match);
    }
    return best;
}

} // namespace velk::standin
