/*
 * Turns a remote-configuration JSON document into a flat list of puzzles. readJsonFile loads the
 * document, puzzlesFromConfig picks out the pack members, parses those stored as text a second
 * time, and hands each Fen string to puzzleFromText. Missing or mistyped members end the run with
 * an exception naming the pack, so a caller gets ten puzzles per pack or no list.
 */
#include "PuzzlePack.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "helper/BoundedJson.h"

namespace puzzles {

namespace {

const std::string PACK_PREFIX = "Hard_FEN_Pack_";

// The list starts with one empty token, so tokens[0] exists even for empty text. Two spaces in a
// row give an empty token between them.
std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> tokens(1);
    for (char c : text) {
        if (c == ' ') {
            tokens.emplace_back();
        } else {
            tokens.back() += c;
        }
    }
    return tokens;
}

// The JSON document in text; throws std::runtime_error naming it when it cannot be read.
nlohmann::json parseText(const std::string& text, const std::string& name) {
    std::string error;
    std::optional<nlohmann::json> document = Helper::BoundedJson::Parse(text, name, error);
    if (!document) throw std::runtime_error(error);
    return std::move(*document);
}

int packNumber(const std::string& key) {
    const std::string digits = key.substr(key.rfind('_') + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("pack key without a number: " + key);
    return std::stoi(digits);
}

}  // namespace

// Tokens 1 and 2 are dropped: "B w - m1 m2" gives the board "B" and the help "m1 m2".
Puzzle puzzleFromText(int id, const std::string& text) {
    const std::vector<std::string> tokens = splitAtSpaces(text);
    Puzzle puzzle{id, tokens[0], ""};
    for (size_t i = 3; i < tokens.size(); ++i) {
        if (i > 3) puzzle.help += ' ';
        puzzle.help += tokens[i];
    }
    return puzzle;
}

std::vector<Puzzle> puzzlesFromConfig(const nlohmann::json& config) {
    std::vector<Puzzle> result;
    // Members arrive in key text order, so pack 10 comes before pack 2; rely on the id, not the
    // position in the list.
    for (const auto& [key, value] : config.items()) {
        if (!key.starts_with(PACK_PREFIX)) continue;
        const int pack = packNumber(key);
        // The game reads a pack value as text holding a JSON object.
        const nlohmann::json parsed =
            value.is_string() ? parseText(value.get<std::string>(), key) : nlohmann::json();
        const nlohmann::json& object = value.is_string() ? parsed : value;
        if (!object.is_object()) throw std::runtime_error(key + " is not a JSON object");
        for (int i = 0; i < 10; ++i) {
            const std::string member = "Fen" + std::to_string(i);
            // The object is const, and operator[] on a const json needs an existing key, so
            // contains must come first.
            if (!object.contains(member) || !object[member].is_string())
                throw std::runtime_error(key + " lacks the string " + member);
            result.push_back(puzzleFromText(10 * pack + i, object[member].get<std::string>()));
        }
    }
    return result;
}

nlohmann::json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path);
    return parseText(text.str(), path);
}

}  // namespace puzzles
