#pragma once

#include <mutex>
#include <streambuf>
#include <string>

namespace app::game {

// A stream buffer that hands every line written through it to the debug log as a warning, so
// the platform's diagnostics (a missing font, a sound clip that cannot be played), written to
// an std::ostream, land in the game's log with a time and a level like every other message.
// A line not yet ended goes out at sync (std::flush) or when the buffer ends.
//   DiagnosticsToLog buffer;
//   std::ostream diagnostics(&buffer);
class DiagnosticsToLog : public std::streambuf {
  public:
    DiagnosticsToLog() = default;
    ~DiagnosticsToLog() override;
    DiagnosticsToLog(const DiagnosticsToLog&) = delete;
    DiagnosticsToLog& operator=(const DiagnosticsToLog&) = delete;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    void Take(const char* text, std::streamsize count);
    void SendPending();

    std::mutex mutex_;
    std::string pending_;
};

}  // namespace app::game
