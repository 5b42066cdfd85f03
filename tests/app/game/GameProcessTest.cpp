// The game program as a player's system runs it (build/bin/xiangqi on SDL's offscreen driver,
// its data directory in a temporary folder): what its log writes to the terminal and the log
// file, and how a termination signal ends it during the start-up and in the frame loop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/GameLog.h"
#include "app/game/GameStores.h"
#include "app/game/TerminationSignals.h"
#include "host/storage/DataDirectory.h"
#include "localization/LocalizationLanguageItem.h"
#include "localization/StartupLanguage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PollUntil.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Quorin::MiniLocalization::StartupLanguage;
using Quorin::MiniLocalization::Core::LocalizationLanguageItem;

constexpr int kEnglish = 10;
// A protected value: it must never reach the log.
constexpr const char* kSecretKey = "SecretDocument";
constexpr const char* kSecret = "secret-token-5f3a9c";
constexpr const char* kBrokenOverrideError = "online override of English";

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string EnglishOverrideKey() {
    return std::string(LocalizationLanguageItem::kOnlineXmlStrKey) + "English";
}

// A language file of one text made of a megabyte of "\n" escapes: a heavy read at start-up.
std::string HeavyOverride() {
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?><Localization><Menu>)";
    text += R"(<Text name="setting_btn">)";
    for (int i = 0; i < 512 * 1024; ++i)
        text += "\\n";
    text += "</Text></Menu></Localization>";
    return text;
}

class GameProcessTest : public ::testing::Test {
  protected:
    // The stores as an earlier run left them: English chosen, a language override, a secret.
    void Seed(const std::string& englishOverride) {
        const host::DataDirectory directory(dataDirectory);
        app::game::GameStores stores(directory, [](const std::string&) {});
        ASSERT_TRUE(stores.Plain().SetInt(std::string(StartupLanguage::kLanguageIdKey), kEnglish));
        ASSERT_TRUE(stores.Plain().SetString(EnglishOverrideKey(), englishOverride));
        ASSERT_TRUE(stores.Protected().SetString(kSecretKey, kSecret));
    }

    void Start() {
        game = std::make_unique<ChildProcess>(XQ_BIN_DIR "/xiangqi", std::vector<std::string>{},
                                              std::map<std::string, std::string>{
                                                  {"XDG_DATA_HOME", (home / "data").string()},
                                                  {"SDL_VIDEODRIVER", "offscreen"},
                                                  {"SDL_AUDIODRIVER", "dummy"},
                                              },
                                              home / "stdout.txt", home / "stderr.txt");
        ASSERT_TRUE(game->Started());
    }

    // Waits until `file` holds `part`; false when the game ended first or the guard ran out.
    bool WaitFor(const fs::path& file, const std::string& part) {
        return PollUntil([&] {
                   return Read(file).find(part) != std::string::npos || !game->Running();
               }) &&
               Read(file).find(part) != std::string::npos;
    }

    bool EndedBy(int signal) {
        const std::optional<int> status = game->WaitForExit();
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal)
            << ChildProcess::Describe(status) << "\nstderr:\n"
            << Read(Stderr());
        return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
    }

    fs::path Stderr() const { return home / "stderr.txt"; }

    TempDirectory home;
    fs::path dataDirectory = home / "data" / "xiangqi";
    fs::path logFile = dataDirectory / app::game::GameLog::kFileName;
    std::unique_ptr<ChildProcess> game;
};

TEST_F(GameProcessTest, ABrokenLanguageFileIsReportedOnTheTerminalAndInTheLogFile) {
    Seed("<Localization><Text name=");
    Start();
    ASSERT_TRUE(WaitFor(logFile, kBrokenOverrideError)) << Read(Stderr());
    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit());

    const std::string inFile = Read(logFile);
    const std::string onTerminal = Read(Stderr());
    EXPECT_NE(inFile.find(" ERROR online override of English: "), std::string::npos) << inFile;
    EXPECT_NE(onTerminal.find(" ERROR online override of English: "), std::string::npos)
        << onTerminal;
    // Every level in the file, only warnings and errors on the terminal.
    EXPECT_NE(inFile.find(" INFO The game starts"), std::string::npos) << inFile;
    EXPECT_EQ(onTerminal.find(" INFO "), std::string::npos) << onTerminal;
    // Nothing the protected store keeps.
    EXPECT_EQ(inFile.find(kSecret), std::string::npos);
    EXPECT_EQ(onTerminal.find(kSecret), std::string::npos);
}

TEST_F(GameProcessTest, ALogFileThatCannotBeWrittenLeavesTheTerminalSaidOnce) {
    Seed("<Localization><Text name=");
    fs::create_directories(logFile);
    Start();
    ASSERT_TRUE(WaitFor(Stderr(), kBrokenOverrideError)) << Read(Stderr());
    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit());

    const std::string onTerminal = Read(Stderr());
    EXPECT_EQ(Count(onTerminal, "The log cannot be kept in its file"), 1) << onTerminal;
    EXPECT_NE(onTerminal.find(logFile.string()), std::string::npos) << onTerminal;
    EXPECT_NE(onTerminal.find(" ERROR online override of English: "), std::string::npos)
        << onTerminal;
    EXPECT_TRUE(fs::is_directory(logFile));
}

class GameProcessStartUp : public GameProcessTest, public ::testing::WithParamInterface<int> {};

// The signal comes while the start-up runs its synchronous steps (building the first scene,
// then the splash with its heavy language file); SDL's own handlers would have held it back
// as a quit event until a frame read it, and the game would have ended normally.
TEST_P(GameProcessStartUp, ASignalEndsTheGameByIt) {
    const int signal = GetParam();
    Seed(HeavyOverride());
    Start();
    ASSERT_TRUE(WaitFor(logFile, "The window is open")) << Read(Stderr());
    game->Signal(signal);
    EndedBy(signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, GameProcessStartUp, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             return app::game::TerminationSignals::Name(info.param);
                         });

TEST_F(GameProcessTest, InTheFrameLoopASignalClosesTheWindowAsAQuitWould) {
    Seed("");
    Start();
    ASSERT_TRUE(WaitFor(logFile, "the frame loop runs")) << Read(Stderr());
    game->Signal(SIGTERM);
    ASSERT_TRUE(EndedBy(SIGTERM));

    const std::string inFile = Read(logFile);
    const auto closing = inFile.find(" INFO SIGTERM received: closing the window");
    ASSERT_NE(closing, std::string::npos) << inFile;
    EXPECT_NE(inFile.find(" INFO The window is closed; the game ends", closing), std::string::npos)
        << inFile;
    // The stores were closed (SQLite folds and removes the write-ahead logs at the last
    // close) and keep what they held.
    for (const auto& entry : fs::directory_iterator(dataDirectory))
        EXPECT_EQ(entry.path().string().find("-wal"), std::string::npos) << entry.path();
    const host::DataDirectory directory(dataDirectory);
    std::vector<std::string> storeMessages;
    app::game::GameStores stores(
        directory, [&](const std::string& message) { storeMessages.push_back(message); });
    EXPECT_EQ(stores.Plain().GetInt(std::string(StartupLanguage::kLanguageIdKey)), kEnglish);
    EXPECT_EQ(stores.Protected().GetString(kSecretKey), kSecret);
    EXPECT_TRUE(storeMessages.empty());
}

}  // namespace
