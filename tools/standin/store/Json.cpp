/*
 * Reads and reshapes JSON records. The typed readers go through member, which turns a missing key
 * into a shared null, so an explicit null reads like a missing member. A null record has no
 * members either, so the result of a failed table lookup can be read without a check.
 */
#include "standin/store/Json.h"

#include "standin/store/Text.h"

namespace velk::standin {

const Json& member(const Json& record, std::string_view key)
{
    static const Json missing;
    const auto found = record.find(key);
    return found == record.end() ? missing : *found;
}

const std::string& text(const Json& record, std::string_view key)
{
    static const std::string empty;
    const Json& value = member(record, key);
    return value.is_null() ? empty : value.get_ref<const std::string&>();
}

bool flag(const Json& record, std::string_view key)
{
    const Json& value = member(record, key);
    return !value.is_null() && value.get<bool>();
}

int integer(const Json& record, std::string_view key)
{
    const Json& value = member(record, key);
    return value.is_null() ? 0 : value.get<int>();
}

Json pick(const Json& record, std::string_view keys)
{
    Json picked = Json::object();
    for (const std::string& key : split(keys, ' ')) {
        if (const Json& value = member(record, key); !value.is_null())
            picked[key] = value;
    }
    return picked;
}

// The merge is shallow: a sub-record in changes replaces the old one whole. Null is skipped
// because update throws on it.
Json with(Json record, const Json& changes)
{
    if (!changes.is_null())
        record.update(changes);
    return record;
}

void dropUnset(Json& value)
{
    if (!value.is_structured())
        return;
    for (auto it = value.begin(); it != value.end();) {
        // Children go first, so a sub-record that this empties is dropped too:
        // {"a":{"b":""},"c":[""]} becomes {"c":[""]}. Nulls go as well, while lists and their
        // elements stay.
        dropUnset(*it);
        const bool unset =
            it->is_string() ? it->get_ref<const std::string&>().empty() : !it->is_array() && it->empty();
        it = unset && value.is_object() ? value.erase(it) : std::next(it);
    }
}

std::string serialized(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace velk::standin
