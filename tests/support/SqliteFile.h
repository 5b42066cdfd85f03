#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

// Reaches into a store file behind the store's back, to damage or inspect it. sqlite3 comes
// with xq_host.

inline bool ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Runs a statement with one blob parameter, or a query when bytes is empty; answers the first
// column of the first row (empty text when there is none), or nothing on failure.
inline std::optional<std::string> RunSql(const std::filesystem::path& file, const std::string& sql,
                                         const std::optional<std::string>& bytes = std::nullopt) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        (!bytes || sqlite3_bind_blob(statement, 1, bytes->data(), static_cast<int>(bytes->size()),
                                     SQLITE_TRANSIENT) == SQLITE_OK)) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            result = std::string(data == nullptr ? "" : data,
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        } else if (step == SQLITE_DONE) {
            result = std::string();
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}
