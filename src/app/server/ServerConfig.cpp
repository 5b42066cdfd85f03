/*
 * Lays a JSON object over the current settings and refuses members it does not know. The text is
 * parsed, its member names are checked, and each value present is read against its range, while an
 * absent one falls back to a default or to the value already held. Apply does all this on a copy
 * and assigns it only after Check has accepted the combination, so a throw on the way leaves the
 * object as it was. LoadFile is the same path with the text taken from a file.
 */
#include "app/server/ServerConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "app/server/ConfigError.h"
#include "engine/Engine.h"
#include "helper/BoundedJson.h"
#include "helper/RegularFile.h"

namespace engine_server {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxConfigBytes = 64 * 1024;
constexpr int kMaxLevel = 99;
constexpr int kMaxDepth = 64;
constexpr int kMaxMs = 600000;

[[noreturn]] void Fail(const std::string& origin, const std::string& member,
                       const std::string& problem) {
    std::string message = origin;
    message.append(": \"").append(member).append("\" ").append(problem);
    throw ConfigError(message);
}

// The fallback is returned as it is, without a range check. The path only serves the message: it
// is empty for members of the root, which are then named without a prefix.
int IntIn(const json& object, const char* name, int min, int max, int fallback,
          const std::string& origin, const std::string& path) {
    if (!object.contains(name)) return fallback;
    const json& value = object.at(name);
    const std::string member = path.empty() ? name : path + "." + name;
    // A number written with a decimal point is refused even when it is whole: 8 passes, 8.0 does
    // not.
    if (!value.is_number_integer()) Fail(origin, member, "must be an integer");
    // Read as long long so that the range test sees the real value: 4294967297 is refused here,
    // where an int could have wrapped it to 1.
    const auto number = value.get<long long>();
    if (number < min || number > max)
        Fail(origin, member, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(number);
}

// A misspelt member fails here; the reads by name would take it for an absent one and quietly keep
// the fallback.
void RequireOnly(const json& object, const std::set<std::string>& known, const std::string& origin,
                 const std::string& path) {
    if (!object.is_object()) Fail(origin, path, "must be an object");
    for (const auto& item : object.items())
        if (!known.contains(item.key()))
            Fail(origin, path.empty() ? item.key() : path + "." + item.key(), "is not an option");
}

LevelSettings ReadLevel(const json& value, const std::string& origin, const std::string& path) {
    RequireOnly(value, {"backend", "depth", "timeMs"}, origin, path);
    LevelSettings level;
    const std::string backend = value.value("backend", std::string("own"));
    if (value.contains("backend") && !value.at("backend").is_string())
        Fail(origin, path + ".backend", "must be a string");
    if (backend == "own") {
        level.backend = BackendKind::Own;
    } else if (backend == "uci") {
        level.backend = BackendKind::Uci;
    } else {
        Fail(origin, path + ".backend", "must be \"own\" or \"uci\"");
    }
    level.depth = IntIn(value, "depth", 0, kMaxDepth, 0, origin, path);
    level.timeMs = IntIn(value, "timeMs", 0, kMaxMs, 0, origin, path);
    // Zero means unset for both, so a level has to bound its search in at least one way: {"depth":
    // 6} passes, while {} and {"depth": 0} are refused.
    if (level.depth == 0 && level.timeMs == 0) Fail(origin, path, "needs a depth or a time");
    return level;
}

// The result replaces the configured levels as a whole, nothing is merged: a file that lists only
// level 3 leaves no level 8 behind.
std::map<int, LevelSettings> ReadLevels(const json& value, const std::string& origin) {
    if (!value.is_object() || value.empty()) Fail(origin, "levels", "must be a non-empty object");
    std::map<int, LevelSettings> levels;
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        const std::string path = "levels." + key;
        int level = -1;
        // These tests come before stoi, which would throw on "x" and read "8x" as 8. A key that
        // fails them leaves level at -1 and is refused below; "-1" fails too, as the minus is not
        // a digit.
        if (!key.empty() && key.size() <= 2 &&
            key.find_first_not_of("0123456789") == std::string::npos)
            level = std::stoi(key);
        if (level < 0 || level > kMaxLevel)
            Fail(origin, path, "is not a level number from 0 to " + std::to_string(kMaxLevel));
        levels[level] = ReadLevel(item.value(), origin, path);
    }
    return levels;
}

// Starts from fresh settings, so a "uci" object replaces the whole group: if it leaves out startMs
// the value is 5000, whatever an earlier Apply had set. A missing command is accepted here,
// because only Check knows whether a level needs one.
UciSettings ReadUci(const json& value, const std::string& origin) {
    RequireOnly(value,
                {"command", "options", "rankBase", "workers", "startMs", "graceMs", "searchMoves"},
                origin, "uci");
    UciSettings uci;
    if (value.contains("command")) {
        const json& command = value.at("command");
        if (!command.is_array() || command.empty())
            Fail(origin, "uci.command", "must be a non-empty array of strings");
        for (const json& word : command) {
            if (!word.is_string() || word.get<std::string>().empty())
                Fail(origin, "uci.command", "must be a non-empty array of strings");
            uci.command.push_back(word.get<std::string>());
        }
    }
    if (value.contains("options")) {
        const json& options = value.at("options");
        if (!options.is_object()) Fail(origin, "uci.options", "must be an object");
        // Members arrive sorted by key, as nlohmann::json stores them, and not in the order of the
        // file.
        for (const auto& item : options.items()) {
            const json& option = item.value();
            std::string text;
            if (option.is_string()) {
                text = option.get<std::string>();
            } else if (option.is_number_integer() || option.is_boolean()) {
                // dump gives the plain text of the value: 64 becomes "64" and true becomes "true".
                text = option.dump();
            } else {
                Fail(origin, "uci.options." + item.key(), "must be a string, integer or boolean");
            }
            // UCI is a protocol of lines: a line break in a name or value would end the setoption
            // command early and make the rest a command of its own.
            if (item.key().find_first_of("\r\n") != std::string::npos ||
                text.find_first_of("\r\n") != std::string::npos)
                Fail(origin, "uci.options." + item.key(), "must be one line");
            uci.options.emplace_back(item.key(), text);
        }
    }
    uci.rankBase = IntIn(value, "rankBase", 0, 1, 0, origin, "uci");
    uci.workers = IntIn(value, "workers", 1, ServerConfig::kMaxWorkers, 1, origin, "uci");
    uci.startMs = IntIn(value, "startMs", 100, kMaxMs, 5000, origin, "uci");
    uci.graceMs = IntIn(value, "graceMs", 10, kMaxMs, 1000, origin, "uci");
    if (value.contains("searchMoves")) {
        if (!value.at("searchMoves").is_boolean())
            Fail(origin, "uci.searchMoves", "must be true or false");
        uci.searchMoves = value.at("searchMoves").get<bool>();
    }
    return uci;
}

}  // namespace

void ServerConfig::Apply(std::string_view jsonText, const std::string& origin) {
    std::string error;
    const auto document = Helper::BoundedJson::Parse(jsonText, origin, error);
    if (!document) throw ConfigError(error);
    const json& root = *document;
    // The host, the port and the certificate paths are not among these names, so a file that sets
    // one of them is refused.
    RequireOnly(root,
                {"workers", "hashMb", "queue", "queueWaitMs", "connections", "maxBodyBytes",
                 "maxMoveMs", "keepAliveRequests", "defaultLevel", "levels", "uci"},
                origin, "");
    // The fallbacks below are the current members, so configurations can be applied one after
    // another: a second one that gives only "queue" keeps the hashMb of the first.
    ServerConfig next = *this;
    next.workers = IntIn(root, "workers", 1, kMaxWorkers, workers, origin, "");
    next.hashMb = IntIn(root, "hashMb", ChineseChessAIAPI::Engine::MIN_HASH_MEGABYTES,
                        ChineseChessAIAPI::Engine::MAX_HASH_MEGABYTES, hashMb, origin, "");
    next.queue = IntIn(root, "queue", 0, kMaxQueue, queue, origin, "");
    next.queueWaitMs = IntIn(root, "queueWaitMs", 100, kMaxMs, queueWaitMs, origin, "");
    next.connections = IntIn(root, "connections", 1, kMaxQueue, connections, origin, "");
    next.maxBodyBytes = IntIn(root, "maxBodyBytes", 64, 1 << 20, maxBodyBytes, origin, "");
    next.maxMoveMs = IntIn(root, "maxMoveMs", 10, kMaxMs, maxMoveMs, origin, "");
    next.keepAliveRequests =
        IntIn(root, "keepAliveRequests", 1, 1000, keepAliveRequests, origin, "");
    next.defaultLevel = IntIn(root, "defaultLevel", 0, kMaxLevel, defaultLevel, origin, "");
    if (root.contains("levels")) next.levels = ReadLevels(root.at("levels"), origin);
    if (root.contains("uci")) next.uci = ReadUci(root.at("uci"), origin);
    // Checks the merged values, not the file alone: with defaultLevel still 8, a file whose
    // "levels" has no 8 fails unless it also sets "defaultLevel".
    next.Check();
    *this = std::move(next);
}

// The path doubles as the origin, so a message about a member begins with the file it came from.
void ServerConfig::LoadFile(const std::string& path) {
    const auto contents = Helper::RegularFile::Read(path, kMaxConfigBytes);
    if (!contents.Ok()) throw ConfigError(contents.error);
    Apply(contents.bytes, path);
}

// The command is demanded only if some level uses the UCI backend; a "uci" object without one
// passes while all levels are own.
void ServerConfig::Check() const {
    if (!levels.contains(defaultLevel))
        throw ConfigError("the default level " + std::to_string(defaultLevel) +
                          " is not one of the configured levels");
    if (UsesUci() && uci.command.empty())
        throw ConfigError("a level uses the UCI backend but \"uci.command\" is not set");
}

// hardware_concurrency returns 0 when the count is not known. The minimum is taken unsigned,
// before the cast: 512 cores give 256 workers.
int ServerConfig::DefaultWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores == 0) return 1;
    return static_cast<int>(std::min<unsigned>(cores, kMaxWorkers));
}

bool ServerConfig::UsesUci() const {
    for (const auto& [number, level] : levels)
        if (level.backend == BackendKind::Uci) return true;
    return false;
}

}  // namespace engine_server
