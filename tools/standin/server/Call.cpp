/*
 * Gives operations the means to read a checked call and to build their answer. A missing or
 * foreign record leaves as a Refusal and a badly written value as Malformed, so the caller can use
 * what is returned without testing it.
 */
#include "standin/server/Call.h"

#include <charconv>

namespace velk::standin {

const Json& Call::own(const Table& table) const
{
    const Json& record = existing(table.find(argument()));
    if (text(record, "user_id") != userId())
        throw Refusal{.code = "FORBIDDEN", .status = 403};
    return record;
}

int Call::queryNumber(std::string_view key) const
{
    const std::string& value = text(query, key);
    // from_chars writes only on success, so an empty or overflowing value leaves -1 and is refused
    // by the last test. 12x is refused because the scan stops before the end.
    int number = -1;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data(), end, number).ptr != end || number < 0)
        throw Malformed{std::string(key) + " is not a natural number"};
    return number;
}

Rows Call::page(const Rows& rows) const
{
    const std::size_t count = queryNumber("Count");
    // For 50 rows, Page 2 and Count 20 select rows 40 to 49. A page past the end starts at the
    // size and is empty.
    const std::size_t start = std::min(rows.size(), queryNumber("Page") * count);
    return {rows.begin() + start, rows.begin() + std::min(rows.size(), start + count)};
}

Reply ok(Json data)
{
    return bare({{"is_success", true}, {"data", std::move(data)}});
}

Reply bare(Json record)
{
    Reply reply;
    reply.json = std::move(record);
    return reply;
}

Reply refused(const Refusal& refusal)
{
    Reply reply =
        bare({{"is_success", false}, {"error_code", refusal.code}, {"error_message", refusal.message}});
    reply.status = refusal.status;
    return reply;
}

const Json& existing(const Json& record)
{
    if (record.is_null())
        throw Refusal{.code = "NOT_FOUND", .status = 404};
    return record;
}

bool parseFlag(const std::string& value)
{
    if (value != "True" && value != "False")
        throw Malformed{"a flag must be True or False, not " + value};
    return value == "True";
}

} // namespace velk::standin
