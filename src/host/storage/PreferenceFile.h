#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/Result.h"
#include "host/storage/SqliteDatabase.h"
#include "host/storage/StoredValue.h"
#include "host/storage/ValueCodec.h"

namespace host {

// The SQLite file behind a preference store: one table of key, type code and encoded value.
// The file runs in WAL mode (where the file system allows it) with synchronous=FULL, so every
// change is on disk when the call that made it returns.
class PreferenceFile {
  public:
    using Values = std::map<std::string, StoredValue, std::less<>>;
    static constexpr int64_t kFormatVersion = 1;

    // What opening a file gave (defined below the class).
    struct Opened;

    // Opens or creates the file (an empty path: a database in memory), checks that it is an
    // intact store of the codec's kind and reads every value. The codec must outlive the file.
    // The file and the journals beside it must be regular files when they exist (SQLite would
    // wait for ever on a FIFO). A file that can only be read is read without a change, and
    // the file answered is then a database in memory that takes the changes of the run. So is
    // a file that cannot be opened for writing for any reason but damage (a full disk, an I/O
    // error, a lock, a read-only folder): it is read for reading only, or else as a file that
    // nothing changes, and never called damaged.
    static Opened Open(const std::filesystem::path& file, const ValueCodec& codec);

    Status Put(std::string_view key, const StoredValue& value);
    Status Remove(std::string_view key);
    Status RemoveAll();
    // Copies the write-ahead log into the main file (the log already holds every change).
    Status Checkpoint();

  private:
    PreferenceFile(SqliteDatabase db, const ValueCodec& codec)
        : db_(std::move(db)), codec_(&codec) {}

    static void CheckFiles(const std::filesystem::path& file, Opened& opened);
    // Reads the values of a file that is not written in this run, `reason` saying why.
    static void ReadWithoutChange(SqliteDatabase& db, const ValueCodec& codec,
                                  const std::string& reason, Opened& opened);
    // After a failure that is not damage: reads what can be read without writing.
    static void ReadAfterFailure(const std::filesystem::path& file, const ValueCodec& codec,
                                 Opened& opened);
    static void Configure(SqliteDatabase& db, bool inMemory);
    static bool IsBlank(SqliteDatabase& db);
    static void CheckKind(SqliteDatabase& db, const ValueCodec& codec);
    static void CheckFormat(SqliteDatabase& db, const ValueCodec& codec);
    static void CheckIntegrity(SqliteDatabase& db);
    static std::size_t ReadValues(SqliteDatabase& db, const ValueCodec& codec, Values& values);
    template <typename Change>
    Status Apply(const char* what, Change change);

    SqliteDatabase db_;
    const ValueCodec* codec_;
};

// What opening a file gave: the open file and its values, or why it could not be used.
struct PreferenceFile::Opened {
    std::optional<PreferenceFile> file;
    Values values;
    // Rows that were not a valid value (wrong type code, damaged or foreign bytes).
    std::size_t skippedRows = 0;
    std::string error;
    // SQLite found the file damaged or not a store (it could be opened for writing): the one
    // case in which it may be moved aside.
    bool corrupt = false;
    // The file is locked by another process: it is not damaged and must be left alone.
    bool inUse = false;
    // The file cannot be written (its values were read when they could be) or cannot be read
    // at all (no permission, an error of the system): it is not damaged and must be left alone.
    bool readOnly = false;
    bool unreadable = false;
    // Why a file that was read cannot take the run's changes.
    std::string writeProblem;
};

}  // namespace host
