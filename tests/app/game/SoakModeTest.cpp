// The game program's soak mode: its command line, a short run in a fresh data directory, and a
// player's first start on a Vietnamese system (played here through the screens) whose choices
// and counters a later soak run of the program finds in the same data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game/FirstScene.h"
#include "app/game/GamePilot.h"
#include "app/game/GameScreens.h"
#include "app/game/GameStores.h"
#include "app/game/ScriptedPlayer.h"
#include "app/game/SoakOptions.h"
#include "board/ChessIdentity.h"
#include "host/storage/DataDirectory.h"
#include "localization/SystemLanguage.h"
#include "room/ChineseChessRoomPopup.h"
#include "screens/MainScreenLayout.h"
#include "screens/SavedGameStore.h"
#include "screens/UIChooseLanguagePopup.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIViewConstanceId.h"

namespace {

namespace fs = std::filesystem;
using app::game::GamePilot;
using app::game::SoakOptions;
using Quorin::MiniLocalization::SystemLanguage;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::UIViewConstanceId;

constexpr const char* kVietnamese = "vi_VN.UTF-8";
constexpr int kEnglish = static_cast<int>(SystemLanguage::English);

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The program run to its end with these arguments, its data directory under `home`.
struct ProgramRun {
    std::optional<int> status;
    std::string out;
    std::string err;

    int ExitCode() const { return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1; }
};

ProgramRun RunProgram(const fs::path& home, const std::vector<std::string>& arguments,
                      const std::string& locale = "C") {
    ChildProcess program(XQ_BIN_DIR "/xiangqi", arguments,
                         {{"XDG_DATA_HOME", home.string()},
                          {"LC_ALL", locale},
                          {"SDL_VIDEODRIVER", "offscreen"},
                          {"SDL_AUDIODRIVER", "dummy"}},
                         home / "stdout.txt", home / "stderr.txt");
    ProgramRun run;
    run.status = program.WaitForExit();
    run.out = Read(home / "stdout.txt");
    run.err = Read(home / "stderr.txt");
    return run;
}

// What a soak run printed: its start line, its game lines, the stored counters and the summary.
struct SoakOutput {
    int startLanguage = -1;
    std::string popup;
    int startPlayed = -1;
    int startWon = -1;
    std::vector<std::string> outcomes;
    std::vector<int> plies;
    int storedLanguage = -1;
    int storedPlayed = -1;
    int storedWon = -1;
    std::string summaryLine;
};

SoakOutput ParseSoak(const std::string& out) {
    static const std::regex start(
        R"(start language (\d+) popup (shown|none) played (\d+) won (\d+))");
    static const std::regex gameLine(R"(game (\d+) (win|lose|draw) plies (\d+) rss (\d+))");
    static const std::regex stored(R"(stored language (\d+) played (\d+) won (\d+))");
    SoakOutput parsed;
    for (const std::string& line : Lines(out)) {
        std::smatch m;
        if (std::regex_match(line, m, start)) {
            parsed.startLanguage = std::stoi(m[1]);
            parsed.popup = m[2];
            parsed.startPlayed = std::stoi(m[3]);
            parsed.startWon = std::stoi(m[4]);
        } else if (std::regex_match(line, m, gameLine)) {
            EXPECT_EQ(std::stoi(m[1]), static_cast<int>(parsed.outcomes.size()) + 1) << line;
            parsed.outcomes.push_back(m[2]);
            parsed.plies.push_back(std::stoi(m[3]));
        } else if (std::regex_match(line, m, stored)) {
            parsed.storedLanguage = std::stoi(m[1]);
            parsed.storedPlayed = std::stoi(m[2]);
            parsed.storedWon = std::stoi(m[3]);
        } else {
            parsed.summaryLine = line;
        }
    }
    return parsed;
}

int Count(const std::vector<std::string>& outcomes, const std::string& outcome) {
    return static_cast<int>(std::count(outcomes.begin(), outcomes.end(), outcome));
}

// The output of a whole soak run of `games`: one line per game, counters that moved by the
// games that reached a result (a win, a loss or a draw by the rules of repetition, which ends
// before the ply limit; a game left at the limit is not counted), and the summary last with the
// same counts.
void ExpectCompleteSoak(const SoakOutput& soak, int games) {
    ASSERT_EQ(static_cast<int>(soak.outcomes.size()), games);
    const int won = Count(soak.outcomes, "win");
    const int lost = Count(soak.outcomes, "lose");
    const int drawn = Count(soak.outcomes, "draw");
    int drawnByRules = 0;
    for (std::size_t i = 0; i < soak.plies.size(); ++i) {
        EXPECT_GT(soak.plies[i], 0);
        if (soak.outcomes[i] == "draw") {
            EXPECT_LE(soak.plies[i], GamePilot::kMaxPlies);
            drawnByRules += soak.plies[i] < GamePilot::kMaxPlies ? 1 : 0;
        }
    }
    EXPECT_EQ(soak.storedPlayed, soak.startPlayed + won + lost + drawnByRules);
    EXPECT_EQ(soak.storedWon, soak.startWon + won);
    EXPECT_EQ(soak.storedLanguage, soak.startLanguage);
    const std::regex summary("soak: " + std::to_string(games) + " games, " + std::to_string(won) +
                             " won, " + std::to_string(lost) + " lost, " + std::to_string(drawn) +
                             R"( drawn, max rss [1-9]\d* kB)");
    EXPECT_TRUE(std::regex_match(soak.summaryLine, summary)) << soak.summaryLine;
}

// --- The command line ---------------------------------------------------------------------

struct GoodLine {
    std::vector<std::string> arguments;
    bool soak;
    int games;
    SoakOptions::Mode mode;
    int level;
};

TEST(SoakOptionsTest, ReadsTheGoodCommandLines) {
    const std::vector<GoodLine> cases{
        {{}, false, 0, SoakOptions::Mode::Classic, 0},
        {{"--soak", "3"}, true, 3, SoakOptions::Mode::Classic, 0},
        {{"--soak", "1", "--mode", "hide", "--level", "7"}, true, 1, SoakOptions::Mode::Hide, 7},
        {{"--level", "2", "--soak", "10"}, true, 10, SoakOptions::Mode::Classic, 2},
        {{"--soak", "2", "--mode", "hard"}, true, 2, SoakOptions::Mode::Hard, 0},
    };
    for (const GoodLine& c : cases) {
        const auto parsed = SoakOptions::Parse(c.arguments);
        ASSERT_TRUE(parsed) << parsed.Error();
        EXPECT_FALSE(parsed.Value().help);
        EXPECT_EQ(parsed.Value().soak, c.soak);
        EXPECT_EQ(parsed.Value().games, c.games);
        EXPECT_EQ(parsed.Value().mode, c.mode);
        EXPECT_EQ(parsed.Value().level, c.level);
    }
}

TEST(SoakOptionsTest, TheProgramRefusesABadCommandLineWithItsUsage) {
    const std::vector<std::vector<std::string>> bad{
        {"--soak"},
        {"--soak", "0"},
        {"--soak", "-1"},
        {"--soak", "2x"},
        {"--soak", "99999999999"},
        {"--soak", "2", "--soak", "3"},
        {"--soak", "2", "--mode", "blitz"},
        {"--soak", "2", "--level", "8"},
        {"--soak", "2", "--mode", "hard", "--level", "0"},
        {"--level", "1"},
        {"--verbose"},
        {"--help", "--soak", "1"},
        {"soak", "1"},
    };
    const TempDirectory home;
    for (const std::vector<std::string>& arguments : bad) {
        const ProgramRun run = RunProgram(home.Path(), arguments);
        std::string line;
        for (const std::string& argument : arguments)
            line += argument + " ";
        EXPECT_EQ(run.ExitCode(), 2) << line << ChildProcess::Describe(run.status);
        EXPECT_NE(run.err.find(SoakOptions::Usage()), std::string::npos) << line << run.err;
        EXPECT_TRUE(run.out.empty()) << line << run.out;
    }
    const ProgramRun help = RunProgram(home.Path(), {"--help"});
    EXPECT_EQ(help.ExitCode(), 0);
    EXPECT_EQ(help.out, SoakOptions::Usage());
    // Nothing was started: no data directory was made.
    EXPECT_FALSE(fs::exists(home.Path() / host::DataDirectory::kApplicationName));
}

// --- Soak runs ----------------------------------------------------------------------------

// Classic games at level 0 end in a result; the Hide games of the scripted player run to the
// ply limit and are left through the leave button and its confirmation.
TEST(SoakRunTest, GamesOnAFreshDataDirectoryEachReachAResult) {
    const std::vector<std::pair<std::vector<std::string>, int>> runs{
        {{"--soak", "2", "--level", "0"}, 2},
        {{"--soak", "1", "--mode", "hide"}, 1},
    };
    for (const auto& [arguments, games] : runs) {
        const TempDirectory home;
        const ProgramRun run = RunProgram(home.Path(), arguments);
        ASSERT_EQ(run.ExitCode(), 0) << ChildProcess::Describe(run.status) << run.out << run.err;
        const SoakOutput soak = ParseSoak(run.out);
        // A first start: the language choice came, and nothing was counted yet.
        EXPECT_EQ(soak.popup, "shown") << run.out;
        EXPECT_EQ(soak.startPlayed, 0);
        EXPECT_EQ(soak.startWon, 0);
        ExpectCompleteSoak(soak, games);
    }
}

// A Classic game against the bot on Black at level 0, kept as a run killed after these moves
// leaves it.
room::SavedGame KeptClassicGame(std::vector<std::string> moves) {
    room::SavedGame saved;
    saved.game = screens::UIInroomView::kClassic;
    for (const board::Team team : {board::Team::Red, board::Team::Black}) {
        for (int slot = 1; slot <= board::ChessIdentity::KingSlot; ++slot) {
            const int id = board::ChessIdentity::IdOf(slot, team);
            if (const auto square = board::ChessIdentity::ClassicSquareOf(id))
                saved.start.pieces.push_back({id, id, true, *square});
        }
    }
    saved.start.botTeam = board::Team::Black;
    saved.moves = std::move(moves);
    return saved;
}

struct KeptGameCase {
    std::vector<std::string> moves;
    const char* answer;
};

// A data directory with a language chosen and a game kept from a killed run: the soak answers
// the menu's offer (yes for an even number of plies, no for an odd one) and goes on to play.
TEST(SoakRunTest, AnswersTheOfferToContinueAKeptGame) {
    const std::vector<KeptGameCase> cases{{{"h2e2", "h9g7"}, "accepted"}, {{"h2e2"}, "declined"}};
    for (const KeptGameCase& c : cases) {
        const TempDirectory home;
        {
            app::game::GameStores stores(
                host::DataDirectory(home.Path() / host::DataDirectory::kApplicationName),
                [](const std::string& message) { ADD_FAILURE() << message; });
            screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
            screens::SavedGameStore::Save(KeptClassicGame(c.moves));
        }
        const ProgramRun run = RunProgram(home.Path(), {"--soak", "1", "--level", "0"});
        ASSERT_EQ(run.ExitCode(), 0) << ChildProcess::Describe(run.status) << run.out << run.err;
        const std::string offer =
            "continue offer " + std::string(c.answer) + " plies " + std::to_string(c.moves.size());
        const std::vector<std::string> lines = Lines(run.out);
        EXPECT_NE(std::find(lines.begin(), lines.end(), offer), lines.end()) << run.out;
        EXPECT_EQ(run.err.find("cannot be replayed"), std::string::npos) << run.err;
        const SoakOutput soak = ParseSoak(run.out);
        EXPECT_EQ(soak.popup, "none");
        ExpectCompleteSoak(soak, 1);
        // The game played to its end, continued or new, is no longer kept.
        app::game::GameStores stores(
            host::DataDirectory(home.Path() / host::DataDirectory::kApplicationName),
            [](const std::string& message) { ADD_FAILURE() << message; });
        EXPECT_FALSE(screens::SavedGameStore::Has()) << c.answer;
    }
}

// The system's language for one test: LC_ALL, which the device language is read from first.
class SystemLocale {
  public:
    explicit SystemLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        ::setenv("LC_ALL", locale, 1);
    }
    ~SystemLocale() {
        if (old_) {
            ::setenv("LC_ALL", old_->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

  private:
    std::optional<std::string> old_;
};

TEST(SoakRunTest, AFirstStartsChoicesAndCountersReachTheNextRunOfTheProgram) {
    const TempDirectory home;
    const host::DataDirectory directory(home.Path() / host::DataDirectory::kApplicationName);
    bool won = false;
    {
        const SystemLocale vietnamese(kVietnamese);
        app::game::GameStores stores(directory,
                                     [](const std::string& message) { ADD_FAILURE() << message; });
        xqtest::HeadlessDriver driver({}, Quorin::MiniSound::SoundManager::MixerRouting());
        for (const std::string& clip : app::game::FirstScene::SoundClips())
            driver.Audio().AddClip(clip, 0.5);
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string("soak-test-device"); };
        app::game::GameScreens::AddTo(setup, {[] {}, [](std::string_view) { return true; },
                                              [](std::string_view) { return true; }});
        screens::UIInroomView::SetLEVEL(0);
        auto built = app::game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
        ASSERT_TRUE(built) << built.Error();
        GamePilot pilot(driver.Scene(), [&driver](float delta) { driver.AdvanceFrames(1, delta); });

        // The first start asks for the language, the system's one picked, and the back key
        // does not close it.
        ASSERT_TRUE(pilot.WaitFor(
            [&] { return pilot.IsShown(UIViewConstanceId::UIMainScreenView); }, 10.0f));
        pilot.Seconds(0.5f);
        ASSERT_TRUE(pilot.IsShown(UIPopupConstanceId::UIChooseLanguagePopup));
        auto* popup = driver.Widget<screens::UIChooseLanguagePopup>(
            "Screens/" + std::string(UIPopupConstanceId::UIChooseLanguagePopup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->currentSystemLanguage(), static_cast<int>(SystemLanguage::Vietnamese));
        pilot.BackKey();
        pilot.Seconds(0.5f);
        ASSERT_TRUE(pilot.IsShown(UIPopupConstanceId::UIChooseLanguagePopup));

        // English is chosen and confirmed.
        const host::Node* english = nullptr;
        for (screens::UILanguageItemController* card : popup->Items())
            if (card->Item() != nullptr && card->Item()->SystemLanguage() == kEnglish)
                english = &card->GetNode();
        ASSERT_TRUE(pilot.Tap(english));
        ASSERT_TRUE(pilot.TapIn(UIPopupConstanceId::UIChooseLanguagePopup, "OkButton"));
        ASSERT_TRUE(pilot.WaitFor(
            [&] { return !pilot.IsShown(UIPopupConstanceId::UIChooseLanguagePopup); }, 5.0f));
        EXPECT_EQ(screens::UIMainScreenView::LANGUAGE_ID(), kEnglish);

        // A Classic game against level 0, played to a result.
        ASSERT_TRUE(pilot.TapIn(UIViewConstanceId::UIMainScreenView,
                                screens::MainScreenLayout::kClassicButton));
        ASSERT_TRUE(
            pilot.WaitFor([&] { return pilot.IsShown(UIViewConstanceId::UIInroomView); }, 5.0f));
        auto* view = Quorin::MiniPopup::UIManager::GetView<screens::UIInroomView>(
            UIViewConstanceId::UIInroomView);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Room(), nullptr);
        EXPECT_EQ(view->Room()->BotLv(), 0);
        app::game::ScriptedPlayer player;
        const GamePilot::Game played = pilot.PlayGame(player);
        // A win, a loss or a draw by the rules of repetition: each is counted as played.
        ASSERT_NE(played.outcome, GamePilot::Outcome::Stuck)
            << GamePilot::OutcomeName(played.outcome) << " " << played.problem;
        won = played.outcome == GamePilot::Outcome::Win;
        EXPECT_TRUE(pilot.IsShown(UIViewConstanceId::UIMainScreenView));
        EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
        EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), won ? 1 : 0);
    }

    // The next start of the program on the same system and data directory: no language
    // choice, English kept, and the counters go on from the first game.
    const ProgramRun run = RunProgram(home.Path(), {"--soak", "1", "--level", "0"}, kVietnamese);
    ASSERT_EQ(run.ExitCode(), 0) << ChildProcess::Describe(run.status) << run.out << run.err;
    const SoakOutput soak = ParseSoak(run.out);
    EXPECT_EQ(soak.popup, "none");
    EXPECT_EQ(soak.startLanguage, kEnglish);
    EXPECT_EQ(soak.startPlayed, 1);
    EXPECT_EQ(soak.startWon, won ? 1 : 0);
    ExpectCompleteSoak(soak, 1);

    // What the program left in the store is what it said.
    app::game::GameStores stores(directory,
                                 [](const std::string& message) { ADD_FAILURE() << message; });
    EXPECT_EQ(stores.Plain().GetInt(std::string(screens::UIMainScreenView::kLanguageIdKey), -1),
              kEnglish);
    EXPECT_EQ(stores.Plain().GetInt(std::string(screens::UIInroomView::kTotalPlayCountKey), -1),
              soak.storedPlayed);
    // No win leaves the win counter unwritten, at its default 0.
    EXPECT_EQ(stores.Plain().GetInt(std::string(screens::UIInroomView::kTotalPlayWinKey), 0),
              soak.storedWon);
}

}  // namespace
