#pragma once

#include "platform/async/Promise.h"

#include <QString>

#include <optional>

namespace velk {

/// One request at a time for a key: while one is in flight for the same key, it is shared rather than sent
/// again, as when a tap on a button also ends the typing of the field that it reads.
template <class T>
class InFlight {
public:
    template <std::invocable Send>
    Promise<T> share(const QString& key, Send send)
    {
        if (!m_promise || m_promise->settled() || key != m_key) {
            m_key = key;
            m_promise = send();
        }
        return *m_promise;
    }

private:
    QString m_key;
    std::optional<Promise<T>> m_promise;
};

} // namespace velk
