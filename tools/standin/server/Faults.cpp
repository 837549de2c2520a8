/*
 * Keeps a list of ordered failures under one mutex. add appends an order, take hands a request a
 * copy of the first one that fits, and wait holds a delayed reply until its time is over or clear
 * has been called.
 */
#include "standin/server/Faults.h"

#include "standin/server/Call.h"

namespace velk::standin {

void Faults::add(const Json& order)
{
    const std::set<std::string> modes{"drop", "delay", "500", "refuse", "garbage", "empty"};
    if (!modes.contains(text(order, "mode")))
        throw Malformed{"unknown fault mode"};
    const std::lock_guard lock(m_mutex);
    // The count of clearings is stored with the order, so that wait also notices a clear that came
    // between take and wait.
    m_orders.push_back({{"method", text(order, "method")},
                        {"path", text(order, "path")},
                        {"operation", text(order, "operation")},
                        {"mode", text(order, "mode")},
                        {"error_code", order.value("error_code", std::string("FAULT"))},
                        {"times", order.value("times", 1)},
                        {"milliseconds", order.value("milliseconds", 1000)},
                        {"clearings", m_clearings}});
}

void Faults::clear()
{
    const std::lock_guard lock(m_mutex);
    m_orders.clear();
    ++m_clearings;
    m_cleared.notify_all();
}

Json Faults::take(const std::string& method, const std::string& target, const std::string& operation)
{
    const std::lock_guard lock(m_mutex);
    for (Json& order : m_orders) {
        const int times = integer(order, "times");
        const bool sameMethod = text(order, "method").empty() || text(order, "method") == method;
        const bool sameOperation = text(order, "operation").empty() || text(order, "operation") == operation;
        if (times != 0 && sameMethod && sameOperation && target.find(text(order, "path")) != target.npos) {
            // A negative count stays as it is, so such an order does not run out; one at zero
            // stays in the list but is passed over.
            order["times"] = times > 0 ? times - 1 : times;
            return order;
        }
    }
    return {};
}

void Faults::wait(const Json& order)
{
    std::unique_lock lock(m_mutex);
    // Waiting releases the mutex, so clear can get in.
    m_cleared.wait_for(lock, std::chrono::milliseconds(integer(order, "milliseconds")),
                       [&] { return m_clearings != integer(order, "clearings"); });
}

} // namespace velk::standin
