#include "app/engine/PositionCheck.h"

#include <array>
#include <string>

#include "app/engine/QuotedText.h"
#include "engine/EngineError.h"

namespace engine_cli {

using Api = ChineseChessAIAPI;

void PositionCheck::require(const Api::Engine& engine, std::string_view fen) {
    requireSideField(fen);
    requireKingsAndMaterial(engine);
    const int side = engine.getSide();
    if (engine.isSquareAttacked(engine.getKingSquare(side ^ 1), side))
        throw FenError("the side to move could capture the other king");
}

void PositionCheck::requireSideField(std::string_view fen) {
    const size_t space = fen.find(' ');
    const std::string_view rest = space == fen.npos ? std::string_view{} : fen.substr(space + 1);
    const std::string_view field = rest.substr(0, rest.find(' '));
    if (field != "w" && field != "r" && field != "b")
        throw FenError("the side to move must be w (Red) or b (Black), not " +
                       QuotedText::of(field));
}

void PositionCheck::requireKingsAndMaterial(const Api::Engine& engine) {
    std::array<int, 2> pieces{}, kings{};
    const auto& board = engine.getBoard();
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const int piece = board[cell];
        if (!Api::isPlayingCell(cell) || piece == Api::EMPTY) continue;
        const int color = Api::PIECE_COLOR[piece];
        ++pieces[color];
        if (Api::PIECE_TYPE[piece] != Api::KING) continue;
        ++kings[color];
        if (Api::BOARD_ZONES[color][cell] != 2)
            throw FenError(std::string(color == Api::RED ? "the Red" : "the Black") +
                           " king stands outside its palace");
    }
    for (int color : {Api::RED, Api::BLACK}) {
        const std::string name = color == Api::RED ? "Red" : "Black";
        if (kings[color] != 1)
            throw FenError(name + " has " + std::to_string(kings[color]) + " kings, not one");
        if (pieces[color] > MAX_PIECES_PER_SIDE)
            throw FenError(name + " has " + std::to_string(pieces[color]) + " pieces: at most 16");
    }
}

}  // namespace engine_cli
