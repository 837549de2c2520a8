#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace velk::standin {

using Json = nlohmann::json;

// Readers of one member. A missing member gives the zero value; one of another type throws.
const std::string& text(const Json& record, std::string_view key);
bool flag(const Json& record, std::string_view key);
int integer(const Json& record, std::string_view key);
/// Null when missing, which iterates as an empty list.
const Json& member(const Json& record, std::string_view key);

inline const std::string& idOf(const Json& record)
{
    return text(record, "id");
}

/// The members of `record` named in `keys`, which are separated by blanks.
Json pick(const Json& record, std::string_view keys);
/// `record` with the members of `changes` added or replaced.
Json with(Json record, const Json& changes);
/// Removes empty texts and empty sub-records at every depth.
void dropUnset(Json& value);
/// Compact text; bytes that are not UTF-8 are replaced.
std::string serialized(const Json& value);

} // namespace velk::standin
