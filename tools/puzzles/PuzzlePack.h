#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace puzzles {

// One hard puzzle as the game builds it from a pack string.
struct Puzzle {
    int id = 0;
    std::string fen;   // board field only
    std::string help;  // moves separated by single spaces, Red first
};

// Splits a pack string "<board> <side> <skipped> <moves...>" as the game's rebuild does.
Puzzle puzzleFromText(int id, const std::string& text);
// The puzzles of every "Hard_FEN_Pack_<n>" member of a remote-configuration object, ten per
// pack (Fen0..Fen9), with id 10 * n + i. Throws std::runtime_error for a malformed pack.
std::vector<Puzzle> puzzlesFromConfig(const nlohmann::json& config);
// Reads and parses a JSON file; throws std::runtime_error when it cannot.
nlohmann::json readJsonFile(const std::string& path);

}  // namespace puzzles
