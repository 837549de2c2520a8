#pragma once

#include "standin/store/Database.h"
#include "standin/store/Text.h"

namespace velk::standin {

/// Stands for the server's own address at the start of a stored URL, and is replaced in each reply.
inline constexpr std::string_view ownAddress = "standin:/";

/// One checked request, as an operation sees it.
struct Call {
    Database& db;
    /// The values of the path's "{}" segments.
    std::vector<std::string> arguments;
    Json query;
    Json body;
    /// The bytes of an uploaded picture.
    std::string upload;
    /// Null when nobody is signed in.
    const Json& user;

    const std::string& argument() const { return arguments.front(); }
    const std::string& userId() const { return idOf(user); }
    /// The record of `table` that the path names, refused unless it is the caller's.
    const Json& own(const Table& table) const;
    /// A query value that must be a natural number.
    int queryNumber(std::string_view key) const;
    /// The rows that the query's "Page" (from 0) and "Count" select.
    Rows page(const Rows& rows) const;
};

struct Reply { // NOLINT(bugprone-exception-escape): a false report on the implicit move
    Json json;
    /// Sent in place of `json` when set.
    std::filesystem::path file;
    int status = 200;
};

/// Thrown by an operation that will not be carried out; answered as an envelope.
struct Refusal {
    std::string code;
    std::string message = code;
    int status = 200;
};

/// Thrown for a request that a correct client never sends; reported under "/_control/problems".
struct Malformed {
    std::string why;
    int status = 400;
};

Reply ok(Json data = {});
/// A record without envelope.
Reply bare(Json record);
Reply refused(const Refusal& refusal);

/// `record`, or a refusal with status 404 when it is null.
const Json& existing(const Json& record);
/// "True" or "False", as paths and queries write a flag.
bool parseFlag(const std::string& value);

} // namespace velk::standin
