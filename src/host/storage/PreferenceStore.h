#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/MessageLog.h"
#include "host/storage/PreferenceFile.h"
#include "host/storage/StoredValue.h"
#include "host/storage/ValueCodec.h"

namespace host {

// A key-value store of ints, floats and strings kept in an SQLite file.
//
// Reads answer from memory (the whole store is read when it opens). Every Set and Delete is
// written through in its own transaction and is on disk when it returns, so it survives the
// process being killed right after. Each key holds one value of one type: a Set of another
// type replaces the value, and a Get of a type other than the stored one answers its default
// (GetInt on a key holding a string gives the default). HasKey is true whatever the type.
//
// Opening never fails. A file that SQLite finds damaged, that is not a regular file or not a
// store of this kind is renamed to "<name>.corrupt-<UTC time>" with one message and a fresh
// store starts in its place. Nothing else counts as damage: a file that cannot be opened for
// writing (a full disk, an I/O error, another process's lock, a read-only file or folder) is
// never moved or changed; its values, when they can be read, are the start of the run, whose
// changes are kept in memory, with one message. When no file can be used at all the store
// lives in memory for this run, again with one message. IsPersistent() is false in both cases,
// and LosesChanges() tells that the player's changes of this run will not be kept.
class PreferenceStore {
  public:
    // A plain store: values are kept readable on disk.
    explicit PreferenceStore(std::filesystem::path file, MessageLog log = StderrLog());
    // A store whose values pass through the codec on their way to and from disk; an empty
    // path keeps the store in memory only.
    PreferenceStore(std::filesystem::path file, std::unique_ptr<ValueCodec> codec, MessageLog log);

    PreferenceStore(PreferenceStore&&) noexcept = default;
    PreferenceStore& operator=(PreferenceStore&&) noexcept = default;
    ~PreferenceStore() = default;

    // A store that is never written to disk (for tests and as the last resort).
    static PreferenceStore InMemory(MessageLog log = StderrLog());

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Each answers whether the change was stored; on failure the store is unchanged and the
    // reason goes to the log.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every change is already durable; this also folds the write-ahead log into the main file.
    bool Save();

    // Whether values reach the file (false after falling back to memory).
    bool IsPersistent() const { return persistent_; }
    // Whether the store was meant to keep its values in a file but does not: the file could
    // not be used at the start, or a change could not be written since. False for a store
    // made in memory.
    bool LosesChanges() const { return losesChanges_; }
    // Marks a store in memory as standing in for a file that could not be used.
    void MarkChangesLost() { losesChanges_ = true; }
    const std::filesystem::path& File() const { return file_; }

  private:
    const StoredValue* Find(std::string_view key) const;
    bool Store(std::string_view key, StoredValue value);
    // Runs a change on the file and reports a failure to the log.
    template <typename Change>
    bool Commit(Change change);

    void OpenOrRecover();
    // Opens the file and takes its values; on failure `opened` says why.
    bool TryOpen(const std::filesystem::path& file, PreferenceFile::Opened& opened);
    std::optional<std::filesystem::path> MoveFileAside(std::string& error) const;
    void FallBackToMemory(const std::string& reason);

    std::unique_ptr<ValueCodec> codec_;
    MessageLog log_;
    std::filesystem::path file_;
    bool persistent_ = false;
    bool losesChanges_ = false;
    std::optional<PreferenceFile> disk_;
    PreferenceFile::Values values_;
};

}  // namespace host
