#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/SquareName.h"
#include "engine/Engine.h"
#include "helper/SeededRandom.h"
#include "tests/room/RoomFixture.h"

namespace {

using roomtest::RoomFixture;

// A game still going after this many plies is stopped and counted as drawn.
constexpr int kMaxPlies = 400;

// Every move the room allows the side to move, by its own rules.
std::set<std::string> RoomLegalMoves(room::ChineseChessRoomPopup& room) {
    const std::vector<board::Chess*> pieces =
        room.CurrentTeam() == board::Team::Red ? room.RedChessLst() : room.BlackChessLst();
    std::set<std::string> moves;
    for (board::Chess* chess : pieces)
        for (const board::CustomVector2& target : room.LegalDestinations(*chess))
            moves.insert(board::SquareName::ToMove(chess->currentPosition, target));
    return moves;
}

std::set<std::string> EngineLegalMoves(ChineseChessAIAPI::Engine& engine) {
    std::set<std::string> moves;
    for (const MoveStackItem& item : engine.generateLegalMoves())
        moves.insert(ChineseChessAIAPI::Engine::moveToString(item.move));
    return moves;
}

// The moves of one list missing from the other, for a failure message.
std::string Difference(const std::set<std::string>& from, const std::set<std::string>& without) {
    std::string text;
    for (const std::string& move : from)
        if (without.count(move) == 0) text.append(move).append(" ");
    return text.empty() ? "none" : text;
}

struct GameCase {
    const char* name;
    board::ChineseChessMode mode;
};

class WholeGame : public testing::TestWithParam<GameCase> {};

// The player (Red) plays the best move of a one-ply search by taps; the bot answers at level 0.
// Before every move the room and an engine of the test's own agree on the legal moves, and the
// move applied is one of them and not one the repetition rules forbid. The game ends once,
// with a result or a draw.
TEST_P(WholeGame, RunsToOneReportedEndWithOnlyLegalMoves) {
    const GameCase& c = GetParam();
    const Helper::SeededRandom seeded(2024);
    RoomFixture room;
    if (c.mode == board::ChineseChessMode::Hide)
        room.NewHide(0, 11);
    else
        room.NewClassic(0);
    ChineseChessAIAPI::Engine player;
    const int mode = static_cast<int>(c.mode);

    int plies = 0;
    while (plies < kMaxPlies && !room.room->IsGameOver()) {
        ASSERT_TRUE(room.host.ends.empty()) << "ply " << plies;
        ASSERT_EQ(room.host.draws, 0) << "ply " << plies;
        const board::Team side = room.room->CurrentTeam();
        const std::string fen = room.room->BoardFen();
        player.setBoard(fen, mode);
        const std::set<std::string> legal = RoomLegalMoves(*room.room);
        const std::set<std::string> engineLegal = EngineLegalMoves(player);
        ASSERT_EQ(legal, engineLegal) << "ply " << plies << " " << fen << " ("
                                      << (side == board::Team::Red ? "Red" : "Black") << " to move)"
                                      << " room only: " << Difference(legal, engineLegal)
                                      << " engine only: " << Difference(engineLegal, legal);
        ASSERT_FALSE(legal.empty()) << fen;
        const std::vector<std::string> forbidden = room.room->ForbiddenMoves();
        const auto allowed = [&forbidden](const std::string& move) {
            return std::find(forbidden.begin(), forbidden.end(), move) == forbidden.end();
        };
        ASSERT_LT(forbidden.size(), legal.size()) << fen;

        if (side == board::Team::Red) {
            std::string move = ChineseChessAIAPI::Engine::moveToString(
                player.searchPosition(1, forbidden.empty() ? std::string() : forbidden.front()));
            for (auto it = legal.begin(); !allowed(move) && it != legal.end(); ++it)
                move = *it;
            const auto squares = board::SquareName::ParseMove(move);
            ASSERT_TRUE(squares) << fen << " " << move;
            ASSERT_TRUE(room.TapPiece(squares->first)) << move;
            ASSERT_TRUE(room.TapMarker(squares->second)) << move;
            room.SettleSlide();
        } else {
            ASSERT_TRUE(room.WaitForBot());
        }

        ++plies;
        ASSERT_EQ(room.host.moveCount, plies) << fen;
        const std::string played = room.room->LastMoveLst().back();
        EXPECT_TRUE(legal.count(played) == 1) << fen << " " << played;
        EXPECT_TRUE(allowed(played)) << fen << " " << played;
        EXPECT_NE(room.room->CurrentTeam(), side);
    }
    // Let a reported end settle, and make sure nothing more happens after it.
    room.Driver().AdvanceSeconds(1.0f);
    EXPECT_FALSE(room.room->IsBotTurnRunning());
    EXPECT_EQ(room.host.moveCount, plies);
    if (room.room->IsGameOver() && room.host.draws == 1) {
        EXPECT_TRUE(room.host.ends.empty());
    } else if (room.room->IsGameOver()) {
        ASSERT_EQ(room.host.ends.size(), 1u);
        EXPECT_EQ(room.host.draws, 0);
        // The side left to move lost.
        EXPECT_EQ(std::get<1>(room.host.ends[0]), room.room->CurrentTeam() == board::Team::Black);
    } else {
        EXPECT_EQ(plies, kMaxPlies);
        EXPECT_TRUE(room.host.ends.empty());
    }
    RecordProperty("plies", plies);
    RecordProperty("drawn", !room.room->IsGameOver() || room.host.draws == 1 ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeGame,
                         testing::Values(GameCase{"Classic", board::ChineseChessMode::Classic},
                                         GameCase{"Hide", board::ChineseChessMode::Hide}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
