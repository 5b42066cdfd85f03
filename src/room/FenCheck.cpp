/*
 * Turns typed or pasted text into a checked position of two fields, board and side to move, or an
 * error message for the player. Pasted picks one line and passes it to Classic, which goes from
 * text checks to the board letters, the engine's own checks and finally a search for a legal move,
 * stopping at the first problem. Standard extends such a position to the six-field form.
 */
#include "room/FenCheck.h"

#include <memory>
#include <optional>
#include <vector>

#include "board/NotationBoard.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GamePositionCheck.h"
#include "room/RecordBoard.h"

namespace room {

namespace {

// The returned views point into the text, so they are valid only as long as it is.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        // The last field has no blank after it: npos is cut down to the text's end.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        fields.push_back(text.substr(start, end - start));
        at = end;
    }
    return fields;
}

host::Result<std::string> Fail(std::string_view text, std::string_view detail = {}) {
    std::string error(text);
    error.append(detail);
    return host::Result<std::string>::Fail(std::move(error));
}

}  // namespace

host::Result<std::string> FenCheck::Classic(std::string_view text) {
    if (text.size() > kMaxLength) return Fail("the text is too long for a position");
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.empty()) return Fail("there is no position text");
    if (fields.size() < 2)
        return Fail("the side to move is missing: write w (Red) or b (Black) after the board");
    const std::string_view side = fields[1];
    // Red may be written w or r; fields after this one are ignored.
    if (side != "w" && side != "r" && side != "b") {
        std::string detail = "\"";
        detail.append(side).append("\"");
        return Fail("the side to move must be w (Red) or b (Black), not ", detail);
    }
    std::string problem;
    const auto letters = board::NotationBoard::FromFen(fields[0], &problem);
    if (!letters) return Fail(problem);
    if (letters->FreeGuards())
        return Fail("face-down pieces (X, x) belong to the hidden-piece game");

    // Rebuilt from the two fields, so "<board> r - - 0 1" comes out as "<board> w".
    std::string fen(fields[0]);
    fen.append(side == "b" ? " b" : " w");
    auto engine = std::make_unique<ChineseChessAIAPI::Engine>();
    try {
        // The engine reports a board it cannot take by throwing; here that becomes an ordinary
        // failure.
        engine->setBoard(fen, 0);
    } catch (const engine::EngineError& error) {
        return Fail(error.what());
    }
    problem = engine::GamePositionCheck::Problem(*engine);
    if (!problem.empty()) return Fail(problem);
    auto board = RecordBoard::FromFen(fen);
    if (!board || !board->HasLegalMove())
        return Fail("the side to move has no legal move: the game is already over");
    return host::Result<std::string>::Ok(std::move(fen));
}

host::Result<std::string> FenCheck::Pasted(std::string_view text) {
    if (text.size() > kMaxPastedLength) return Fail("the text is too long for a position");
    std::string_view line;
    // Stops at the first line with visible text; if there is none, the blank line left over makes
    // Classic report missing text.
    while (!text.empty() && line.find_first_not_of(" \t\r") == std::string_view::npos) {
        const std::size_t end = text.find('\n');
        line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    const std::size_t start = line.find_first_not_of(" \t");
    if (start != std::string_view::npos) line.remove_prefix(start);
    constexpr std::string_view kOldPrefix = "FEN ";
    // The match is exact: "FEN <board> w" loses its first four characters, while a lowercase "fen
    // " stays and is read as the board.
    if (line.starts_with(kOldPrefix)) line.remove_prefix(kOldPrefix.size());
    return Classic(line);
}

// Checks nothing and expects just board and side, as Classic returns them; a longer text would get
// its tail twice.
std::string FenCheck::Standard(std::string_view position) {
    std::string fen(position);
    fen.append(" - - 0 1");
    return fen;
}

}  // namespace room
