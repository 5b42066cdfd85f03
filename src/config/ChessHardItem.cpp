#include "config/ChessHardItem.h"

#include "config/ConfigError.h"

namespace Config {

namespace {

std::string TextMember(const nlohmann::json& object, const char* member) {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string())
        throw ConfigError(std::string("a hard puzzle's \"") + member + "\" must be a text");
    return it->get<std::string>();
}

}  // namespace

void ChessHardItem::SetData(const nlohmann::json& gsData) {
    // Read everything first so that a bad object leaves the item as it was.
    if (!gsData.is_object()) throw ConfigError("a hard puzzle must be a JSON object");
    std::string fen = TextMember(gsData, "FEN");
    std::string help = TextMember(gsData, "Help");
    ConfigItem::SetData(gsData);
    fen_ = std::move(fen);
    help_ = std::move(help);
}

}  // namespace Config
