/*
 * Keeps the tables in memory and a copy of them in SQLite, one row per record under its table name
 * and serial. The constructor opens the file and loads the rows; after that, save writes back just
 * the serials that the tables marked as changed. A change made since the last save lives in memory
 * alone.
 */
#include "standin/store/Database.h"

#include <sqlite3.h>

namespace velk::standin {
namespace {

void check(sqlite3* connection, bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

void execute(sqlite3* connection, const char* sql)
{
    check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

auto prepare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK);
    return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>(statement, sqlite3_finalize);
}

} // namespace

Database::Database(std::filesystem::path data, std::filesystem::path assets)
    : dataFolder(std::move(data)), assetFolder(std::move(assets)), m_connection(nullptr, sqlite3_close)
{
    std::filesystem::create_directories(dataFolder / "pictures");
    sqlite3* connection = nullptr;
    const int status = sqlite3_open((dataFolder / "standin.sqlite").c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it gets its owner before the
    // check can throw.
    m_connection.reset(connection);
    check(connection, status == SQLITE_OK);
    execute(connection, "PRAGMA synchronous = OFF;"
                        "CREATE TABLE IF NOT EXISTS records (kind TEXT, serial INTEGER, json TEXT,"
                        " PRIMARY KEY (kind, serial))");
    load();
}

void Database::load()
{
    const auto rows = prepare(m_connection.get(), "SELECT kind, serial, json FROM records");
    const auto column = [&](int i) {
        return reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), i));
    };
    // Filling m_records directly, not through add, keeps the stored serials and marks nothing as
    // unsaved.
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        m_tables[column(0)].m_records[sqlite3_column_int64(rows.get(), 1)] = Json::parse(column(2));
}

void Database::save()
{
    sqlite3* connection = m_connection.get();
    const auto write = prepare(connection, "REPLACE INTO records VALUES (?, ?, ?)");
    const auto erase = prepare(connection, "DELETE FROM records WHERE kind = ? AND serial = ?");
    execute(connection, "BEGIN");
    for (auto& [kind, table] : m_tables) {
        for (const Table::Serial serial : std::exchange(table.m_unsaved, {})) {
            const auto record = table.m_records.find(serial);
            // An unsaved serial without a record was removed. If it was never stored either, the
            // DELETE matches no row and still ends with SQLITE_DONE.
            const bool exists = record != table.m_records.end();
            sqlite3_stmt* statement = exists ? write.get() : erase.get();
            // The kind is a key of m_tables and outlives the step, so SQLite need not copy it; the
            // serialized text below is a temporary and must be copied.
            sqlite3_bind_text(statement, 1, kind.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int64(statement, 2, serial);
            if (exists)
                sqlite3_bind_text(statement, 3, serialized(record->second).c_str(), -1, SQLITE_TRANSIENT);
            check(connection, sqlite3_step(statement) == SQLITE_DONE);
            sqlite3_reset(statement);
        }
    }
    execute(connection, "COMMIT");
}

} // namespace velk::standin
