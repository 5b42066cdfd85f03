#include "host/storage/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "helper/RegularFile.h"

namespace host {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";

// Waits this long for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 2000;

// Gives refusals made here the code SQLite uses for a file that is not a database, so they reach
// the catch in Open like its own errors.
SqliteError FormatError(const std::string& message) {
    return SqliteError(SQLITE_NOTADB, message);
}

}  // namespace

PreferenceFile::Opened PreferenceFile::Open(const std::filesystem::path& file,
                                            const ValueCodec& codec) {
    Opened opened;
    try {
        if (!file.empty()) CheckFiles(file, opened);
        SqliteDatabase db(file.string());
        if (db.IsReadOnly()) {
            ReadWithoutChange(db, codec, "it is read-only", opened);
            return opened;
        }
        Configure(db, file.empty());
        CheckIntegrity(db);
        CheckFormat(db, codec);
        opened.skippedRows = ReadValues(db, codec, opened.values);
        opened.file.emplace(PreferenceFile(std::move(db), codec));
    } catch (const SqliteError& error) {
        opened.values.clear();
        opened.error = error.what();
        opened.inUse = error.IsBusy();
        opened.corrupt = error.IsCorruption() && !opened.readOnly;
        if (!opened.corrupt && !opened.readOnly && !opened.unreadable && !file.empty()) {
            ReadAfterFailure(file, codec, opened);
        }
    }
    return opened;
}

void PreferenceFile::ReadAfterFailure(const std::filesystem::path& file, const ValueCodec& codec,
                                      Opened& opened) {
    using Access = SqliteDatabase::Access;
    // Without locks another process's half-done write could look like damage, so a store in
    // use is only read with them.
    const std::vector<Access> ways = opened.inUse
                                         ? std::vector<Access>{Access::ReadOnly}
                                         : std::vector<Access>{Access::ReadOnly, Access::Immutable};
    for (const Access access : ways) {
        Opened read;
        try {
            SqliteDatabase db(file.string(), access);
            ReadWithoutChange(db, codec, opened.error, read);
            read.inUse = opened.inUse;
            opened = std::move(read);
            return;
        } catch (const SqliteError&) {
            // Found damaged or not read at all: the file is still left as it is, since it
            // could not be opened for writing to tell.
        }
    }
}

void PreferenceFile::CheckFiles(const std::filesystem::path& file, Opened& opened) {
    // SQLite opens these companions by name on its own, so they are checked along with the main
    // file, before SQLite sees any of them.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string path = file.string() + suffix;
        struct stat info {};
        // A missing one is made by SQLite; a link is refused like anything not regular.
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (!S_ISREG(info.st_mode)) throw FormatError(path + ": not a regular file");
    }
    // SQLite treats a file it may not read like a damaged one; this open tells them apart.
    const int fd = Helper::RegularFile::OpenNonBlocking(file.c_str());
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    // Saved at once, because later calls may overwrite errno.
    const int error = errno;
    if (Helper::RegularFile::ProblemOf(error) == Helper::RegularFile::Problem::Missing) return;
    // Must be set before the throw: the catch in Open fills in only the message and the busy
    // state.
    opened.unreadable = true;
    throw SqliteError(SQLITE_CANTOPEN, file.string() + ": cannot be opened (" +
                                           std::generic_category().message(error) + ")");
}

void PreferenceFile::ReadWithoutChange(SqliteDatabase& db, const ValueCodec& codec,
                                       const std::string& reason, Opened& opened) {
    opened.readOnly = true;
    opened.writeProblem = reason;
    db.Execute(("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)).c_str());
    CheckIntegrity(db);
    if (!IsBlank(db)) {
        CheckKind(db, codec);
        opened.skippedRows = ReadValues(db, codec, opened.values);
    }
    Opened memory = Open({}, codec);
    if (!memory.file) throw SqliteError(SQLITE_ERROR, memory.error);
    opened.file = std::move(memory.file);
}

void PreferenceFile::Configure(SqliteDatabase& db, bool inMemory) {
    // Set first, so that the journal switch below already waits for a lock instead of failing at
    // once.
    db.Execute(("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)).c_str());
    // A file system without the shared memory WAL needs keeps the rollback journal; with
    // either journal, FULL syncs at every commit, so a change survives a crash of the process
    // and of the machine once its call returns.
    if (!inMemory) db.QueryText("PRAGMA journal_mode = WAL");
    db.Execute("PRAGMA synchronous = FULL");
}

// quick_check answers a single "ok" when it finds nothing wrong; otherwise its text goes into the
// error message.
void PreferenceFile::CheckIntegrity(SqliteDatabase& db) {
    const std::string verdict = db.QueryText("PRAGMA quick_check");
    if (verdict != "ok") throw FormatError("damaged database: " + verdict);
}

// Both conditions are needed: a database with tables but no id is not blank and goes on to
// CheckKind, rather than being stamped as a new store.
bool PreferenceFile::IsBlank(SqliteDatabase& db) {
    return db.QueryInt("PRAGMA application_id") == 0 &&
           db.QueryInt("SELECT count(*) FROM sqlite_schema") == 0;
}

// The kind is compared first, because the version number means something only within the same
// kind. Equal and older versions pass.
void PreferenceFile::CheckKind(SqliteDatabase& db, const ValueCodec& codec) {
    if (db.QueryInt("PRAGMA application_id") != codec.FileFormatId()) {
        throw FormatError("not a preference store of this kind");
    }
    if (db.QueryInt("PRAGMA user_version") > kFormatVersion) {
        throw FormatError("written by a newer version of the game");
    }
}

void PreferenceFile::CheckFormat(SqliteDatabase& db, const ValueCodec& codec) {
    if (IsBlank(db)) {
        // The id, the version and the table are committed together, so an interruption leaves the
        // file blank and the next Open starts over.
        db.Execute("BEGIN IMMEDIATE");
        db.Execute(("PRAGMA application_id = " + std::to_string(codec.FileFormatId())).c_str());
        db.Execute(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str());
        db.Execute(kCreateTable);
        db.Execute("COMMIT");
        return;
    }
    CheckKind(db, codec);
    db.Execute(kCreateTable);
}

// A row whose key is not text, or whose bytes the codec cannot decode, is counted and stays in the
// file, so one bad row does not cost the others. An SQLite error while stepping still ends the
// whole read.
std::size_t PreferenceFile::ReadValues(SqliteDatabase& db, const ValueCodec& codec,
                                       Values& values) {
    std::size_t skipped = 0;
    auto rows = db.Prepare("SELECT key, type, value FROM prefs");
    while (rows.Step()) {
        std::optional<StoredValue> value;
        if (rows.IsText(0)) {
            if (const auto text = codec.Decode(rows.ColumnBytes(2))) {
                value = StoredValue::FromText(rows.ColumnInt(1), *text);
            }
        }
        if (value) {
            values.insert_or_assign(std::string(rows.ColumnBytes(0)), std::move(*value));
        } else {
            ++skipped;
        }
    }
    return skipped;
}

// Runs one change and turns an SqliteError into a failed Status that begins, for example, "cannot
// store a value: "; other exceptions pass through.
template <typename Change>
Status PreferenceFile::Apply(const char* what, Change change) {
    try {
        change();
        return Status::Ok();
    } catch (const SqliteError& error) {
        return Status::Fail(std::string("cannot ") + what + ": " + error.what());
    }
}

// The key is the primary key, so storing it again replaces its row. The type number is kept beside
// the encoded text because ReadValues needs both to rebuild the value.
Status PreferenceFile::Put(std::string_view key, const StoredValue& value) {
    return Apply("store a value", [&] {
        auto statement =
            db_.Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
        statement.BindText(1, key);
        statement.BindInt(2, static_cast<int64_t>(value.GetType()));
        statement.BindBlob(3, codec_->Encode(value.ToText()));
        statement.Run();
    });
}

// Deleting a key that is not stored matches no row and still succeeds.
Status PreferenceFile::Remove(std::string_view key) {
    return Apply("delete a value", [&] {
        auto statement = db_.Prepare("DELETE FROM prefs WHERE key = ?");
        statement.BindText(1, key);
        statement.Run();
    });
}

Status PreferenceFile::RemoveAll() {
    return Apply("delete all values", [&] { db_.Execute("DELETE FROM prefs"); });
}

// A PASSIVE checkpoint copies what it can without waiting for readers or writers, so success does
// not mean that the whole log was moved.
Status PreferenceFile::Checkpoint() {
    return Apply("write the log into the store", [&] {
        auto statement = db_.Prepare("PRAGMA wal_checkpoint(PASSIVE)");
        statement.Run();
    });
}

}  // namespace host
