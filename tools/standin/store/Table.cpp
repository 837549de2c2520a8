/*
 * Stores records by rising serial and finds them through one index per searched key, from text
 * value to serials. Searches by key go through matches, which builds an index on the first use of
 * its key; index and unindex then keep it in step with changes. Changed and removed serials
 * collect in m_unsaved for the next save.
 */
#include "standin/store/Table.h"

#include "standin/store/Text.h"

namespace velk::standin {

const Json& Table::add(Json record)
{
    if (idOf(record).empty() || idOf(record) == nilGuid)
        record["id"] = newGuid();
    // After serials 1, 2 and 5 comes 6. Removing the last record frees its serial for the next
    // one, whose save then replaces the old row.
    const Serial serial = m_records.empty() ? 1 : m_records.rbegin()->first + 1;
    const Json& stored = m_records[serial] = std::move(record);
    index(serial);
    return stored;
}

const Json& Table::update(const Json& record, const Json& changes)
{
    // The id must be in the table, as an empty match has no first serial.
    const Serial serial = *matches("id", idOf(record)).begin();
    Json& stored = m_records.at(serial);
    // The old values lead to the index entries, so this has to come before the change.
    unindex(serial);
    stored.update(changes);
    index(serial);
    return stored;
}

void Table::remove(const Json& record)
{
    const Serial serial = *matches("id", idOf(record)).begin();
    unindex(serial);
    m_records.erase(serial);
    m_unsaved.insert(serial);
}

void Table::removeWhere(const std::string& key, const std::string& value)
{
    // The list from where is a separate copy, so removals can shrink the index sets meanwhile.
    for (const Json* record : where(key, value))
        remove(*record);
}

const Json& Table::first(const std::string& key, const std::string& value) const
{
    static const Json none;
    const auto& serials = matches(key, value);
    return serials.empty() ? none : m_records.at(*serials.begin());
}

Rows Table::where(const std::string& key, const std::string& value) const
{
    Rows rows;
    for (const Serial serial : matches(key, value))
        rows.push_back(&m_records.at(serial));
    return rows;
}

Rows Table::all() const
{
    Rows rows;
    for (const auto& [serial, record] : m_records)
        rows.push_back(&record);
    return rows;
}

const std::set<Table::Serial>& Table::matches(const std::string& key, const std::string& value) const
{
    static const std::set<Serial> none;
    const auto [entry, isNew] = m_indexes.try_emplace(key);
    Index& index = entry->second;
    if (isNew) {
        for (const auto& [serial, record] : m_records)
            index[text(record, key)].insert(serial);
    }
    const auto found = index.find(value);
    // Records without the key are indexed under the empty text, which therefore must not count as
    // a match.
    return value.empty() || found == index.end() ? none : found->second;
}

void Table::index(Serial serial)
{
    m_unsaved.insert(serial);
    for (auto& [key, index] : m_indexes)
        index[text(m_records.at(serial), key)].insert(serial);
}

void Table::unindex(Serial serial)
{
    for (auto& [key, index] : m_indexes)
        index[text(m_records.at(serial), key)].erase(serial);
}

Json listOf(const Rows& rows, const std::function<Json(const Json&)>& view)
{
    Json list = Json::array();
    for (const Json* record : rows)
        list.push_back(view(*record));
    return list;
}

} // namespace velk::standin
