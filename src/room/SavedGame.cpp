/*
 * Turns a game in progress into JSON text and back, checking each value on the way in. ToText
 * builds the document from the struct's members. FromText parses the text and passes it to Read,
 * which goes through the members in turn using helpers that check presence, type and range. A
 * helper that finds something wrong throws a Problem, and FromText turns it into an error text and
 * an empty result, so a half-read game does not reach the caller. The two directions must change
 * together: a member written differently in ToText is refused or misread by Read.
 */
#include "room/SavedGame.h"

#include <nlohmann/json.hpp>
#include <set>

#include "board/ChessBoard.h"
#include "board/ChessIdentity.h"
#include "board/SquareName.h"
#include "helper/BoundedJson.h"

namespace room {

namespace {

using nlohmann::json;

// Reading fails with the name of what is wrong.
struct Problem {
    // Ends up in the caller's error text after the prefix "the saved game: ".
    std::string what;
};

// The order of the five numbers is the format: PiecesOf reads them back by place, not by name.
nlohmann::json PieceJson(const game::GamePiece& piece) {
    return json::array(
        {piece.id, piece.idChess, piece.isShow ? 1 : 0, piece.square.X, piece.square.Y});
}

// A number with a fraction part is refused, even 1.0, since the JSON library does not count it as
// an integer. The value is read as 64 bits and narrowed after the range check, so 5000000000 is
// reported as out of range instead of wrapping to 705032704.
int IntIn(const json& document, const char* key, int low, int high) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_number_integer())
        throw Problem{std::string("\"") + key + "\" is missing or not a whole number"};
    const auto value = it->get<int64_t>();
    if (value < low || value > high) {
        throw Problem{std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " +
                      std::to_string(low) + ".." + std::to_string(high)};
    }
    return static_cast<int>(value);
}

// `array` must already be known to be a list: on another type the library's index operator throws
// its own exception, which FromText does not catch. The size is tested first because indexing a
// constant list past its end is undefined.
int ElementIn(const json& array, std::size_t index, int low, int high, const std::string& what) {
    if (index >= array.size() || !array[index].is_number_integer())
        throw Problem{what + " has no whole number at place " + std::to_string(index)};
    const auto value = array[index].get<int64_t>();
    if (value < low || value > high)
        throw Problem{what + " holds " + std::to_string(value) + ", outside " +
                      std::to_string(low) + ".." + std::to_string(high)};
    return static_cast<int>(value);
}

// Returns a reference into `document`, so the document has to outlive its use.
const json& ArrayOf(const json& document, const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array())
        throw Problem{std::string("\"") + key + "\" is missing or not a list"};
    return *it;
}

// Takes the column at `at` and the row right after it. A list that is too short is refused by
// ElementIn, so callers need not measure it first.
board::CustomVector2 SquareOf(const json& array, std::size_t at, const std::string& what) {
    return {ElementIn(array, at, 0, board::ChessBoard::ColumnBoard - 1, what),
            ElementIn(array, at + 1, 0, board::ChessBoard::RowBoard - 1, what)};
}

// `onBoard` adds the rule that no two pieces share a square. Captured pieces are read without it,
// though their coordinates must still lie on the board.
std::vector<game::GamePiece> PiecesOf(const json& document, const char* key, bool onBoard) {
    const json& list = ArrayOf(document, key);
    if (list.size() > 32) throw Problem{std::string("\"") + key + "\" holds more than 32 pieces"};
    std::vector<game::GamePiece> pieces;
    std::set<int> ids;
    std::set<std::pair<int, int>> squares;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string what = std::string("piece ") + std::to_string(i) + " of \"" + key + "\"";
        const json& item = list[i];
        if (!item.is_array() || item.size() != 5) throw Problem{what + " is not 5 numbers"};
        game::GamePiece piece;
        piece.id = ElementIn(item, 0, -board::ChessIdentity::KingSlot,
                             board::ChessIdentity::KingSlot, what);
        piece.idChess = ElementIn(item, 1, -board::ChessIdentity::KingSlot,
                                  board::ChessIdentity::KingSlot, what);
        piece.isShow = ElementIn(item, 2, 0, 1, what) == 1;
        piece.square = SquareOf(item, 3, what);
        // Both the piece's own identity and the dealt one must name a real kind and belong to the
        // same side. The sign carries the side, so an id of 5 with an idChess of -3 is refused.
        const auto kind = board::ChessIdentity::KindOf(piece.id);
        const auto dealt = board::ChessIdentity::KindOf(piece.idChess);
        if (!kind || !dealt || *kind == board::ChineseChessType::Empty ||
            *dealt == board::ChineseChessType::Empty || (piece.id < 0) != (piece.idChess < 0))
            throw Problem{what + " has no side or identity"};
        // insert reports false when the value was already in the set, so the test and the record
        // are one step.
        if (!ids.insert(piece.id).second) throw Problem{what + " is there twice"};
        if (onBoard && !squares.insert({piece.square.X, piece.square.Y}).second)
            throw Problem{what + " stands on a square taken"};
        pieces.push_back(piece);
    }
    return pieces;
}

SavedGame Read(const json& document) {
    if (!document.is_object()) throw Problem{"the document is not an object"};
    // Checked before the other members, so a document of another version is refused for its
    // version and not for a member that differs. The wide range lets version 2, say, reach this
    // message instead of the range error.
    if (IntIn(document, "version", 0, 1 << 20) != SavedGame::kVersion)
        throw Problem{"\"version\" is not " + std::to_string(SavedGame::kVersion)};
    SavedGame saved;
    saved.game = IntIn(document, "game", 0, 2);
    saved.puzzle = IntIn(document, "puzzle", 0, SavedGame::kMaxCount);
    saved.start.mode = static_cast<board::ChineseChessMode>(IntIn(document, "mode", 0, 1));
    saved.start.teamFirst = static_cast<board::Team>(IntIn(document, "first", 0, 1));
    const auto reverse = document.find("reverse");
    if (reverse == document.end() || !reverse->is_boolean())
        throw Problem{"\"reverse\" is missing or not true or false"};
    saved.start.isReverse = reverse->get<bool>();
    const int bot = IntIn(document, "bot", -1, 1);
    // -1 stands for no bot and leaves botTeam unset, matching what ToText writes for an empty
    // botTeam.
    if (bot >= 0) saved.start.botTeam = static_cast<board::Team>(bot);
    saved.start.botLv = IntIn(document, "level", 0, 99);
    saved.start.pieces = PiecesOf(document, "pieces", true);
    saved.start.dead = PiecesOf(document, "dead", false);
    const json& lastPos = ArrayOf(document, "lastPos");
    // The list holds either both squares of the last move or nothing; a single square is refused.
    if (lastPos.size() != 0 && lastPos.size() != 2)
        throw Problem{"\"lastPos\" holds neither no square nor two"};
    for (const json& square : lastPos) {
        if (!square.is_array()) throw Problem{"a square of \"lastPos\" is not two numbers"};
        saved.start.lastPosLst.push_back(SquareOf(square, 0, "a square of \"lastPos\""));
    }
    const json& moves = ArrayOf(document, "moves");
    if (moves.size() > SavedGame::kMaxMoves)
        throw Problem{"\"moves\" holds more than " + std::to_string(SavedGame::kMaxMoves)};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The type test has to come first, because asking a number for its string makes the
        // library throw. The check covers the form of the move, not whether it can be played in
        // the position.
        if (!moves[i].is_string() || !board::SquareName::ParseMove(moves[i].get<std::string>()))
            throw Problem{"move " + std::to_string(i) + " is not a move text"};
        saved.moves.push_back(moves[i].get<std::string>());
    }
    saved.undos = IntIn(document, "undos", 0, SavedGame::kMaxCount);
    saved.hints = IntIn(document, "hints", 0, SavedGame::kMaxCount);
    return saved;
}

}  // namespace

std::string SavedGame::ToText() const {
    // Starts as an explicit array because a default json value is null: with no pieces it would be
    // written as null, which ArrayOf refuses on reading.
    json pieces = json::array();
    for (const game::GamePiece& piece : start.pieces)
        pieces.push_back(PieceJson(piece));
    json dead = json::array();
    for (const game::GamePiece& piece : start.dead)
        dead.push_back(PieceJson(piece));
    json lastPos = json::array();
    for (const board::CustomVector2& square : start.lastPosLst)
        lastPos.push_back(json::array({square.X, square.Y}));
    // The library keeps object members sorted by key, so the text lists them alphabetically and
    // not in this order. Reading goes by key and is unaffected.
    const json document = {{"version", kVersion},
                           {"game", game},
                           {"puzzle", puzzle},
                           {"mode", static_cast<int>(start.mode)},
                           {"first", static_cast<int>(start.teamFirst)},
                           {"reverse", start.isReverse},
                           {"bot", start.botTeam ? static_cast<int>(*start.botTeam) : -1},
                           {"level", start.botLv},
                           {"pieces", pieces},
                           {"dead", dead},
                           {"lastPos", lastPos},
                           {"moves", moves},
                           {"undos", undos},
                           {"hints", hints}};
    return document.dump();
}

std::optional<SavedGame> SavedGame::FromText(std::string_view text, std::string& error) {
    std::string parseError;
    const auto document = Helper::BoundedJson::Parse(text, "the saved game", parseError);
    if (!document) {
        // `error` is written on failure only and keeps its old content on success, so callers
        // should test the result and not the text.
        error = parseError;
        return std::nullopt;
    }
    try {
        return Read(*document);
    } catch (const Problem& problem) {
        error = "the saved game: " + problem.what;
        return std::nullopt;
    }
}

}  // namespace room
