/*
 * Refuses a position in two steps, first by the side field in the raw FEN text, then by the board
 * the engine has loaded from it.
 */
#include "app/engine/PositionCheck.h"

#include <string>

#include "app/engine/QuotedText.h"
#include "engine/EngineError.h"
#include "engine/GamePositionCheck.h"

namespace engine_cli {

void PositionCheck::require(const ChineseChessAIAPI::Engine& engine, std::string_view fen) {
    requireSideField(fen);
    engine::GamePositionCheck::Require(engine);
}

void PositionCheck::requireSideField(std::string_view fen) {
    const size_t space = fen.find(' ');
    // A FEN without a space leaves the field empty, so it is refused below; "9/9 w - -" gives "w".
    const std::string_view rest = space == fen.npos ? std::string_view{} : fen.substr(space + 1);
    const std::string_view field = rest.substr(0, rest.find(' '));
    // The match is exact: "W" fails, and so does a doubled space before the side, which makes the
    // field empty.
    if (field != "w" && field != "r" && field != "b")
        throw engine::FenError("the side to move must be w (Red) or b (Black), not " +
                               QuotedText::of(field));
}

}  // namespace engine_cli
