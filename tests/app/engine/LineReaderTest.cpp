/*
 * Checks a line reader that bounds how much of one line it will hand over. Each case feeds a whole
 * text through readAll, which calls next until the end and records either the line or a marker for
 * one that was too long. The cases centre on the length cap and on what follows an over-long line,
 * since reading must resume at the next line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/engine/LineReader.h"

namespace {

using engine_cli::LineReader;

constexpr size_t CAP = LineReader::MAX_BYTES;

// What the reader gives for each line up to the end: the line, or "<too long>".
std::vector<std::string> readAll(const std::string& text) {
    std::istringstream input(text);
    LineReader reader(input);
    std::vector<std::string> seen;
    std::string line;
    // Only End stops the loop. A too-long result is recorded and reading goes on, which lets the
    // cases check the lines that come after it.
    for (auto result = reader.next(line); result != LineReader::Result::End;
         result = reader.next(line))
        seen.push_back(result == LineReader::Result::Line ? line : "<too long>");
    return seen;
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderCases, GivesEachLineAndSkipsTheOverLongOnes) {
    EXPECT_EQ(readAll(GetParam().text), GetParam().lines) << GetParam().name;
}

// These two texts sit on either side of the limit. The newline does not count towards it, since
// FULL followed by a newline is still accepted.
const std::string FULL(CAP, 'a');
const std::string OVER(CAP + 1, 'a');

// Text holding a zero byte is built with an explicit length, because a plain literal would end at
// that byte. A final newline closes its line and does not add an empty one after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderCases,
    testing::Values(
        ReadCase{"nothing", "", {}},
        ReadCase{"lines and empty lines", "uci\n\nisready\n", {"uci", "", "isready"}},
        ReadCase{"a last line without its newline", "uci\nisready", {"uci", "isready"}},
        ReadCase{"carriage returns and zero bytes are kept",
                 std::string("go\r\na\0b\n", 8),
                 {"go\r", std::string("a\0b", 3)}},
        ReadCase{"a line of exactly the cap", FULL + "\nisready\n", {FULL, "isready"}},
        ReadCase{"the cap at the end of the input", "uci\n" + FULL, {"uci", FULL}},
        ReadCase{"one byte over the cap", OVER + "\nisready\n", {"<too long>", "isready"}},
        ReadCase{"over the cap at the end of the input", "uci\n" + OVER, {"uci", "<too long>"}},
        ReadCase{"ten megabytes on one line",
                 std::string(10'000'000, 'a') + "\nstop\n",
                 {"<too long>", "stop"}},
        ReadCase{"over-long lines one after another",
                 OVER + "\n" + OVER + "\n\nuci\n",
                 {"<too long>", "<too long>", "", "uci"}}),
    [](const testing::TestParamInfo<ReadCase>& info) {
        // The case names contain spaces, which GoogleTest does not allow in test names, so the
        // index is used here and the readable name is printed on failure.
        return "Case" + std::to_string(info.index);
    });

}  // namespace
