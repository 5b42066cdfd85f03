#include "host/storage/EventOutbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "host/storage/CorruptFile.h"
#include "host/storage/SqliteDatabase.h"

namespace host {
namespace {

// "XQEV": marks the file as an event queue of this game.
constexpr int64_t kApplicationId = 0x58514556;
constexpr int kBusyTimeoutMs = 2000;

// AUTOINCREMENT keeps SQLite from reusing a number even after the table is emptied, so removing
// through an old sequence cannot hit newer records.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS outbox (sequence INTEGER PRIMARY KEY AUTOINCREMENT, "
    "record TEXT NOT NULL)";

}  // namespace

// A capacity of 0 becomes 1; otherwise the trim in Append would delete the record just inserted.
EventOutbox::EventOutbox(const std::string& path, std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)) {
    Open(path);
}

EventOutbox::~EventOutbox() = default;

void EventOutbox::Open(const std::string& path) {
    try {
        db_ = std::make_unique<SqliteDatabase>(path);
        Prepare(*db_, path.empty());
        return;
    } catch (const SqliteError& error) {
        // Only a file found damaged or of another kind makes way for a fresh queue; a full
        // disk, an I/O error, a lock or a missing folder leaves the file as it is.
        if (path.empty() || !error.IsCorruption()) throw;
        openProblem_ = error.what();
    }
    db_.reset();
    const Result<std::filesystem::path> aside = CorruptFile::MoveAside(path);
    if (!aside) throw SqliteError(0, path + ": " + openProblem_ + "; " + aside.Error());
    openProblem_.append("; kept as ").append(aside.Value().string());
    db_ = std::make_unique<SqliteDatabase>(path);
    Prepare(*db_, false);
}

void EventOutbox::Prepare(SqliteDatabase& db, bool inMemory) {
    db.Execute(("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)).c_str());
    // WAL with FULL syncs at every commit: an appended record survives a crash of the process
    // and of the machine once Append returns.
    if (!inMemory) db.QueryText("PRAGMA journal_mode = WAL");
    db.Execute("PRAGMA synchronous = FULL");
    if (db.QueryText("PRAGMA quick_check") != "ok")
        throw SqliteError(SQLITE_CORRUPT, "damaged database");
    const int64_t id = db.QueryInt("PRAGMA application_id");
    const bool blank = id == 0 && db.QueryInt("SELECT count(*) FROM sqlite_schema") == 0;
    if (!blank && id != kApplicationId)
        throw SqliteError(SQLITE_NOTADB, "not an event queue of this game");
    db.Execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    db.Execute(kCreateTable);
}

std::size_t EventOutbox::Append(std::string_view text) {
    db_->Execute("BEGIN IMMEDIATE");
    try {
        SqliteDatabase::Statement insert = db_->Prepare("INSERT INTO outbox (record) VALUES (?)");
        insert.BindText(1, text);
        insert.Run();
        // With capacity 3 and records 5, 6 and 7 stored, inserting 8 deletes everything up to 8 -
        // 3 = 5 and leaves 6, 7 and 8.
        SqliteDatabase::Statement trim = db_->Prepare(
            "DELETE FROM outbox WHERE sequence <= (SELECT max(sequence) FROM outbox) - ?");
        trim.BindInt(1, static_cast<int64_t>(capacity_));
        trim.Run();
        // changes() reports the latest completed insert, update or delete on this connection, so
        // it has to be read right after the trim.
        const int64_t dropped = db_->QueryInt("SELECT changes()");
        db_->Execute("COMMIT");
        return static_cast<std::size_t>(dropped);
    } catch (const SqliteError&) {
        db_->Execute("ROLLBACK");
        throw;
    }
}

std::vector<EventOutbox::Record> EventOutbox::Oldest(std::size_t count) {
    SqliteDatabase::Statement query =
        db_->Prepare("SELECT sequence, record FROM outbox ORDER BY sequence LIMIT ?");
    query.BindInt(1, static_cast<int64_t>(count));
    std::vector<Record> records;
    while (query.Step())
        records.push_back({query.ColumnInt(0), std::string(query.ColumnBytes(1))});
    return records;
}

void EventOutbox::RemoveThrough(int64_t sequence) {
    SqliteDatabase::Statement remove = db_->Prepare("DELETE FROM outbox WHERE sequence <= ?");
    remove.BindInt(1, sequence);
    remove.Run();
}

void EventOutbox::Clear() {
    db_->Execute("DELETE FROM outbox");
}

std::size_t EventOutbox::Count() {
    return static_cast<std::size_t>(db_->QueryInt("SELECT count(*) FROM outbox"));
}

}  // namespace host
