#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

// A failed SQLite call, with SQLite's result code.
class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    // Whether another connection holds the lock the call needed.
    bool IsBusy() const;
    // Whether SQLite found the file damaged or not a database at all; a full disk, an I/O
    // error, a lock or a file that may not be written is no such finding.
    bool IsCorruption() const;

  private:
    int code_;
};

// One SQLite connection; every failed call throws SqliteError.
class SqliteDatabase {
  public:
    class Statement;

    // How a file is opened: for reading and writing (created when missing), for reading only
    // (with SQLite's locks, so another process's writes are seen whole), or as a file that
    // nothing changes (no locks and no shared memory beside it, which a read-only folder cannot
    // hold; a write-ahead log beside it is not read).
    enum class Access { ReadWrite, ReadOnly, Immutable };

    // The longest file path SQLite opens (its VFS's limit, less the room it keeps for the
    // "-journal" beside the file); a longer one fails as if it could not be opened.
    static std::size_t MaxPathLength();

    // Opens the database file; an empty path opens a private in-memory database.
    explicit SqliteDatabase(const std::string& path, Access access = Access::ReadWrite);

    // Whether SQLite could open the file for reading only (it does so silently when the file
    // or its folder may not be written), so every write would fail.
    bool IsReadOnly() const;

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    // The first column of the first row of a query returning one value.
    int64_t QueryInt(const char* sql);
    std::string QueryText(const char* sql);

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    [[noreturn]] void Fail(int code) const;

    std::unique_ptr<sqlite3, Closer> db_;
};

// A prepared statement; parameters and columns count from 1 and 0 as in SQLite.
class SqliteDatabase::Statement {
  public:
    void BindText(int index, std::string_view text);
    void BindBlob(int index, std::string_view bytes);
    void BindInt(int index, int64_t value);
    // Runs to the next row: true when a row is ready, false when the statement is done.
    bool Step();
    void Run() {
        while (Step()) {
        }
    }

    bool IsText(int column) const;
    int64_t ColumnInt(int column) const;
    // The column's bytes, valid until the next Step.
    std::string_view ColumnBytes(int column) const;

  private:
    friend class SqliteDatabase;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    void Check(int code) const;

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace host
