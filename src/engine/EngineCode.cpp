/*
 * Turns a bot level and a FEN into a move string, and picks opening moves from a book by the moves
 * already played. A bot table comes in as text, a file or JSON, is checked, and then replaces the
 * installed one; a search later looks up its level's settings there. The GetBestMove overloads end
 * in GetBestMoveExcluding, which holds a mutex while it loads the position into the one shared
 * engine and searches. Callers with their own engine enter through BestMoveWith or
 * BestMoveExcluding and take no lock.
 */
#include "engine/EngineCode.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/EngineError.h"
#include "helper/BoundedJson.h"
#include "helper/CustomDateTime.h"
#include "helper/CustomRandom.h"
#include "helper/RegularFile.h"

namespace engine {

using Engine = ChineseChessAIAPI::Engine;

// The index is the level number and the name is the table member read for it, so reordering the
// names would give levels other settings.
const std::array<std::string, EngineCode::LEVEL_COUNT> EngineCode::botNames = {
    "Ambra", "Oriel", "Prask", "Sylvo", "Quorin", "Temmo", "Ulrin", "Vessik"};
std::shared_ptr<const nlohmann::json> EngineCode::gsBots;
std::unique_ptr<Engine> EngineCode::engine;
std::mutex EngineCode::engineInUse;
std::atomic<uint32_t> EngineCode::gameSeed{0};

namespace {

// The largest setting a level may hold, far beyond any sensible time or depth.
constexpr int64_t MAX_SETTING = 1000000;

// A member of a level's settings: 0 when missing, otherwise a non-negative integer.
int ReadSetting(const nlohmann::json& level, const std::string& levelName, const char* member) {
    const auto it = level.find(member);
    if (it == level.end()) return 0;
    // The type test comes first because get would throw the JSON library's own exception on a
    // string. An unsigned value too large for int64_t, such as 18446744073709551615, turns into -1
    // and fails the sign test. The cap keeps the later narrowing to int lossless.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > MAX_SETTING)
        throw EngineError("bot level \"" + levelName + "\": \"" + member +
                          "\" must be a non-negative integer");
    return it->get<int>();
}

EngineError MissingLevel(const std::string& levelName) {
    return EngineError("bot level \"" + levelName + "\" is missing from the bot table");
}

}  // namespace

void EngineCode::CheckBotTable(const nlohmann::json& table, bool everyLevel) {
    if (!table.is_object()) throw EngineError("the bot table must be a JSON object");
    // Looks at the whole document, so deep nesting under a member that is no level name is refused
    // too.
    if (Helper::BoundedJson::DocumentNestsDeeperThan(table, Helper::BoundedJson::kMaxDepth))
        throw EngineError("the bot table is " + Helper::BoundedJson::TooDeepProblem());
    for (const std::string& name : botNames) {
        const auto it = table.find(name);
        if (it == table.end()) {
            if (everyLevel) throw MissingLevel(name);
            continue;
        }
        if (!it->is_object()) throw EngineError("bot level \"" + name + "\" must be an object");
        // The values are dropped; these calls are made for the exception a bad setting raises.
        ReadSetting(*it, name, "time");
        ReadSetting(*it, name, "depth");
        ReadSetting(*it, name, "weakness");
        if (ReadSetting(*it, name, "selective") > 1)
            throw EngineError("bot level \"" + name + "\": \"selective\" must be 0 or 1");
    }
}

void EngineCode::SetBotTable(nlohmann::json table) {
    // A level that is absent passes here and is reported when SettingsFor asks for it.
    CheckBotTable(table, false);
    // Moved, not copied: the table is handed over whole.
    gsBots = std::make_shared<const nlohmann::json>(std::move(table));
}

void EngineCode::LoadBotTableFile(const std::string& path) {
    // The table is a few hundred bytes; 1 MB leaves room for any sensible one.
    const Helper::RegularFile::Contents file = Helper::RegularFile::Read(path, 1024 * 1024);
    if (!file.Ok()) throw EngineError("cannot read the bot table " + file.error);
    LoadBotTableText(file.bytes, path);
}

void EngineCode::LoadBotTableText(std::string_view text, const std::string& origin) {
    std::string error;
    std::optional<nlohmann::json> table =
        Helper::BoundedJson::Parse(text, "the bot table " + origin, error);
    if (!table) throw EngineError(error);
    SetBotTable(std::move(*table));
}

EngineCode::BotSettings EngineCode::SettingsFor(int lv) {
    if (!gsBots) throw EngineError("the bot table is not set");
    // Level -3 becomes 0 and level 12 becomes 7, so the index below stays within botNames.
    lv = std::clamp(lv, 0, LEVEL_COUNT - 1);
    const std::string& name = botNames[lv];
    const auto it = gsBots->find(name);
    if (it == gsBots->end()) throw MissingLevel(name);
    return {ReadSetting(*it, name, "time"), ReadSetting(*it, name, "depth"),
            ReadSetting(*it, name, "weakness"), ReadSetting(*it, name, "selective")};
}

Engine& EngineCode::SharedEngine() {
    if (!engine) engine = std::make_unique<Engine>();
    return *engine;
}

std::string EngineCode::GetBestMove(std::string_view fen, int mode, int lv,
                                    std::string_view banMove) {
    // A local flag is enough, because the search clears its pointer to it before returning.
    const std::atomic<bool> never{false};
    return GetBestMove(fen, mode, lv, banMove, never);
}

namespace {

// The one-element list of a single ban, or no list when the ban is empty.
std::span<const std::string> BanList(const std::string& ban) {
    return ban.empty() ? std::span<const std::string>() : std::span<const std::string>(&ban, 1);
}

}  // namespace

std::string EngineCode::GetBestMove(std::string_view fen, int mode, int lv,
                                    std::string_view banMove, const std::atomic<bool>& stop) {
    // The span made from this string points at it, so the copy has to live until the search
    // returns.
    const std::string ban(banMove);
    return GetBestMoveExcluding(fen, mode, lv, BanList(ban), stop);
}

std::string EngineCode::GetBestMoveExcluding(std::string_view fen, int mode, int lv,
                                             std::span<const std::string> excludedMoves,
                                             const std::atomic<bool>& stop) {
    // Taken before the position is loaded, so that no other search can replace it midway. It is
    // declared before the watch and therefore released after it, when the stop pointer is already
    // cleared.
    const std::lock_guard<std::mutex> turn(engineInUse);
    Engine& shared = SharedEngine();
    // The flag is the caller's: it must not outlive this search on the shared engine.
    struct StopWatch {
        Engine& engine;
        // Runs on exceptions as well, such as a bad FEN or a missing level.
        ~StopWatch() { engine.SetStopSignal(nullptr); }
    } watch{shared};
    shared.SetStopSignal(&stop);
    // The position is read before the level so that a bad FEN is reported as such.
    shared.setBoard(fen, mode);
    // The empty FEN tells BestMoveExcluding that the board is already loaded.
    return BestMoveExcluding(shared, {}, mode, SettingsFor(lv), excludedMoves,
                             gameSeed.load(std::memory_order_relaxed));
}

MoveChooser::Limits EngineCode::LimitsFor(const BotSettings& settings, uint32_t noiseSeed) {
    constexpr int64_t second = Helper::CustomDateTime::ONE_SECOND_MILLITIME;
    return {settings.depth, settings.time * second, settings.selective != 0, settings.weakness,
            noiseSeed};
}

std::string EngineCode::BestMoveWith(Engine& target, std::string_view fen, int mode,
                                     BotSettings settings, std::string_view banMove,
                                     uint32_t noiseSeed) {
    const std::string ban(banMove);
    return BestMoveExcluding(target, fen, mode, settings, BanList(ban), noiseSeed);
}

std::string EngineCode::BestMoveExcluding(Engine& target, std::string_view fen, int mode,
                                          BotSettings settings,
                                          std::span<const std::string> excludedMoves,
                                          uint32_t noiseSeed) {
    if (!fen.empty()) target.setBoard(fen, mode);
    return Engine::moveToString(
        MoveChooser::Choose(target, LimitsFor(settings, noiseSeed), excludedMoves));
}

int EngineCode::getBookMove(const std::vector<std::string>& book) {
    return getBookMove(SharedEngine(), book);
}

int EngineCode::getBookMove(Engine& shared, const std::vector<std::string>& book) {
    const std::vector<std::string> played = shared.getMoves();
    if (played.empty()) {
        if (book.empty()) throw EngineError("the opening book is empty");
        const std::string& line =
            book[Helper::CustomRandom::Range(0, static_cast<int>(book.size()))];
        // With no space in the line, find gives npos and substr takes the whole line as the move.
        return shared.moveFromString(line.substr(0, line.find(' ')));
    }
    std::string prefix;
    for (const std::string& move : played)
        prefix += (prefix.empty() ? "" : " ") + move;
    std::vector<const std::string*> candidates;
    for (const std::string& line : book)
        if (line.starts_with(prefix)) candidates.push_back(&line);
    if (candidates.empty()) return 0;
    const std::string& line =
        *candidates[Helper::CustomRandom::Range(0, static_cast<int>(candidates.size()))];
    // The text after the prefix (up to a further occurrence) begins with a space and the next move.
    std::string rest = line.substr(prefix.size());
    const size_t again = rest.find(prefix);
    if (again != std::string::npos) rest.resize(again);
    // Nothing follows when the line ends at the prefix; another first character means the prefix
    // stopped inside a longer word. Both count as no book move.
    if (rest.size() < 2 || rest[0] != ' ') return 0;
    // In " h9g7 i9h9" the next space is at 5, so 4 characters are taken. Without one, npos - 1
    // still reaches past the end and substr stops at the end of the text.
    const std::string next = rest.substr(1, rest.find(' ', 1) - 1);
    if (next.size() < 4) return 0;
    return shared.moveFromString(next);
}

}  // namespace engine
