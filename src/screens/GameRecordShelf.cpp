/*
 * Saves, lists and reopens game records as files in one folder. The constructor asks for the
 * folder once and keeps the result, so a failure there shows up later: Save and Open pass its
 * error on, and List returns nothing. NameAt makes the names that Save uses, while IsRecordName
 * decides which names List shows and Open accepts, so a change to the pattern has to suit both.
 */
#include "screens/GameRecordShelf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "room/GameRecordFile.h"

namespace screens {

namespace {

// Serials tried before a save gives up on finding a free name.
constexpr int kMaxSerial = 99;

}  // namespace

GameRecordShelf::GameRecordShelf(const host::DataDirectory& dataDirectory)
    : folder_(dataDirectory.Subdirectory(kFolder)) {}

// A time of 0 with serial 2 gives "game-19700101-000000-2.xqr"; serial 1 adds no suffix.
std::string GameRecordShelf::NameAt(std::time_t now, int serial) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name(kPrefix);
    name.append(stamp);
    if (serial > 1) name.append("-").append(std::to_string(serial));
    name.append(kExtension);
    return name;
}

bool GameRecordShelf::IsRecordName(std::string_view name) {
    // The strict comparison asks for at least one character between prefix and extension, so
    // "game-.xqr" is refused. That middle part is not checked to be a time.
    return name.size() > kPrefix.size() + kExtension.size() && name.starts_with(kPrefix) &&
           name.ends_with(kExtension) && host::DataDirectory::IsPlainName(name);
}

host::Result<std::string> GameRecordShelf::Save(const game::GameRecord& record,
                                                std::time_t now) const {
    if (!folder_) return host::Result<std::string>::Fail(folder_.Error());
    const host::DataDirectory& folder = folder_.Value();
    for (int serial = 1; serial <= kMaxSerial; ++serial) {
        std::string name = NameAt(now, serial);
        // A taken name moves on to the next serial. A failed write, by contrast, ends the save at
        // once.
        if (folder.Exists(name)) continue;
        if (const host::Status written = folder.Write(name, room::GameRecordFile::Write(record));
            !written)
            return host::Result<std::string>::Fail(written.Error());
        return host::Result<std::string>::Ok(std::move(name));
    }
    return host::Result<std::string>::Fail("every name for a save at this time is taken");
}

std::vector<std::string> GameRecordShelf::List() const {
    std::vector<std::string> names;
    if (!folder_) return names;
    std::error_code error;
    // If the folder cannot be opened, the error_code form yields an end iterator instead of
    // throwing, and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Value().Root(), error)) {
        std::string name = entry.path().filename().string();
        if (IsRecordName(name) && entry.is_regular_file(error)) names.push_back(std::move(name));
    }
    // The names hold the time of the save, so the newest sort last.
    std::sort(names.begin(), names.end(), std::greater<>());
    // Cut only after sorting, since a directory is read in no particular order.
    if (names.size() > kMaxListed) names.resize(kMaxListed);
    return names;
}

host::Result<game::GameRecord> GameRecordShelf::Open(std::string_view name) const {
    if (!folder_) return host::Result<game::GameRecord>::Fail(folder_.Error());
    if (!IsRecordName(name)) {
        std::string error = "not the name of a saved game: \"";
        error.append(name).append("\"");
        return host::Result<game::GameRecord>::Fail(std::move(error));
    }
    const auto text = folder_.Value().Read(name, room::GameRecordFile::kMaxBytes);
    if (!text) return host::Result<game::GameRecord>::Fail(text.Error());
    return room::GameRecordFile::Read(text.Value());
}

}  // namespace screens
