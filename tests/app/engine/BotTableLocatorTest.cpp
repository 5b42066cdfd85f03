// The engine program reads the bot table beside itself: a copy of the program started from a
// folder of the test's own finds the test's table there, and a table nested too deep is
// refused with the program's error instead of overflowing the stack.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppTestSupport.h"
#include "app/engine/CommandLine.h"
#include "tests/support/NestedDocuments.h"

namespace {

namespace fs = std::filesystem;
using engine_cli::CommandLine;

struct ProgramRun {
    int code = -1;
    std::string output;  // standard output and error together
};

// A copy of xiangqi-engine with the given bot table in assets/ beside it.
class ProgramCopy {
  public:
    ProgramCopy(const std::string& name, const std::string& botTable)
        : folder_(fs::path(::testing::TempDir()) / ("xq_engine_copy_" + name)) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "assets");
        fs::copy_file(fs::path(XQ_BIN_DIR) / "xiangqi-engine", Program());
        std::ofstream(folder_ / "assets" / "bots.json", std::ios::binary) << botTable;
    }
    ~ProgramCopy() { fs::remove_all(folder_); }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    fs::path Program() const { return folder_ / "xiangqi-engine"; }
    fs::path Table() const { return folder_ / "assets" / "bots.json"; }

    ProgramRun Run(const std::string& arguments) const {
        ProgramRun run;
        std::string line = "'";
        line.append(Program().string()).append("' ").append(arguments).append(" 2>&1");
        FILE* pipe = popen(line.c_str(), "r");
        if (pipe == nullptr) return run;
        std::array<char, 4096> buffer{};
        for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            run.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }

  private:
    fs::path folder_;
};

std::string ShippedTable() {
    std::ifstream file(std::string(XQ_ASSET_DIR) + "/bots.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(BotTableLocator, BestMoveReadsTheTableBesideTheProgramAndRefusesOneNestedTooDeep) {
    struct Case {
        const char* name;
        int memberDepth;  // arrays in an extra member of the shipped table
        bool accepted;
    };
    const Case cases[] = {
        {"at_limit", xqtest::kNestingLimit - 1, true},
        {"far_too_deep", xqtest::kFarTooDeep, false},
    };
    const std::string command = std::string("bestmove \"") + app_test::START + "\" --level 1";
    for (const Case& c : cases) {
        const ProgramCopy copy(c.name, xqtest::WithMember(ShippedTable(), "Deep",
                                                          xqtest::NestedArrays(c.memberDepth)));
        const ProgramRun run = copy.Run(command);
        if (c.accepted) {
            EXPECT_EQ(run.code, CommandLine::EXIT_OK) << c.name << ": " << run.output;
            // The answer is the move alone, on its line.
            ASSERT_EQ(run.output.size(), 5u) << c.name << ": " << run.output;
            EXPECT_TRUE(app_test::isLegalIn(engine_cli::PositionSetup(), run.output.substr(0, 4)))
                << c.name << ": " << run.output;
        } else {
            EXPECT_EQ(run.code, CommandLine::EXIT_BAD_INPUT) << c.name << ": " << run.output;
            EXPECT_NE(run.output.find("the bot table " + copy.Table().string() +
                                      ": nested deeper than 64"),
                      std::string::npos)
                << c.name << ": " << run.output;
        }
    }
}

}  // namespace
