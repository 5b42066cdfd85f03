#include "app/engine/RepetitionGuard.h"

#include <algorithm>

#include "app/engine/GameModeName.h"
#include "game/FenStart.h"

namespace engine_cli {

namespace {

// The position text in the game's letters: XBoard and some GUIs write H for the horse and E
// for the elephant, which the engine reads too.
std::string InGameLetters(const std::string& fen) {
    std::string text = fen;
    const auto boardEnd = std::find(text.begin(), text.end(), ' ');
    std::transform(text.begin(), boardEnd, text.begin(), [](char c) {
        switch (c) {
            case 'H':
                return 'N';
            case 'h':
                return 'n';
            case 'E':
                return 'B';
            case 'e':
                return 'b';
            default:
                return c;
        }
    });
    return text;
}

}  // namespace

RepetitionGuard::RepetitionGuard() = default;

RepetitionGuard::~RepetitionGuard() = default;

void RepetitionGuard::Reset(const PositionSetup& position) {
    game_.reset();
    if (position.mode() != GameModeName::CLASSIC) return;
    const auto start = game::FenStart::Classic(InGameLetters(position.fen()));
    if (!start) return;
    auto game = std::make_unique<game::ChessGame>();
    game->Start(*start);
    // A move the game's rules refuse where the engine took it leaves no game to follow.
    if (game->PlayMoves(position.moves()) != position.moves().size()) return;
    game_ = std::move(game);
}

void RepetitionGuard::Play(const std::string& move) {
    if (game_ && game_->PlayMoves({move}) != 1) game_.reset();
}

std::vector<std::string> RepetitionGuard::Excluded() const {
    if (!game_ || game_->OnlyForbiddenMovesLeft()) return {};
    return game_->ForbiddenMoves();
}

}  // namespace engine_cli
