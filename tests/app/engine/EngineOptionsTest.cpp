/*
 * Checks the engine options that a protocol client can set: their defaults, the lines that
 * advertise them, and how names and values are read. Each test starts from its own EngineOptions,
 * changes it through set and reads the result back through the getters. A refused set must throw a
 * UsageError and leave the earlier values in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/engine/EngineOptions.h"
#include "app/engine/UsageError.h"

namespace {

using engine_cli::EngineOptions;

TEST(EngineOptions, DefaultsAreClassicNoLevelSixteenMegabytesAndSeconds) {
    const EngineOptions options;
    // Mode is held as a number: 0 for classic and 1 for hide.
    EXPECT_EQ(options.mode(), 0);
    EXPECT_FALSE(options.level().has_value());
    EXPECT_EQ(options.hashMb(), 16);
    EXPECT_FALSE(options.useMillisec());
}

TEST(EngineOptions, DescribesEveryOptionInBothSyntaxes) {
    const auto uci = EngineOptions::describe(EngineOptions::Syntax::Uci);
    const auto ucci = EngineOptions::describe(EngineOptions::Syntax::Ucci);
    ASSERT_EQ(uci.size(), 4u);
    ASSERT_EQ(ucci.size(), 4u);
    // The advertised default is the level a go without limits plays while none is set.
    ASSERT_EQ(EngineOptions::DEFAULT_LEVEL, 7);
    // The two syntaxes differ in more than the word "name": UCI puts the default before the
    // bounds, and UCCI puts it after them.
    EXPECT_EQ(uci[1], "option name Level type spin default 7 min 0 max 7");
    EXPECT_EQ(ucci[1], "option Level type spin min 0 max 7 default 7");
    EXPECT_EQ(uci[0], "option name Mode type combo default classic var classic var hide");
}

TEST(EngineOptions, SetsEachOptionInAnyLetterCase) {
    EngineOptions options;
    options.set("HASH", "64");
    // A second name for the same setting: it overwrites the 64 set just above, which is why hashMb
    // is 4 below.
    options.set("hashsize", "4");
    options.set("mode", "Hide");
    options.set("Level", "7");
    options.set("UseMillisec", "on");
    EXPECT_EQ(options.hashMb(), 4);
    EXPECT_EQ(options.mode(), 1);
    EXPECT_EQ(options.level(), 7);
    EXPECT_TRUE(options.useMillisec());
    options.set("usemillisec", "false");
    EXPECT_FALSE(options.useMillisec());
}

struct BadOption {
    const char* name;
    const char* value;
    const char* message;
};

class EngineOptionsErrors : public testing::TestWithParam<BadOption> {};

TEST_P(EngineOptionsErrors, NameTheProblemAndChangeNothing) {
    EngineOptions options;
    // 32 differs from the default of 16, so the check after the failure can tell a kept value from
    // one that was reset.
    options.set("Hash", "32");
    try {
        options.set(GetParam().name, GetParam().value);
        // Reached only if set did not throw; FAIL records the failure and returns, so the checks
        // below are not run.
        FAIL() << "accepted " << GetParam().name << " = " << GetParam().value;
    } catch (const engine_cli::UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(options.hashMb(), 32);
    EXPECT_EQ(options.mode(), 0);
    EXPECT_FALSE(options.level().has_value());
    EXPECT_FALSE(options.useMillisec());
}

// The Hash rows sit just outside the range: 3 and 65 are refused here, while 4 and 64 are accepted
// in the test above. An empty value is reported as not being a number, not as out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineOptionsErrors,
    testing::Values(BadOption{"Hash", "3", "option Hash \"3\" is out of range"},
                    BadOption{"Hash", "65", "out of range"},
                    BadOption{"Hash", "", "option Hash must be a whole number"},
                    BadOption{"Level", "-1", "option Level \"-1\" is out of range"},
                    BadOption{"Mode", "xiangqi", "game mode must be classic or hide"},
                    BadOption{"usemillisec", "yes", "takes true or false, not \"yes\""},
                    BadOption{"Threads", "4", "unknown option \"Threads\""}));

}  // namespace
