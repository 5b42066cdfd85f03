#include "host/storage/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include "host/storage/CorruptFile.h"
#include "host/storage/PlainCodec.h"

namespace host {
namespace {

bool Exists(const std::filesystem::path& path) {
    // lstat does not follow links, so a symbolic link with no target still counts as existing. A
    // path that cannot be examined counts as absent.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    return path.string() + suffix;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, MessageLog log)
    : PreferenceStore(std::move(file), std::make_unique<PlainCodec>(), std::move(log)) {}

PreferenceStore::PreferenceStore(std::filesystem::path file, std::unique_ptr<ValueCodec> codec,
                                 MessageLog log)
    : codec_(std::move(codec)), log_(std::move(log)), file_(std::move(file)) {
    // An empty log is replaced before opening, because opening may already have something to
    // report.
    if (!log_) log_ = StderrLog();
    OpenOrRecover();
}

PreferenceStore PreferenceStore::InMemory(MessageLog log) {
    // The empty path leads OpenOrRecover straight to the memory fallback, which logs nothing when
    // there is no file name.
    return PreferenceStore({}, std::make_unique<PlainCodec>(), std::move(log));
}

const StoredValue* PreferenceStore::Find(std::string_view key) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // The pointer answered is valid until that entry is erased or the map is replaced.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const StoredValue* value = Find(key);
    // AsInt gives null for a value of another type, so a missing key and a wrong type both end at
    // the default.
    const int32_t* number = value != nullptr ? value->AsInt() : nullptr;
    return number != nullptr ? *number : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* value = Find(key);
    const float* number = value != nullptr ? value->AsFloat() : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = Find(key);
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    return text != nullptr ? *text : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    return Store(key, StoredValue(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Store(key, StoredValue(value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Store(key, StoredValue(std::string(value)));
}

bool PreferenceStore::Store(std::string_view key, StoredValue value) {
    const StoredValue* current = Find(key);
    // Setting the value a key already holds succeeds without a transaction, so repeated identical
    // Sets cost no disk write.
    if (current != nullptr && current->SameAs(value)) return true;
    // The file is changed first; on failure the map keeps the old value and still agrees with the
    // disk.
    if (!Commit([&](PreferenceFile& disk) { return disk.Put(key, value); })) return false;
    values_.insert_or_assign(std::string(key), std::move(value));
    return true;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    // A key that is absent from the map still goes to the file, and its absence is no failure
    // here.
    if (!Commit([&](PreferenceFile& disk) { return disk.Remove(key); })) return false;
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    return true;
}

bool PreferenceStore::DeleteAll() {
    if (!Commit([](PreferenceFile& disk) { return disk.RemoveAll(); })) return false;
    values_.clear();
    return true;
}

bool PreferenceStore::Save() {
    return Commit([](PreferenceFile& disk) { return disk.Checkpoint(); });
}

template <typename Change>
bool PreferenceStore::Commit(Change change) {
    const Status status = disk_ ? change(*disk_) : Status::Fail("the store could not be opened");
    if (!status) {
        log_("preference store " + file_.string() + ": " + status.Error());
        if (!file_.empty()) losesChanges_ = true;
    }
    return status.IsOk();
}

void PreferenceStore::OpenOrRecover() {
    if (file_.empty()) return FallBackToMemory({});
    PreferenceFile::Opened failed;
    if (TryOpen(file_, failed)) return;
    const std::string& error = failed.error;
    if (!Exists(file_)) return FallBackToMemory(error);
    if (failed.inUse) return FallBackToMemory(error + "; another process is using it");
    // Only a file SQLite calls damaged is moved aside; one that merely cannot be written or
    // read now (a full disk, an I/O error) is kept for a later run.
    if (!failed.corrupt) return FallBackToMemory(error + "; it is left as it is");
    std::string moveError;
    const auto aside = MoveFileAside(moveError);
    if (!aside) return FallBackToMemory(error + "; it cannot be moved aside: " + moveError);
    PreferenceFile::Opened fresh;
    if (!TryOpen(file_, fresh)) {
        return FallBackToMemory(error + "; moved it to " + aside->string() +
                                " but a fresh store cannot be made either: " + fresh.error);
    }
    log_("preference store " + file_.string() + " could not be read (" + error + "); moved it to " +
         aside->string() + " and started a fresh store");
}

bool PreferenceStore::TryOpen(const std::filesystem::path& file, PreferenceFile::Opened& opened) {
    opened = PreferenceFile::Open(file, *codec_);
    if (!opened.file) return false;
    disk_ = std::move(opened.file);
    values_ = std::move(opened.values);
    persistent_ = !file.empty() && !opened.readOnly;
    losesChanges_ = !file.empty() && opened.readOnly;
    if (opened.skippedRows > 0) {
        log_("preference store " + file_.string() + ": ignored " +
             std::to_string(opened.skippedRows) + " damaged or unreadable value(s)");
    }
    if (opened.readOnly) {
        log_("preference store " + file_.string() + " cannot be written (" + opened.writeProblem +
             "); its values are read and left as they are, and changes of this run are kept in "
             "memory only");
    }
    return true;
}

std::optional<std::filesystem::path> PreferenceStore::MoveFileAside(std::string& error) const {
    const auto aside = CorruptFile::MoveAside(file_);
    if (!aside) {
        error = aside.Error();
        return std::nullopt;
    }
    // The write-ahead log belongs to the moved file; a fresh store must not replay it.
    const auto wal = WithSuffix(file_, "-wal");
    // SQLite finds a log by the database's name plus "-wal", so the log takes the new name too:
    // "a.db" moved to "a.db.x" gets "a.db.x-wal". The "-shm" file is only an index that SQLite
    // rebuilds from the log, so it can be deleted.
    if (Exists(wal)) ::rename(wal.c_str(), WithSuffix(aside.Value(), "-wal").c_str());
    ::unlink(WithSuffix(file_, "-shm").c_str());
    return aside.Value();
}

void PreferenceStore::FallBackToMemory(const std::string& reason) {
    PreferenceFile::Opened memory;
    TryOpen({}, memory);
    persistent_ = false;
    losesChanges_ = !file_.empty();
    if (!file_.empty()) {
        log_("preference store " + file_.string() + " cannot be used (" + reason +
             "); settings of this run are kept in memory only");
    }
}

}  // namespace host
