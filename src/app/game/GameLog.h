#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "app/game/RotatingLogFile.h"
#include "base/xDebug.h"
#include "host/storage/DataDirectory.h"

namespace app::game {

// The game's log, the sink main installs for the framework's debug log: each message becomes
// one line with its time and level (LogLine). Warnings and errors go to the terminal (standard
// error in the game); every level goes to "xiangqi.log" in the data directory, which never
// grows past kCapBytes and is rotated to "xiangqi.log.1" (RotatingLogFile), so the log takes at
// most two such files. When the file cannot be written the log says so once on the terminal,
// with the reason, and goes on there only. Messages may come from any thread; writing never
// throws.
class GameLog {
  public:
    static constexpr const char* kFileName = "xiangqi.log";
    static constexpr std::size_t kCapBytes = 1024 * 1024;

    // A log on the terminal only.
    explicit GameLog(std::ostream& terminal);
    // A log on the terminal and in the file of `directory` (created when missing).
    GameLog(std::ostream& terminal, const host::DataDirectory& directory,
            std::size_t capBytes = kCapBytes);
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    void Write(Quorin::xDebug::Level level, std::string_view message) noexcept;
    // Write, as the sink of an xDebug::Installation; this log must outlive it.
    Quorin::xDebug::LevelSink Sink();

    // Whether lines still go to the file.
    bool WritesFile() const;

  private:
    void OpenFile(const host::DataDirectory& directory, std::size_t capBytes);
    void ToTerminal(const std::string& line);
    // Stops writing the file, saying so once on the terminal.
    void DropFile(const std::string& reason);

    mutable std::mutex mutex_;
    std::ostream& terminal_;
    std::unique_ptr<RotatingLogFile> file_;
};

}  // namespace app::game
