/*
 * Checks that an unfinished game is kept in the preference store while it is played and can be
 * continued later just as it was. The text under one key is what the tests share with the screens:
 * moves write it, while leaving the room, finishing the game or finding the text unusable removes
 * it. A snapshot of the room and view is taken before the scene is torn down and compared with one
 * taken after a new scene has read the text. Further tests cover the undo and hint buttons, the
 * store's file being opened again, and the main menu's offer to continue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/xDebug.h"
#include "host/widgets/Button.h"
#include "room/RoomHint.h"
#include "screens/InroomLayout.h"
#include "screens/SavedGameStore.h"
#include "screens/UndoHintControls.h"
#include "tests/screens/InroomFixture.h"
#include "tests/screens/MainScreenFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using inroomtest::InroomFixture;
using Quorin::MiniPopup::UIManager;

// What a continued game must show as it was.
struct Board {
    std::string fen;
    // One row for each piece on the board: Id, IdChess, whether it is shown, column and row.
    std::vector<std::vector<int>> pieces;
    // One row for each captured piece, Red's list before Black's: Id, IdChess or 0, and whether it
    // is shown.
    std::vector<std::vector<int>> dead;
    std::vector<board::CustomVector2> lastPos;
    board::Team toMove = board::Team::Red;
    std::vector<std::string> lastMoves;
    std::vector<std::string> record;
    int level = 0;
    std::string title;
    int undos = 0;
    int hints = 0;
    int moveCount = 0;
    // Compares every field, so a new field must also be filled in Take. Otherwise both snapshots
    // hold its default and the comparison proves nothing about it.
    bool operator==(const Board&) const = default;
};

// GoogleTest finds this by its name and prints boards with it when a comparison fails. It writes
// only the position, the number of moves and the undos, so boards that differ in another field
// print alike.
void PrintTo(const Board& b, std::ostream* out) {
    *out << b.fen << " moves " << b.record.size() << " undos " << b.undos;
}

// Reads the state from both places that hold it: the position, moves and bot level from the room,
// the title and counters from the view.
Board Take(const InroomFixture& game) {
    const room::ChineseChessRoomPopup& room = game.Room();
    Board b;
    b.fen = room.BoardFen();
    // Going square by square makes the order depend on the position alone, not on the order in
    // which the pieces were created.
    for (const auto& row : room.Grid())
        for (const board::Chess* c : row)
            if (c != nullptr)
                b.pieces.push_back(
                    {c->Id, c->IdChess, c->IsShow, c->currentPosition.X, c->currentPosition.Y});
    // A piece captured face down is entered with 0 in place of its IdChess, so the comparison does
    // not depend on what it was.
    for (const auto* list : {&room.RedDeadChessLst(), &room.BlackDeadChessLst()})
        for (const board::Chess* c : *list)
            b.dead.push_back({c->Id, c->IsShow ? c->IdChess : 0, c->IsShow});
    b.lastPos = room.LastPosLst();
    b.toMove = room.CurrentTeam();
    b.lastMoves = room.LastMoveLst();
    b.record = room.Record().Moves();
    b.level = room.BotLv();
    b.title = game.view->GetParts().levelTxt->GetText();
    b.undos = game.view->UndoCount();
    b.hints = game.view->HintCount();
    b.moveCount = game.view->MoveCount();
    return b;
}

bool TapFooter(InroomFixture& game, std::string_view button) {
    return game.Tap(std::string(screens::InroomLayout::kSafeArea) + "/" +
                    std::string(screens::InroomLayout::kFooter) + "/" + std::string(button));
}

// A null node counts as not interactable; any other node passed here must carry a Button.
bool Interactable(const host::Node* node) {
    return node != nullptr && node->GetComponent<host::Button>()->Interactable();
}

// The parameter is the kind of game, Classic or Hide.
class InroomResume : public testing::TestWithParam<int> {};

// A game played, with an undo and a hint, then the program closed: a fresh scene on the same
// kept bytes continues it exactly, the bot's side, level and Hide deal included.
TEST_P(InroomResume, ContinuesTheGameExactlyInAFreshScene) {
    // Only this text and the snapshot outlive the block below. The first fixture is destroyed at
    // its end, so nothing else can carry the game over to the second scene.
    std::string kept;
    Board before;
    {
        InroomFixture game;
        screens::UIInroomView::SetLEVEL(1);
        game.Show(GetParam());
        // Red's three moves are a3 to a4, b2 to b6 and i3 to i4. Each is settled, so that the bot
        // has answered before the next one.
        ASSERT_TRUE(game.Play({0, 6}, {0, 5}));
        ASSERT_TRUE(game.Settle());
        EXPECT_TRUE(screens::SavedGameStore::Has()) << "kept after the moves";
        ASSERT_TRUE(game.Play({1, 7}, {1, 3}));
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.Play({8, 6}, {8, 5}));
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(TapFooter(game, screens::InroomLayout::kUndoButton));
        ASSERT_TRUE(TapFooter(game, screens::InroomLayout::kHintButton));
        ASSERT_TRUE(game.Settle());
        // Three moves and three answers make six; the undo takes back two and the hint adds none,
        // which leaves four.
        ASSERT_EQ(game.Room().Record().Size(), 4u);
        before = Take(game);
        EXPECT_EQ(before.undos, 1);
        EXPECT_EQ(before.hints, 1);
        // The raw text is copied out, so the second scene depends on what was written and not on
        // objects still in memory.
        kept = PreferenceStores::Plain().GetString(screens::SavedGameStore::kGameKey);
    }
    ASSERT_FALSE(kept.empty());
    InroomFixture game;
    // Put in place before the view is shown, because the view looks for a kept game as it opens.
    PreferenceStores::Plain().SetString(screens::SavedGameStore::kGameKey, kept);
    screens::UIInroomView::SetLEVEL(5);  // changed since: the kept game keeps its own level
    // Shown through the manager because the second argument, true, asks to continue. The 0 is only
    // the requested game: the kept game's own kind wins, as the check on TypePress shows for both
    // parameters.
    game.view = dynamic_cast<screens::UIInroomView*>(
        UIManager::ShowView(Quorin::MiniPopup::UIViewConstanceId::UIInroomView, {0, true}));
    ASSERT_NE(game.view, nullptr);
    game.Driver().AdvanceFrames(2);
    EXPECT_EQ(game.view->TypePress(), GetParam());
    EXPECT_EQ(Take(game), before);
    // Four moves were kept, so it is Red's turn and the bot must not start thinking on its own.
    EXPECT_FALSE(game.Room().IsBotTurnRunning());
    // Play goes on, and the undo reaches back past the restart.
    ASSERT_TRUE(TapFooter(game, screens::InroomLayout::kUndoButton));
    // Four moves less the two taken back. The undo count goes on from the kept 1 to 2 instead of
    // starting again.
    EXPECT_EQ(game.Room().Record().Size(), 2u);
    EXPECT_EQ(game.view->UndoCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Games, InroomResume,
                         testing::Values(screens::UIInroomView::kClassic,
                                         screens::UIInroomView::kHide));

TEST(InroomResume, AKeptGameThatCannotBeUsedStartsANewOne) {
    InroomFixture game;
    game.Show(screens::UIInroomView::kClassic);
    ASSERT_TRUE(game.Play({0, 6}, {0, 5}));
    ASSERT_TRUE(game.Settle());
    // A text the game itself wrote, so that the copy below differs from a usable one in a single
    // move.
    const std::string good = PreferenceStores::Plain().GetString(screens::SavedGameStore::kGameKey);
    std::string illegal = good;
    // The text searched for is 10 characters long, so the replacement falls on the first move's
    // four characters. The rook on a0 cannot reach a5 past its own pawn on a3: the text still
    // reads well, but the move is illegal.
    illegal.replace(illegal.find("\"moves\":[\"") + 10, 4, "a0a5");
    // A text that breaks off, bytes that are not valid UTF-8, an object with nothing in it, and a
    // readable game with an illegal move.
    for (const std::string& text :
         {std::string("{\"version\":1,"), std::string("\xff\xfe"), std::string("{}"), illegal}) {
        // Declared before the capture that writes to it, so it is destroyed after it. Each text
        // gets its own list, and a message about an earlier one cannot satisfy the check.
        std::vector<std::string> logged;
        const Quorin::xDebug::Capture capture(
            [&logged](std::string_view message) { logged.emplace_back(message); });
        PreferenceStores::Plain().SetString(screens::SavedGameStore::kGameKey, text);
        UIManager::ShowView(Quorin::MiniPopup::UIViewConstanceId::UIInroomView,
                            {screens::UIInroomView::kHide, true});
        game.Driver().AdvanceFrames(2);
        // The illegal game is readable enough to tell its kind, so a new Classic game starts
        // although Hide was asked for. The other three texts tell nothing, and the requested Hide
        // is used.
        EXPECT_EQ(game.view->TypePress(),
                  text == illegal ? screens::UIInroomView::kClassic : screens::UIInroomView::kHide);
        // In all four cases the new game has no moves, the unusable text is gone from the store
        // and the log mentions it.
        EXPECT_TRUE(game.Room().Record().Empty()) << text;
        EXPECT_FALSE(screens::SavedGameStore::Has()) << text;
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.find("saved game") != std::string::npos;
        })) << text;
    }
}

TEST(InroomResume, LeavingOrFinishingTheGameDropsIt) {
    InroomFixture game;
    game.Show(screens::UIInroomView::kClassic);
    ASSERT_TRUE(game.Play({0, 6}, {0, 5}));
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(screens::SavedGameStore::Has());
    // Leaving asks first; the kept game is dropped once the box is answered with OK.
    game.view->PressLeaveRoom();
    ASSERT_NE(game.YesNoBox(), nullptr);
    game.YesNoBox()->PressOk();
    game.Driver().AdvanceFrames(2);
    EXPECT_FALSE(screens::SavedGameStore::Has());

    // Puzzle 0: Red mates at once.
    screens::UIInroomView::SetLEVEL_HARD(0);
    game.Show(screens::UIInroomView::kHard);
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    // Two frames are enough here, as the mate leaves no answer of the bot to wait for.
    game.Driver().AdvanceFrames(2);
    EXPECT_TRUE(game.view->IsChieuHet());
    EXPECT_FALSE(screens::SavedGameStore::Has());
}

TEST(InroomButtons, UndoAndHintFollowTheGameAndTheBannerCountsThem) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    game.Driver().AdvanceFrames(1);
    const auto& parts = view.GetParts();
    EXPECT_FALSE(Interactable(parts.undoBtn)) << "nothing to take back";
    EXPECT_TRUE(Interactable(parts.hintBtn));
    // The cannon goes from h2 to e2. Once the bot has answered, there is something to take back.
    ASSERT_TRUE(game.Play({7, 7}, {4, 7}));
    ASSERT_TRUE(game.Settle());
    game.Driver().AdvanceFrames(1);
    EXPECT_TRUE(Interactable(parts.undoBtn));
    ASSERT_TRUE(TapFooter(game, screens::InroomLayout::kUndoButton));
    EXPECT_TRUE(game.Room().Record().Empty());
    EXPECT_TRUE(game.Logged("PressUndo"));

    // Hints are strong by default; the badge steps to the bot's level, then through the
    // engine's, and each step says in a banner what it means.
    EXPECT_EQ(parts.hintLevelTxt->GetText(), "Strong");
    EXPECT_EQ(view.HintLevel(), screens::UndoHintControls::kStrongHintLevel);
    view.PressHintLevel();
    EXPECT_EQ(screens::UIInroomView::HINT_LEVEL(), screens::UIInroomView::kHintLevelOfBot);
    EXPECT_EQ(parts.hintLevelTxt->GetText(), "Auto");
    // The setting says "follow the bot" and HintLevel turns that into the bot's level. Levels
    // count from zero in the code and from one in the texts, so 4 reads as level 5.
    EXPECT_EQ(view.HintLevel(), 4);
    EXPECT_EQ(game.Banner(), "Hints: the bot's level (level 5)");
    view.PressHintLevel();
    EXPECT_EQ(screens::UIInroomView::HINT_LEVEL(), 0);
    EXPECT_EQ(parts.hintLevelTxt->GetText(), "1");
    EXPECT_EQ(game.Banner(), "Hints: level 1");
    ASSERT_TRUE(TapFooter(game, screens::InroomLayout::kHintButton));
    // The log has the level as stored, 0, while the badge shows 1.
    EXPECT_TRUE(game.Logged("PressHint_0"));
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(game.Room().Record().Empty()) << "a hint plays nothing";
    // With the two presses above, these eight make ten, which brings the setting round to strong
    // again.
    for (int i = 0; i < 8; ++i)
        view.PressHintLevel();
    EXPECT_EQ(screens::UIInroomView::HINT_LEVEL(), PlayerSettings::kHintLevelStrong);
    EXPECT_EQ(parts.hintLevelTxt->GetText(), "Strong");
    EXPECT_EQ(game.Banner(), "Hints: strong (level 6)");

    // A won game: the buttons rest and the banner names the undos and hints.
    view.SetChieuHet(true, true, true);
    game.Driver().AdvanceFrames(1);
    EXPECT_FALSE(Interactable(parts.undoBtn));
    EXPECT_FALSE(Interactable(parts.hintBtn));
    // One tap on undo and one on hint. Stepping through the hint levels does not count as a hint.
    EXPECT_EQ(parts.victoryCountsTxt->GetText(), "Undos: 1 · Hints: 1");
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), 1) << "a game won with undo is still a win";
}

// The kept game lives in the store's file: another store opened on the same file (the next run
// of the program) reads it back.
TEST(SavedGameStoreTest, SurvivesTheStoreBeingClosedAndOpenedAgain) {
    // Declared first so that it is destroyed last, after the stores that use a file in it.
    TempDirectory directory;
    room::SavedGame saved;
    saved.game = screens::UIInroomView::kHide;
    saved.start.mode = board::ChineseChessMode::Hide;
    // The last piece is the demanding one: it is not shown and its two numbers differ, -1 and -9,
    // so both and the flag have to come back from the file.
    saved.start.pieces = {
        {-17, -17, true, {4, 9}}, {17, 17, true, {4, 0}}, {-1, -9, false, {0, 9}}};
    saved.start.botTeam = board::Team::Black;
    saved.moves = {"e0e1"};
    {
        host::PreferenceStore store(directory / "settings.db");
        // The installed store is a local object. It is taken out again before its scope ends, or
        // PreferenceStores would be left pointing at a destroyed store.
        PreferenceStores::Install(&store, nullptr);
        screens::SavedGameStore::Save(saved);
        PreferenceStores::Install(nullptr, nullptr);
    }
    host::PreferenceStore store(directory / "settings.db");
    PreferenceStores::Install(&store, nullptr);
    const auto read = screens::SavedGameStore::Load();
    ASSERT_TRUE(read.has_value());
    // Compares the whole saved game: kind, start position with the hidden piece, bot's side and
    // moves.
    EXPECT_EQ(*read, saved);
    screens::SavedGameStore::Clear();
    EXPECT_FALSE(screens::SavedGameStore::Has());
    PreferenceStores::Install(nullptr, nullptr);
}

TEST(ContinueOfferTest, TheMenuOffersAKeptGameAndYesContinuesIt) {
    mainscreentest::MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(10);
    room::SavedGame saved;
    saved.game = screens::UIInroomView::kHide;
    // Two kings and one step of Red's king are enough for the menu to offer the game.
    saved.start.pieces = {{-17, -17, true, {4, 9}}, {17, 17, true, {4, 0}}};
    saved.moves = {"e0e1"};
    // Saved before the main screen is shown, because the offer is made as that screen opens.
    screens::SavedGameStore::Save(saved);
    fixture.ShowMainScreen();
    const auto stack = UIManager::Instance()->PopupStack();
    ASSERT_FALSE(stack.empty());
    auto* box = dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
    ASSERT_NE(box, nullptr);
    box->PressOk();
    fixture.Driver().AdvanceFrames(2);
    // Looked up by its base type, since only the arguments it was opened with are read.
    auto* room = fixture.Shown<Quorin::MiniPopup::Core::UIViewBase>("UIInroomView");
    ASSERT_NE(room, nullptr);
    // The same pair that the resume test passes to ShowView: the kind of game and the wish to
    // continue.
    ASSERT_EQ(room->lastData.size(), 2u);
    EXPECT_EQ(std::get<int>(room->lastData[0]), screens::UIInroomView::kHide);
    EXPECT_EQ(std::get<bool>(room->lastData[1]), true);
}

TEST(ContinueOfferTest, NothingIsOfferedWithoutAUsableKeptGame) {
    for (const char* kept : {"", "garbage"}) {
        // A new fixture for each text, so that neither popups nor stored values pass from one turn
        // to the next.
        mainscreentest::MainScreenFixture fixture;
        screens::UIMainScreenView::SetLANGUAGE_ID(10);
        // The key is written only for a text that has characters; otherwise the menu meets a store
        // without it.
        if (*kept != '\0')
            PreferenceStores::Plain().SetString(screens::SavedGameStore::kGameKey, kept);
        fixture.ShowMainScreen();
        EXPECT_TRUE(UIManager::Instance()->PopupStack().empty()) << kept;
        EXPECT_FALSE(screens::SavedGameStore::Has());
    }
}

}  // namespace
