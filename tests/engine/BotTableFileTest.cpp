// The engine reads its bot table with the shared whole-file reader: something other than a
// regular file is refused at once (never waited on, never read without end), and so is a table
// beyond the cap, each with an error naming the file; the table set before stays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EngineCode.h"
#include "engine/EngineError.h"
#include "tests/support/FifoHangGuard.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct OddTableCase {
    const char* name;
    void (*place)(const fs::path& at);
    const char* problem;
};

const OddTableCase kOddTables[] = {
    {"Fifo", [](const fs::path& at) { ASSERT_TRUE(FifoHangGuard::Make(at)); },
     "not a regular file"},
    {"EndlessDevice", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     "not a regular file"},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }, "not a regular file"},
    {"BeyondTheCap",
     [](const fs::path& at) {
         std::ofstream(at, std::ios::binary) << "{}" << std::string(1u << 20u, ' ');
     },
     "too large"},
};

class OddBotTable : public testing::TestWithParam<OddTableCase> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "xq-bots-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(OddBotTable, IsRefusedNamingTheFile) {
    EngineCode::LoadBotTableFile(std::string(XQ_ASSET_DIR) + "/bots.json");
    const int depthBefore = EngineCode::SettingsFor(5).depth;
    const fs::path file = dir_ / "bots.json";
    GetParam().place(file);
    std::string error;
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(file, [&] {
        try {
            EngineCode::LoadBotTableFile(file.string());
        } catch (const engine::EngineError& thrown) {
            error = thrown.what();
        }
    }));
    EXPECT_THAT(error, HasSubstr(file.string()));
    EXPECT_THAT(error, HasSubstr(GetParam().problem));
    EXPECT_EQ(EngineCode::SettingsFor(5).depth, depthBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddBotTable, testing::ValuesIn(kOddTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
