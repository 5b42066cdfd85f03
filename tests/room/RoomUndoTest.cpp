/*
 * Plays short games against the bot and checks that undo restores the room exactly, that a hint
 * leaves it unchanged, and that a saved game survives its text form. The room tests share one
 * pattern: Take records the state as a Snapshot, the test acts, and a second Take must compare
 * equal. PlayAndAnswer waits for the bot, so those comparisons see a finished round; the test that
 * interrupts the bot calls Play directly instead. The saved-game tests need no room and work from
 * the text of one Sample.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/SquareName.h"
#include "room/RoomHint.h"
#include "room/SavedGame.h"
#include "tests/room/RoomFixture.h"

namespace {

using roomtest::RoomFixture;

// Everything undo must put back: pieces with identities and faces, captured rows, side to
// move, marked squares, check, the move history and what the views show.
struct Snapshot {
    std::string fen;
    std::vector<std::vector<int>> pieces;
    std::vector<std::vector<int>> dead;
    std::vector<board::CustomVector2> lastPos;
    board::Team toMove = board::Team::Red;
    bool check = false;
    bool checkBanner = false;
    std::vector<std::string> lastMoves;
    std::vector<std::string> record;
    int shownViews = 0;
    int shownDeadViews = 0;
    // Compares all the members, so a new field takes part at once, but it proves nothing until
    // Take fills it in.
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it when a comparison fails. It
// prints a summary, so two snapshots that differ may still print alike.
void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << s.fen << " moves " << s.record.size() << " dead " << s.dead.size();
}

// The order matters: Take picks the slot, the identity and the face out of this list by index 0, 1
// and 2.
std::vector<int> Describe(const board::Chess& chess) {
    return {chess.Id, chess.IdChess, chess.IsShow ? 1 : 0, chess.currentPosition.X,
            chess.currentPosition.Y};
}

// Copies plain values and keeps no piece pointers, so a snapshot stays readable after undo has
// changed or replaced the pieces. It also checks the placing of the views as it goes, which makes
// each call a test step of its own.
Snapshot Take(RoomFixture& game) {
    const room::ChineseChessRoomPopup& room = *game.room;
    Snapshot s;
    s.fen = room.BoardFen();
    // Walking the grid lists the pieces by square, so two equal positions match even if the room
    // keeps its piece lists in another order.
    for (const auto& row : room.Grid())
        for (const board::Chess* chess : row)
            if (chess != nullptr) s.pieces.push_back(Describe(*chess));
    for (const auto* list : {&room.RedDeadChessLst(), &room.BlackDeadChessLst()})
        for (const board::Chess* chess : *list) {
            auto d = Describe(*chess);
            // A captured piece that is still face-down is recorded with identity 0, so slot -3
            // gives {-3, 0, 0} whatever was dealt to it. The square is left out, but the order
            // within each captured row counts.
            s.dead.push_back({d[0], chess->IsShow ? d[1] : 0, d[2]});
        }
    s.lastPos = room.LastPosLst();
    s.toMove = room.CurrentTeam();
    s.check = room.IsChieuTuonging();
    const host::Node* banner = room.Scene().chieuTuongTransf.Get();
    s.checkBanner = banner != nullptr && banner->ActiveSelf();
    s.lastMoves = room.LastMoveLst();
    s.record = room.Record().Moves();
    for (room::ChessController* view : room.ChessControllers()) {
        // Views without a piece and hidden views are passed over. The count of the rest is
        // compared instead, so a view left showing after an undo still makes a difference.
        if (view->Item() == nullptr || !view->GetNode().ActiveSelf()) continue;
        const board::CustomVector2 at = view->Item()->currentPosition;
        const host::Vector2 expected = room.GetBoardPos()[at.Y][at.X];
        // The comparison is exact, so a view caught in the middle of a slide fails. Take belongs
        // where the pieces have come to rest.
        EXPECT_EQ(view->GetNode().LocalPosition().x, expected.x);
        EXPECT_EQ(view->GetNode().LocalPosition().y, expected.y);
        ++s.shownViews;
    }
    for (const auto* row : {&room.RedDeadControllers(), &room.BlackDeadControllers()})
        for (room::ChessController* view : *row)
            s.shownDeadViews += view->Item() != nullptr && view->GetNode().ActiveSelf() ? 1 : 0;
    return s;
}

// A player's move and the bot's answer.
void PlayAndAnswer(RoomFixture& game, board::CustomVector2 from, board::CustomVector2 to) {
    // A fatal failure leaves just this helper and the calling test carries on, so a test that
    // depends on both moves should check the record as well.
    ASSERT_TRUE(game.Play(from, to)) << from << " to " << to;
    ASSERT_TRUE(game.WaitForBot());
}

// Squares are {X, Y}, with Black's back row at Y 0 and Red's at Y 9. In move text X becomes a
// letter and Y becomes 9 - Y, so {7, 7} is h2.
struct UndoCase {
    const char* name;
    int setup;  // 0 Classic, 1 Hide, 2 a check position
    board::CustomVector2 from;
    board::CustomVector2 to;
};

// The parameterized tests are registered as Cases/RoomUndo and the plain ones below as RoomUndo,
// so the filter RoomUndo.* picks the plain ones alone.
class RoomUndo : public testing::TestWithParam<UndoCase> {};

// Red's king f0 and a rook that can check on file d; Black's king d9 and a rook.
void CheckPosition(RoomFixture& game) {
    // The case moves the rook from {0, 8} to {3, 8}, which opens a clear line up file d to the
    // king on {3, 0}.
    game.NewPosition({{-17, 5, 9}, {-1, 0, 8}, {17, 3, 0}, {1, 8, 0}});
}

TEST_P(RoomUndo, TakesBackThePlayersMoveAndTheBotsAnswerExactly) {
    const UndoCase& c = GetParam();
    RoomFixture game;
    if (c.setup == 0) game.NewClassic();
    if (c.setup == 1) game.NewHide();
    if (c.setup == 2) CheckPosition(game);
    const Snapshot before = Take(game);
    const int movesBefore = game.host.moveCount;
    PlayAndAnswer(game, c.from, c.to);
    // Two plies, the player's and the bot's. If the game had ended or the bot had not answered,
    // the undo below would be testing something else, so the test stops here.
    ASSERT_EQ(game.room->Record().Size(), before.record.size() + 2)
        << game.room->BoardFen() << " ends " << game.host.ends.size();
    // Clears the sounds of the two moves just made, so whatever is found after the undo comes from
    // the undo.
    game.Driver().Audio().TakePlayed();

    // One call takes back both plies, which leaves the player to move again.
    ASSERT_TRUE(game.room->Undo());
    EXPECT_EQ(Take(game), before);
    EXPECT_EQ(game.host.moveCount, movesBefore);
    EXPECT_TRUE(game.Driver().Audio().Played().empty()) << "an undo plays no move sounds";
    EXPECT_TRUE(game.host.ends.empty());
    EXPECT_FALSE(game.room->IsBotTurnRunning());
    // The game goes on from there: the same move can be played again.
    PlayAndAnswer(game, c.from, c.to);
    EXPECT_EQ(game.room->Record().Size(), before.record.size() + 2);
}

// Both captures jump the piece on row 2 to take the one on row 0. The move to {1, 3} stops short
// of that piece and so turns a piece up without taking anything.
INSTANTIATE_TEST_SUITE_P(Cases, RoomUndo,
                         testing::Values(UndoCase{"CannonTakesKnight", 0, {7, 7}, {7, 0}},
                                         UndoCase{"HideRevealsAPiece", 1, {1, 7}, {1, 3}},
                                         UndoCase{"HideCapture", 1, {1, 7}, {1, 0}},
                                         UndoCase{"RookGivesCheck", 2, {0, 8}, {3, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoomUndo, UndoesBackToTheStartAndNoFurther) {
    RoomFixture game;
    game.NewHide();
    const Snapshot start = Take(game);
    EXPECT_FALSE(game.room->CanUndo());
    PlayAndAnswer(game, {0, 6}, {0, 5});
    // Taken between the two rounds, so the first undo is shown to remove one round and not the
    // whole game.
    const Snapshot middle = Take(game);
    PlayAndAnswer(game, {8, 6}, {8, 5});
    ASSERT_TRUE(game.room->Undo());
    EXPECT_EQ(Take(game), middle);
    ASSERT_TRUE(game.room->Undo());
    EXPECT_EQ(Take(game), start);
    EXPECT_FALSE(game.room->CanUndo());
    // With nothing left to take back, Undo reports false.
    EXPECT_FALSE(game.room->Undo());
}

TEST(RoomUndo, WhileTheBotThinksStopsItAndTakesBackOnlyThePlayersMove) {
    RoomFixture game;
    // Off the opening book, so the strongest level has to search.
    game.NewPosition({{-17, 4, 9},
                      {-1, 0, 9},
                      {-2, 8, 9},
                      {-3, 1, 7},
                      {-5, 6, 7},
                      {-13, 4, 6},
                      {-11, 2, 6},
                      {17, 4, 0},
                      {1, 0, 0},
                      {2, 8, 0},
                      {3, 1, 2},
                      {5, 6, 2},
                      {11, 2, 3}},
                     board::Team::Red, board::Team::Black, 7);
    const Snapshot before = Take(game);
    ASSERT_TRUE(game.Play({0, 9}, {0, 8}));
    // Past the overlay's wait: the search runs.
    game.Driver().AdvanceSeconds(0.25f);
    // Guards the point of the test: had the bot already answered, the undo would take back a
    // finished round and show nothing about stopping a search.
    ASSERT_TRUE(game.room->IsBotTurnRunning());
    ASSERT_TRUE(game.room->Undo());
    EXPECT_FALSE(game.room->IsBotTurnRunning());
    EXPECT_EQ(Take(game), before);
    // Gives a late result from the stopped search time to arrive. The record was empty at the
    // start and the player's move is gone, so one stray bot move would make its size 1.
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_EQ(game.room->Record().Size(), 0u) << "the stopped search plays nothing";
}

TEST(RoomUndo, BotFirstKeepsItsOpeningMove) {
    RoomFixture game;
    game.NewClassic(0, true);
    ASSERT_TRUE(game.WaitForBot());
    EXPECT_FALSE(game.room->CanUndo()) << "only the bot has moved";
    const Snapshot afterBot = Take(game);
    board::CustomVector2 pawn{0, 6};
    // The grid is indexed row first, so [6][0] is the square {0, 6}. The bot's single move can
    // have emptied one of the two pawn squares at most, so the other pawn serves as the fallback.
    if (game.room->Grid()[6][0] == nullptr) pawn = {8, 6};
    PlayAndAnswer(game, pawn, {pawn.X, 5});
    ASSERT_TRUE(game.room->Undo());
    EXPECT_EQ(Take(game), afterBot);
}

TEST(RoomUndo, ReplayRefusesAnIllegalMoveAndStopsThere) {
    RoomFixture game;
    game.NewClassic();
    const game::GameStart start = game.room->StartOfGame();
    // The first move takes the cannon from {7, 7} to {4, 7}. The second starts from a0, where
    // Red's rook stands, although Black is to move. Replay reports false but keeps the legal moves
    // before the bad one, so the room is left one ply into the game.
    EXPECT_FALSE(game.room->Replay(start, {"h2e2", "a0a5"}));
    EXPECT_EQ(game.room->Record().Moves(), std::vector<std::string>{"h2e2"});
    EXPECT_EQ(game.room->CurrentTeam(), board::Team::Black);
}

// --- Hint ------------------------------------------------------------------------------------

TEST(RoomHint, ShowsTheEngineMoveAsRingsAndNeverPlaysIt) {
    RoomFixture game;
    game.NewClassic();
    auto& hint = game.room->GetNode().AddComponent<room::RoomHint>();
    hint.SetRoom(game.room);
    const Snapshot before = Take(game);
    ASSERT_TRUE(hint.Ask(2));
    EXPECT_FALSE(hint.Ask(2)) << "one hint at a time";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each pass runs one frame and then sleeps a millisecond of real time, so the search can go on
    // while the room is kept running. The deadline makes a search that hangs fail at the IsShown
    // check instead of blocking the run.
    while (hint.IsSearching() && std::chrono::steady_clock::now() < end) {
        game.Driver().AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(hint.IsShown());
    const auto squares = board::SquareName::ParseMove(hint.Move());
    ASSERT_TRUE(squares.has_value());
    // The hint's first square still holds the piece to move, because showing a hint leaves the
    // board alone.
    const board::Chess* mover = game.room->Grid()[squares->first.Y][squares->first.X];
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->team, board::Team::Red);
    const host::Node* ring = game.room->GetNode().FindInDescendants("HintTarget");
    ASSERT_NE(ring, nullptr);
    const host::Vector2 at = game.room->GetBoardPos()[squares->second.Y][squares->second.X];
    EXPECT_EQ(ring->LocalPosition().x, at.x);
    EXPECT_EQ(ring->LocalPosition().y, at.y);
    EXPECT_EQ(Take(game), before) << "the hint moves nothing";

    // Just past the display time, so the rings must have gone by themselves, without a move or a
    // new request.
    game.Driver().AdvanceSeconds(room::RoomHint::kShowSeconds + 0.1f);
    EXPECT_FALSE(hint.IsShown());
    EXPECT_EQ(Take(game), before);
}

TEST(RoomHint, IsRefusedOnTheBotsTurnAndGoesWithAMove) {
    RoomFixture game;
    game.NewClassic(0, true);
    auto& hint = game.room->GetNode().AddComponent<room::RoomHint>();
    hint.SetRoom(game.room);
    // Refused because the bot opens this game. The same request is accepted below once the bot has
    // moved.
    EXPECT_FALSE(hint.Ask(0));
    ASSERT_TRUE(game.WaitForBot());
    ASSERT_TRUE(hint.Ask(0));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (hint.IsSearching() && std::chrono::steady_clock::now() < end) {
        game.Driver().AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(hint.IsShown());
    // A move made while the rings show takes them away.
    board::CustomVector2 pawn{0, 6};
    if (game.room->Grid()[6][0] == nullptr) pawn = {8, 6};
    ASSERT_TRUE(game.Play(pawn, {pawn.X, 5}));
    EXPECT_FALSE(hint.IsShown());
}

// --- The saved game's text ---------------------------------------------------------------------

room::SavedGame Sample() {
    room::SavedGame saved;
    saved.game = 1;
    saved.start.mode = board::ChineseChessMode::Hide;
    // In the text a piece becomes [slot, identity, shown, X, Y], so the second one reads
    // [-3,-11,0,2,9]. NamesWhatIsWrong searches for that exact string, and for the game, moves and
    // hints values too, so a change here has to be made there as well.
    saved.start.pieces = {
        {-17, -17, true, {4, 9}}, {-3, -11, false, {2, 9}}, {17, 17, true, {4, 0}}};
    saved.start.dead = {{5, 9, true, {0, 0}}};
    saved.start.teamFirst = board::Team::Black;
    saved.start.lastPosLst = {{1, 2}, {1, 3}};
    saved.start.botTeam = board::Team::Black;
    saved.start.botLv = 6;
    saved.moves = {"e0e1", "e9e8"};
    saved.undos = 2;
    saved.hints = 3;
    return saved;
}

TEST(SavedGameText, RoundTrips) {
    const room::SavedGame saved = Sample();
    std::string error;
    const auto read = room::SavedGame::FromText(saved.ToText(), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, saved);
}

TEST(SavedGameText, NamesWhatIsWrong) {
    const std::string good = Sample().ToText();
    // Edits a copy of the good text at the first match. If the pattern is missing, the check
    // records it and replace then throws, so a case can't quietly run on unchanged text.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The piece edits are chosen to break one rule each: {4, 9} is already the king's square, slot
    // -17 is repeated but on the free square {2, 8}, identity 11 has the opposite sign to slot -3,
    // and X 9 lies past the last file, 8. In the same way "[]" is valid JSON but not an object,
    // and reverse gets a number in place of a boolean.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "the saved game"},
        {"[]", "not an object"},
        {with("\"version\":1", "\"version\":2"), "\"version\""},
        {with("\"game\":1", "\"game\":7"), "\"game\""},
        {with("\"moves\":[\"e0e1\"", "\"moves\":[\"e0z1\""), "move 0"},
        {with("[-3,-11,0,2,9]", "[-3,-11,0,4,9]"), "square taken"},
        {with("[-3,-11,0,2,9]", "[-17,-11,0,2,8]"), "twice"},
        {with("[-3,-11,0,2,9]", "[-3,11,0,2,8]"), "identity"},
        {with("[-3,-11,0,2,9]", "[-3,-11,0,9,9]"), "outside"},
        {with("\"reverse\":false", "\"reverse\":1"), "\"reverse\""},
        {with("\"hints\":3", "\"hints\":-1"), "\"hints\""},
    };
    for (const auto& [text, problem] : cases) {
        std::string error;
        EXPECT_FALSE(room::SavedGame::FromText(text, error).has_value()) << text;
        // Looks for a fragment, so the rest of the message can be reworded as long as it still
        // names the problem.
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
}

}  // namespace
