#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class SqliteDatabase;

// A durable queue of text records (the analytics events waiting for their upload) in a SQLite
// file of its own: every Append is committed and synced before it returns, so a record
// survives the process being killed right after. The queue holds at most `capacity` records;
// an Append beyond it drops the oldest first. Sequence numbers only grow, so a batch taken
// from the front can be removed after its upload even when records were added meanwhile.
//
// A file SQLite finds damaged, or one of another kind, is moved aside with CorruptFile and a
// fresh queue takes its place; OpenProblem() then tells what was wrong. A file that cannot be
// opened for another reason (a full disk, an I/O error, a lock, a missing folder) is left as it
// is, and like every other failed call that throws SqliteError.
class EventOutbox {
  public:
    struct Record {
        int64_t sequence = 0;
        std::string text;
    };

    // An empty path keeps the queue in memory for the run (tests).
    EventOutbox(const std::string& path, std::size_t capacity);
    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;
    ~EventOutbox();

    // Appends one record; answers how many of the oldest were dropped to stay within capacity.
    std::size_t Append(std::string_view text);
    // Up to `count` records from the front, oldest first.
    std::vector<Record> Oldest(std::size_t count);
    // Removes every record up to and including the sequence number.
    void RemoveThrough(int64_t sequence);
    void Clear();
    std::size_t Count();
    std::size_t Capacity() const { return capacity_; }

    // Empty unless the file found at start could not be used and was moved aside.
    const std::string& OpenProblem() const { return openProblem_; }

  private:
    void Open(const std::string& path);
    static void Prepare(SqliteDatabase& db, bool inMemory);

    std::size_t capacity_;
    std::string openProblem_;
    std::unique_ptr<SqliteDatabase> db_;
};

}  // namespace host
