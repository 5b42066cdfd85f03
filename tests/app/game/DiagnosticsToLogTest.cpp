// The platform's diagnostics, written to a stream, reach the debug log one line at a time as
// warnings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/DiagnosticsToLog.h"
#include "base/xDebug.h"

namespace {

using Level = Quorin::xDebug::Level;

// Installs a log receiver, writes to a stream over the buffer under test and compares what
// arrived, in order, with the expected warnings. Text is gathered across writes until a newline, a
// flush or the buffer's end sends it on.
struct Received {
    Level level;
    std::string message;
    bool operator==(const Received&) const = default;
};

TEST(DiagnosticsToLogTest, EachLineBecomesOneWarning) {
    std::vector<Received> received;
    const Quorin::xDebug::Installation installed([&](Level level, std::string_view message) {
        received.push_back({level, std::string(message)});
    });
    {
        // The inner scope destroys the buffer before the comparison, which is what delivers the
        // last, unterminated text.
        app::game::DiagnosticsToLog buffer;
        std::ostream diagnostics(&buffer);
        diagnostics << "Sound clip \"Tap\" cannot be played (" << 42 << ")\n";
        // The second newline in a row closes an empty line, which yields no warning.
        diagnostics << "two\nlines\n\n";
        diagnostics << "flushed " << 'x' << std::flush;
        diagnostics << "left at the end";
    }
    EXPECT_EQ(received, (std::vector<Received>{
                            {Level::Warning, "Sound clip \"Tap\" cannot be played (42)"},
                            {Level::Warning, "two"},
                            {Level::Warning, "lines"},
                            {Level::Warning, "flushed x"},
                            {Level::Warning, "left at the end"},
                        }));
}

}  // namespace
