#pragma once

#include "standin/store/Table.h"

#include <filesystem>

struct sqlite3;

namespace velk::standin {

/// Everything the server knows: read from SQLite once, worked on in memory, written back by `save`.
class Database {
    std::map<std::string, Table> m_tables;

public:
    Database(std::filesystem::path data, std::filesystem::path assets);

    void save();

    const std::filesystem::path dataFolder;
    const std::filesystem::path assetFolder;

    Table& users = m_tables["users"];
    Table& sessions = m_tables["sessions"];
    Table& devices = m_tables["devices"];
    Table& categories = m_tables["categories"];

    /// Events and their races alike.
    Table& trials = m_tables["trials"];
    Table& trialTypes = m_tables["trial_types"];
    Table& sponsors = m_tables["sponsors"];
    Table& rights = m_tables["rights"];
    /// Accounts registered to a trial.
    Table& entries = m_tables["entries"];
    /// People whom an organiser listed, whether or not they have an account.
    Table& guests = m_tables["guests"];
    /// Trophies attached to ranges of places.
    Table& awards = m_tables["awards"];
    Table& results = m_tables["results"];

    Table& trophies = m_tables["trophies"];
    Table& stickers = m_tables["stickers"];
    Table& catalogCategories = m_tables["catalog_categories"];
    Table& pictures = m_tables["pictures"];
    Table& banners = m_tables["banners"];
    Table& outbox = m_tables["outbox"];

private:
    void load();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace velk::standin
