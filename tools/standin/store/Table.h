#pragma once

#include "standin/store/Json.h"

#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace velk::standin {

using Rows = std::vector<const Json*>;

/// JSON records in order of creation, each with an `id`. A record keeps its address until it is removed.
class Table {
public:
    /// Gives the record an id when it has none.
    const Json& add(Json record);
    const Json& update(const Json& record, const Json& changes);
    void remove(const Json& record);
    void removeWhere(const std::string& key, const std::string& value);

    /// Null when there is no such record; so is `first`.
    const Json& find(const std::string& id) const { return first("id", id); }
    const Json& first(const std::string& key, const std::string& value) const;
    /// The records whose text member `key` is `value`; none for an empty value.
    Rows where(const std::string& key, const std::string& value) const;
    Rows all() const;

private:
    friend class Database;
    using Serial = std::int64_t;
    using Index = std::unordered_map<std::string, std::set<Serial>>;

    const std::set<Serial>& matches(const std::string& key, const std::string& value) const;
    void index(Serial serial);
    void unindex(Serial serial);

    std::map<Serial, Json> m_records;
    /// One for each key that was ever searched.
    mutable std::map<std::string, Index> m_indexes;
    std::set<Serial> m_unsaved;
};

/// A list of `view(record)` for each of `rows`.
Json listOf(const Rows& rows, const std::function<Json(const Json&)>& view = std::identity());

} // namespace velk::standin
