#include "app/game/GameLog.h"

#include <chrono>
#include <exception>

#include "app/game/LogLine.h"

namespace app::game {
namespace {

using Quorin::xDebug;

std::string Line(xDebug::Level level, std::string_view message) {
    return LogLine::Format(std::chrono::system_clock::now(), level, message);
}

}  // namespace

GameLog::GameLog(std::ostream& terminal) : terminal_(terminal) {}

GameLog::GameLog(std::ostream& terminal, const host::DataDirectory& directory, std::size_t capBytes)
    : terminal_(terminal) {
    const std::lock_guard lock(mutex_);
    OpenFile(directory, capBytes);
}

void GameLog::OpenFile(const host::DataDirectory& directory, std::size_t capBytes) {
    try {
        if (const host::Status made = directory.EnsureExists(); !made)
            return DropFile(made.Error());
        file_ = std::make_unique<RotatingLogFile>(directory.Root() / kFileName, capBytes);
        // Opened at once, so a directory that cannot be written is told at the start.
        if (const host::Status opened = file_->Open(); !opened) DropFile(opened.Error());
    } catch (const std::exception& error) {
        DropFile(error.what());
    }
}

xDebug::LevelSink GameLog::Sink() {
    return [this](xDebug::Level level, std::string_view message) { Write(level, message); };
}

bool GameLog::WritesFile() const {
    const std::lock_guard lock(mutex_);
    return file_ != nullptr;
}

void GameLog::Write(xDebug::Level level, std::string_view message) noexcept {
    try {
        const std::string line = Line(level, message);
        const std::lock_guard lock(mutex_);
        if (level != xDebug::Level::Info) ToTerminal(line);
        if (!file_) return;
        if (const host::Status appended = file_->Append(line); !appended)
            DropFile(appended.Error());
    } catch (...) {
        // Out of memory for the line: the message is lost, the game goes on.
    }
}

void GameLog::ToTerminal(const std::string& line) {
    // A stream that failed stays failed and writes nothing; it never throws unless asked to.
    terminal_ << line << std::flush;
}

void GameLog::DropFile(const std::string& reason) {
    file_.reset();
    ToTerminal(Line(xDebug::Level::Warning, "The log cannot be kept in its file (" + reason +
                                                "); warnings and errors go to the terminal only"));
}

}  // namespace app::game
