#include "host/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>

namespace host {
namespace {

// The path as an SQLite URI file name: every byte but letters, digits, "/" and "-._~"
// percent-encoded, so "?", "#" and "%" in a folder name stay part of the path.
std::string UriOf(const std::string& path, const char* parameters) {
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri + parameters;
}

}  // namespace

bool SqliteError::IsBusy() const {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_RECOVERY is 261, and 261 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void SqliteDatabase::Closer::operator()(sqlite3* db) const {
    // Unlike sqlite3_close, the v2 call accepts statements that are still alive and frees the
    // connection once the last one is finalized.
    sqlite3_close_v2(db);
}

bool SqliteError::IsCorruption() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::size_t SqliteDatabase::MaxPathLength() {
    // SQLite refuses a file whose path leaves no room for its journal's suffix.
    constexpr int kJournalSuffix = 8;
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int limit = vfs != nullptr ? vfs->mxPathname - kJournalSuffix : 0;
    return limit > 0 ? static_cast<std::size_t>(limit) : 0;
}

SqliteDatabase::SqliteDatabase(const std::string& path, Access access) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_NOFOLLOW;
    std::string name = path.empty() ? ":memory:" : path;
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            if (!path.empty()) name = UriOf(path, "?immutable=1");
            break;
    }
    const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) Fail(code);
    sqlite3_extended_result_codes(db, 1);
}

void SqliteDatabase::Fail(int code) const {
    const char* message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    throw SqliteError(code, message != nullptr ? message : sqlite3_errstr(code));
}

bool SqliteDatabase::IsReadOnly() const {
    // SQLite may open a write-protected file for reading only although READWRITE was asked for, so
    // a successful open does not prove that writing works.
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

void SqliteDatabase::Execute(const char* sql) {
    const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(code);
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(code);
    }
    return Statement(db_.get(), statement);
}

int64_t SqliteDatabase::QueryInt(const char* sql) {
    Statement statement = Prepare(sql);
    // A query without a row is an error here; rows after the first are ignored.
    if (!statement.Step()) throw SqliteError(SQLITE_ERROR, std::string("no result: ") + sql);
    return statement.ColumnInt(0);
}

std::string SqliteDatabase::QueryText(const char* sql) {
    Statement statement = Prepare(sql);
    if (!statement.Step()) throw SqliteError(SQLITE_ERROR, std::string("no result: ") + sql);
    // The bytes are copied because the view ends with the statement, which is finalized on return.
    return std::string(statement.ColumnBytes(0));
}

void SqliteDatabase::Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteDatabase::Statement::Check(int code) const {
    if (code == SQLITE_OK) return;
    const char* message = sqlite3_errmsg(db_);
    throw SqliteError(code, message != nullptr ? message : sqlite3_errstr(code));
}

void SqliteDatabase::Statement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before Step. The explicit size means no terminating zero is needed.
    Check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

void SqliteDatabase::Statement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob still needs a non-null pointer, or SQLite stores NULL.
    static constexpr char kEmpty = 0;
    Check(sqlite3_bind_blob64(statement_.get(), index, bytes.empty() ? &kEmpty : bytes.data(),
                              bytes.size(), SQLITE_TRANSIENT));
}

void SqliteDatabase::Statement::BindInt(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value));
}

bool SqliteDatabase::Statement::Step() {
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Neither a row nor the end: Check throws for such a code, so false means only that the
    // statement has finished.
    Check(code);
    return false;
}

bool SqliteDatabase::Statement::IsText(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_TEXT;
}

int64_t SqliteDatabase::Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string_view SqliteDatabase::Statement::ColumnBytes(int column) const {
    // The blob is fetched before its size, the order SQLite asks for, as fetching may convert the
    // value. The view holds only until the next Step or the end of the statement; NULL and a
    // zero-length value both give an empty view.
    const void* bytes = sqlite3_column_blob(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    if (bytes == nullptr || size <= 0) return {};
    return std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

}  // namespace host
