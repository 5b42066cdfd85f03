#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameRecord.h"
#include "host/core/Result.h"
#include "host/storage/DataDirectory.h"

namespace screens {

// The saved games: record files (GameRecordFile's text) in the folder "records" of the data
// directory, named by the time of the save, "game-YYYYMMDD-HHMMSS.xqr" in UTC (with "-2", "-3"
// ... when that name is taken). Each is written atomically, so a save cut short leaves no half
// file behind.
class GameRecordShelf {
  public:
    static constexpr std::string_view kFolder = "records";
    static constexpr std::string_view kPrefix = "game-";
    static constexpr std::string_view kExtension = ".xqr";
    // The newest ones the open list shows.
    static constexpr std::size_t kMaxListed = 200;

    explicit GameRecordShelf(const host::DataDirectory& dataDirectory);

    // Saves the record; the name it was saved under, or why it could not be.
    host::Result<std::string> Save(const game::GameRecord& record, std::time_t now) const;
    // The names of the saved records, newest first; files of other names are left out.
    std::vector<std::string> List() const;
    // Reads and checks one saved record (GameRecordFile::Read).
    host::Result<game::GameRecord> Open(std::string_view name) const;

    // The name of a save at `now`, with `serial` > 1 appended as "-<serial>".
    static std::string NameAt(std::time_t now, int serial = 1);
    static bool IsRecordName(std::string_view name);

  private:
    host::Result<host::DataDirectory> folder_;
};

}  // namespace screens
