/*
 * Checks a form body step by step and returns a request ready to be searched. Read collects the
 * fields, settles the level, then loads the position into a borrowed engine and tests the ban
 * against it. A failed check leaves as a RequestError, and errors thrown by the position and move
 * code are turned into one.
 */
#include "app/server/RequestReader.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/engine/MoveText.h"
#include "app/engine/PositionSetup.h"
#include "app/server/FormFields.h"
#include "app/server/RequestError.h"
#include "engine/Engine.h"

namespace engine_server {

namespace {

constexpr std::string_view kBanPrefix = "move:";
constexpr int kClassic = 0;

// Keeps a field's value for the message printable and short.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShown = 16;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return shown;
}

}  // namespace

EngineRequest RequestReader::Read(std::string_view body) const {
    std::optional<std::string> fen;
    std::optional<std::string> ban;
    std::optional<std::string> level;
    for (auto& [name, value] : FormFields::Parse(body)) {
        std::optional<std::string>* slot = nullptr;
        if (name == "FEN") slot = &fen;
        if (name == "Ban") slot = &ban;
        if (name == "Level") slot = &level;
        if (slot == nullptr) throw RequestError("unknown field \"" + Shown(name) + "\"");
        // An empty value counts as given, since the optional then holds an empty string:
        // "FEN=&FEN=x" is refused here.
        if (*slot) throw RequestError("the field \"" + name + "\" is given twice");
        *slot = std::move(value);
    }
    if (!fen) throw RequestError("the field \"FEN\" is missing");
    if (fen->size() > kMaxFenBytes)
        throw RequestError("the FEN is longer than " + std::to_string(kMaxFenBytes) + " bytes");

    EngineRequest request;
    request.fen = *fen;
    request.level = level ? ReadLevel(*level) : config_.defaultLevel;
    // Borrowed only after the cheap checks, so a bad form or level never waits for an engine. The
    // lease gives the engine back when Read ends, by return or by throw.
    const ScratchEngines::Lease scratch = scratch_.Borrow();
    try {
        engine_cli::PositionSetup(request.fen, kClassic).applyTo(*scratch);
    } catch (const std::exception& error) {
        throw RequestError(std::string("the FEN is not a legal position: ") + error.what());
    }
    if (ban) {
        const std::string_view text = *ban;
        if (!text.starts_with(kBanPrefix))
            throw RequestError("the ban \"" + Shown(text) + "\" does not start with \"move:\"");
        try {
            engine_cli::MoveText::legalMove(*scratch, text.substr(kBanPrefix.size()));
        } catch (const std::exception& error) {
            throw RequestError(std::string("the ban is not a legal move here: ") + error.what());
        }
        request.ban = text.substr(kBanPrefix.size());
    }
    return request;
}

int RequestReader::ReadLevel(std::string_view text) const {
    int number = -1;
    // At most two digits reach stoi, so it cannot throw. Other text leaves -1, a number no
    // configuration file can define, and so fails the lookup below.
    if (!text.empty() && text.size() <= 2 &&
        text.find_first_not_of("0123456789") == std::string::npos)
        number = std::stoi(std::string(text));
    if (!config_.levels.contains(number))
        throw RequestError("the level \"" + Shown(text) + "\" is not served here");
    return number;
}

}  // namespace engine_server
