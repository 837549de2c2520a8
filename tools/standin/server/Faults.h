#pragma once

#include "standin/store/Json.h"

#include <condition_variable>
#include <mutex>

namespace velk::standin {

/// The failures that a test has ordered for the requests to come. Safe to use from any thread.
class Faults {
public:
    /// Takes {"method", "path", "operation", "mode", "times", "milliseconds"}; throws `Malformed` for an
    /// unknown mode. An order that names an operation meets only the requests that take that route.
    void add(const Json& order);
    /// Forgets the orders and lets delayed replies go.
    void clear();

    /// The order that this request meets, or null. Counts as one of its times.
    Json take(const std::string& method, const std::string& target, const std::string& operation);
    /// Blocks for the order's delay, or until `clear`.
    void wait(const Json& order);

private:
    std::mutex m_mutex;
    std::condition_variable m_cleared;
    int m_clearings = 0;
    std::vector<Json> m_orders;
};

} // namespace velk::standin
