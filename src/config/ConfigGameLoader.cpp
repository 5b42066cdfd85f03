/*
 * Turns the game configuration's JSON text, and the bot table file it names, into a checked
 * ConfigGameData. LoadFile reads the configuration, takes the table's file name from it, reads
 * that file, then passes both texts to Parse. Parse wraps the document in a Reader, whose
 * accessors check type and range and throw ConfigError naming the object and member. The data is
 * built in a local value and returned only after the last check, so a caller gets either a
 * complete configuration or an exception.
 */
#include "config/ConfigGameLoader.h"

#include "host/storage/TextFile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "config/ConfigError.h"
#include "engine/EngineCode.h"
#include "engine/EngineError.h"
#include "helper/BoundedJson.h"

namespace Config {

namespace {

// An https address of printable characters without spaces: what the share text and the review
// prompt may hand on.
bool IsStoreLink(const std::string& link) {
    // The prefix is 8 characters long, so a size of 8 means nothing follows the scheme.
    if (!link.starts_with("https://") || link.size() == 8) return false;
    // Accepts 0x21 to 0x7e. Bytes of 0x80 and above fail whether char is signed (they are
    // negative) or unsigned (they exceed 0x7e).
    return std::all_of(link.begin(), link.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

using nlohmann::json;

// A list name that stays one segment of the server's path.
bool IsListName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(),
                       [](char c) {
                           // The cast is needed because std::isalnum is undefined for negative
                           // values other than EOF, which a signed char can hold.
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '.' ||
                                  c == '_' || c == '-';
                       }) &&
           name != "." && name != "..";
}

// Bounds the mode values (0 to 2) and fixes the length of the connection array, so that each mode
// has its entry.
constexpr int kServerModeCount = 3;

// Reads members of one JSON object and names the object in every error.
class Reader {
  public:
    // Keeps a reference to the object, not a copy: the JSON document must outlive the reader.
    Reader(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

    const json& Member(const char* name) const {
        const auto it = object_.find(name);
        if (it == object_.end()) Fail(name, "is missing");
        return *it;
    }
    // True for a member that is present but null, so an optional member written as null fails its
    // type check instead of counting as missing.
    bool Has(const char* name) const { return object_.contains(name); }

    // Both bounds are inclusive. A number written with a fraction, such as 1.0, is not an integer
    // to the JSON library and is refused.
    int64_t Int(const char* name, int64_t low, int64_t high) const {
        const json& value = Member(name);
        if (!value.is_number_integer() || value.get<int64_t>() < low || value.get<int64_t>() > high)
            Fail(name,
                 "must be an integer from " + std::to_string(low) + " to " + std::to_string(high));
        return value.get<int64_t>();
    }
    float Number(const char* name) const {
        const json& value = Member(name);
        if (!value.is_number()) Fail(name, "must be a number");
        return value.get<float>();
    }
    std::string Text(const char* name) const {
        const json& value = Member(name);
        if (!value.is_string() || value.get<std::string>().empty())
            Fail(name, "must be a non-empty text");
        return value.get<std::string>();
    }
    // The exact size check is what lets callers index the result without testing bounds again.
    const json& Array(const char* name, std::size_t size) const {
        const json& value = Member(name);
        if (!value.is_array() || value.size() != size)
            Fail(name, "must be an array of " + std::to_string(size) + " entries");
        return value;
    }

    // Being noreturn, it lets the accessors use the value right after a failed check's branch.
    // With where_ "game.json" and the member "version", the message starts: game.json: "version".
    [[noreturn]] void Fail(const std::string& name, const std::string& problem) const {
        throw ConfigError(where_ + ": \"" + name + "\" " + problem);
    }

  private:
    const json& object_;
    std::string where_;
};

json ParseObject(std::string_view text, const std::string& what) {
    std::string error;
    std::optional<json> document = Helper::BoundedJson::Parse(text, what, error);
    if (!document) throw ConfigError(error);
    if (!document->is_object()) throw ConfigError(what + ": must be a JSON object");
    // The explicit move is needed because the object sits inside the optional; returning it
    // plainly would copy the whole tree.
    return std::move(*document);
}

std::string ReadFile(const std::filesystem::path& file, const std::string& what) {
    host::Result<std::string> text = host::ReadTextFile(file);
    if (!text) throw ConfigError(what + " " + text.Error());
    return std::move(text).Value();
}

GameConnectionParameter ReadConnection(const json& entry, const std::string& where, int index) {
    if (!entry.is_object()) throw ConfigError(where + ": must be an object");
    const Reader reader(entry, where);
    GameConnectionParameter parameter;
    // ConfigGame looks entries up by position, so an entry out of order would give a mode another
    // mode's server. Entry 1 must therefore state serverMode 1.
    if (reader.Int("serverMode", 0, kServerModeCount - 1) != index)
        reader.Fail("serverMode", "must be " + std::to_string(index) + ", the entry's index");
    parameter.serverMode = static_cast<ServerMode>(index);
    parameter.serverAddress = reader.Text("serverAddress");
    // -1 stands for an address without a port; HTTPS_URL then leaves the port out.
    parameter.serverPort = static_cast<int>(reader.Int("serverPort", -1, 65535));
    parameter.reconnectDelay =
        static_cast<int>(reader.Int("reconnectDelay", 0, std::numeric_limits<int32_t>::max()));
    parameter.pingInterval = reader.Number("pingInterval");
    parameter.pingTimeout = reader.Number("pingTimeout");
    return parameter;
}

// The cross-promotion server: both members are optional; an empty address turns fetching off.
void ReadMiniAds(const Reader& reader, ConfigGameData& data) {
    if (reader.Has("miniAdsServer")) {
        const json& server = reader.Member("miniAdsServer");
        if (!server.is_string()) reader.Fail("miniAdsServer", "must be a text");
        data.miniAdsServer = server.get<std::string>();
        if (!data.miniAdsServer.empty() && !IsStoreLink(data.miniAdsServer))
            reader.Fail("miniAdsServer",
                        "must be empty or an https address without spaces or control characters");
    }
    // Unlike the address, the list name may not be empty when present: Text refuses it before the
    // name check runs.
    if (reader.Has("miniAdsApiKey")) {
        data.miniAdsApiKey = reader.Text("miniAdsApiKey");
        if (!IsListName(data.miniAdsApiKey))
            reader.Fail("miniAdsApiKey", "must be 1 to 64 letters, digits, '.', '_' or '-'");
    }
}

// An optional https address of the hosted services; empty or missing keeps the service local.
void ReadServiceAddress(const Reader& reader, const char* name, std::string& address) {
    if (!reader.Has(name)) return;
    const json& value = reader.Member(name);
    if (!value.is_string()) reader.Fail(name, "must be a text");
    address = value.get<std::string>();
    if (!address.empty() && !IsStoreLink(address))
        reader.Fail(name, "must be empty or an https address without spaces or control characters");
}

// Every level of the engine must be present, each as the engine takes it: the engine's own
// check of a bot table decides, and its message names the level and the setting at fault.
void CheckBotTable(std::string_view botsText, const std::string& origin) {
    // The parsed table serves only this check; Parse stores the text, and
    // ConfigGame::OnLoadingDone loads the table from it later.
    const std::string what = origin + ": the bot table";
    const json table = ParseObject(botsText, what);
    try {
        EngineCode::CheckBotTable(table, true);
    } catch (const engine::EngineError& error) {
        // Converted so that callers meet a table fault as the same ConfigError as other
        // configuration faults.
        throw ConfigError(what + ": " + error.what());
    }
}

}  // namespace

// Checks just this one member; the rest of the document is checked when Parse reads the same text
// again.
std::string ConfigGameLoader::BotsFileName(std::string_view configText, std::string_view origin) {
    const std::string where(origin);
    const json document = ParseObject(configText, where);
    return Reader(document, where).Text("botsTextAsset");
}

ConfigGameData ConfigGameLoader::Parse(std::string_view configText, std::string_view botsText,
                                       std::string_view origin) {
    const std::string where(origin);
    const json document = ParseObject(configText, where);
    const Reader reader(document, where);
    ConfigGameData data;
    data.serverMode = static_cast<ServerMode>(reader.Int("serverMode", 0, kServerModeCount - 1));
    const json& connections = reader.Array("gameConnectionParameters", kServerModeCount);
    for (int i = 0; i < kServerModeCount; ++i) {
        data.gameConnectionParameters.push_back(ReadConnection(
            connections[i], where + ": gameConnectionParameters[" + std::to_string(i) + "]", i));
    }
    data.version =
        static_cast<int32_t>(reader.Int("version", 0, std::numeric_limits<int32_t>::max()));
    // When the member is missing, the default from ConfigGameData stays.
    if (reader.Has("appVersion")) data.appVersion = reader.Text("appVersion");
    if (reader.Has("storeLink")) {
        data.storeLink = reader.Text("storeLink");
        if (!IsStoreLink(data.storeLink))
            reader.Fail("storeLink",
                        "must be an https address without spaces or control characters");
    }
    ReadMiniAds(reader, data);
    ReadServiceAddress(reader, "analyticsUploadUrl", data.analyticsUploadUrl);
    ReadServiceAddress(reader, "remoteConfigUrl", data.remoteConfigUrl);
    // The result is dropped on purpose: the table's text arrives as an argument, but a
    // configuration that names no table file is still refused.
    reader.Text("botsTextAsset");
    CheckBotTable(botsText, where);
    data.botsText = std::string(botsText);
    data.hideChessSpr = reader.Text("hideChessSpr");
    const json& sprites = reader.Array("chessSprs", ConfigGameData::kChessSprCount);
    for (int i = 0; i < ConfigGameData::kChessSprCount; ++i) {
        // Reports the position in the array, since a sprite entry has no member name of its own.
        if (!sprites[i].is_string() || sprites[i].get<std::string>().empty())
            reader.Fail("chessSprs", "entry " + std::to_string(i) + " must be a non-empty text");
        data.chessSprs[i] = sprites[i].get<std::string>();
    }
    return data;
}

ConfigGameData ConfigGameLoader::LoadFile(const std::filesystem::path& file) {
    const std::string configText = ReadFile(file, "game configuration");
    const std::string origin = "game configuration " + file.string();
    // The name is joined to the configuration's folder, not the working directory:
    // config/game.json naming bots.json gives config/bots.json.
    const std::filesystem::path botsFile = file.parent_path() / BotsFileName(configText, origin);
    const std::string botsText = ReadFile(botsFile, origin + ": bot table");
    return Parse(configText, botsText, origin);
}

}  // namespace Config
