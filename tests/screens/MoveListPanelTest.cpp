// The move list panel of the game screen, through taps: the moves in both notations and the
// stored choice, copying the record, saving and opening a game, a bad saved file, pasting a
// position (a bad one and good ones), and the back key closing the panel first.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameRecord.h"
#include "host/scene/Node.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "screens/GameRecordShelf.h"
#include "screens/UIMoveListCell.h"
#include "screens/UIMoveListPanel.h"
#include "tests/screens/InroomFixture.h"
#include "tests/support/TempDirectory.h"
#include "ui/RichUIMessageBoxPopup.h"

namespace inroomtest {
namespace {

// Holds only the board and the side to move, the form in which records and the room report a
// position. Copied text adds further fields after it.
constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
const std::string kPanel = "UIMoveListPanel/Panel/";
// 2026-12-25 13:15:00 UTC.
constexpr std::time_t kSaveTime = 1798204500;

// Four moves, Red and Black in turn, so they fill exactly two rows of the list. Squares are file
// and rank: h2e2 takes Red's cannon from h2 to e2.
game::GameRecord Opening() {
    game::GameRecord record;
    record.Reset(kStart);
    for (const char* move : {"h2e2", "h9g7", "h0g2", "i9h9"})
        record.Push(move);
    return record;
}

class MoveListPanelTest : public testing::Test {
  protected:
    // Runs before each test. A failed ASSERT here also keeps the test body from running, so the
    // tests use panel without checking it.
    void SetUp() override {
        view = &fixture.Show(screens::UIInroomView::kClassic);
        panel = view->MoveList();
        ASSERT_NE(panel, nullptr);
        // Copying writes to `copied` and pasting reads `clipboard`. They are separate, so a test
        // that wants to paste what it copied must hand the text over itself. The fixed clock makes
        // the saved file names predictable.
        panel->SetServices({[this](std::string_view text) {
                                copied = std::string(text);
                                return true;
                            },
                            [this] { return clipboard; },
                            data.Path(),
                            [] { return kSaveTime; },
                            {}});
    }

    // The texts of the list's rows in view, "number first second" each.
    std::vector<std::string> Rows() {
        // Lets the list draw its rows after the change the test has just made.
        fixture.Driver().AdvanceFrames(1);
        std::vector<std::string> rows;
        host::ScrollList* list = panel->Scroller();
        for (const int index : list->ActiveDataIndices()) {
            const auto* cell = list->CellAt(index)->GetComponent<screens::UIMoveListCell>();
            std::string row(cell->Number());
            row.append(" ").append(cell->First());
            // Second is empty when Black has not replied yet, and for a saved game, whose row
            // holds only its date and time.
            if (!cell->Second().empty()) row.append(" ").append(cell->Second());
            rows.push_back(row);
        }
        return rows;
    }

    // Taps the list's row of `index` where it is drawn (recycled rows may share its name).
    void TapRow(int index) {
        host::Node* cell = panel->Scroller()->CellAt(index);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(cell, nullptr);
        fixture.Driver().Scene().GetInput().PushTap(cell->WorldRect().Center());
        fixture.Driver().AdvanceFrames(1);
    }

    // The message box's text while one is shown, else empty.
    std::string MessageBox() {
        const auto stack = fixture.ui.manager->PopupStack();
        if (stack.empty()) return {};
        // A popup of another type on top gives empty text, even if a message box lies below it.
        auto* box = dynamic_cast<Quorin::MiniPopup::Popup::RichUIMessageBoxPopup*>(stack.back());
        if (box == nullptr || !box->GetNode().ActiveSelf() || box->ContentText() == nullptr)
            return {};
        return box->ContentText()->GetText();
    }

    InroomFixture fixture;
    TempDirectory data;
    // Neither pointer owns anything: both are set in SetUp and point into the scene kept by
    // fixture.
    screens::UIInroomView* view = nullptr;
    screens::UIMoveListPanel* panel = nullptr;
    std::string copied;
    std::string clipboard;
};

TEST_F(MoveListPanelTest, ShowsTheMovesInTheChosenNotationAndKeepsTheChoice) {
    // The fresh game has no moves, so the record starts at once, without a question.
    view->StartFromRecord(Opening());
    ASSERT_EQ(fixture.Room().Record().Moves(), Opening().Moves());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(panel->IsShown());
    // Each side counts files from its own right. For Red, h is the second file and e the fifth, so
    // h2e2 reads 炮二平五; for Black, h is the eighth and g the seventh, so h9g7 reads 马８进７.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1. 炮二平五 马８进７", "2. 马二进三 车９平８"}));

    ASSERT_TRUE(fixture.Tap(kPanel + "WxfButton"));
    EXPECT_EQ(screens::UIMoveListPanel::NOTATION(), board::NotationStyle::Wxf);
    // The same moves and file numbers in Latin letters: a dot stands for a sideways move and a
    // plus for a forward one.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1. C2.5 H8+7", "2. H2+3 R9.8"}));
    ASSERT_TRUE(fixture.Tap(kPanel + "CloseButton"));
    EXPECT_FALSE(panel->IsShown());

    // Shown again it keeps the stored choice, and the back key closes it, not the room.
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    EXPECT_EQ(Rows().front(), "1. C2.5 H8+7");
    // A move played while the list is open joins it.
    game::GameRecord longer = Opening();
    // The fifth move is Red's, so it opens a third row with no reply in it. The rook goes from
    // Red's first file to the second: R1.2.
    longer.Push("i0h0");
    const game::GameStart start = fixture.Room().StartOfGame();
    // Replay takes the whole list of moves from the start, not just the added one.
    ASSERT_TRUE(fixture.Room().Replay(start, longer.Moves()));
    fixture.Driver().AdvanceFrames(1);
    EXPECT_EQ(Rows().back(), "3. R1.2");
    // Calls the view's close hook directly. With the panel open it must close only that, so no
    // question about leaving appears and the room stays active.
    view->OnCustomForceClose();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(fixture.YesNoBox(), nullptr);
    EXPECT_TRUE(view->GetNode().ActiveSelf());
}

// The expected text is the board and side of kStart, the fields " - - 0 1" it lacks, then one line
// for each pair of moves, the last also ending in a line break. No notation was picked, so the
// moves come out in Chinese.
TEST_F(MoveListPanelTest, CopiesTheStartAndTheMoveListWithABanner) {
    view->StartFromRecord(Opening());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(fixture.Tap(kPanel + "CopyButton"));
    // Standard FEN that other programs read, then the moves.
    EXPECT_EQ(copied,
              std::string(kStart) + " - - 0 1\n1. 炮二平五 马８进７\n2. 马二进三 车９平８\n");
    EXPECT_EQ(fixture.Banner(), "Game record copied");
}

TEST_F(MoveListPanelTest, AGameSavedIsListedAndOpensAsANewGame) {
    view->StartFromRecord(Opening());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(fixture.Tap(kPanel + "SaveButton"));
    EXPECT_EQ(fixture.Banner(), "Game saved");
    // The name is built from the clock's UTC time: 13:15:00 on 25 December 2026 gives
    // 20261225-131500.
    const auto saved = data.Path() / "records" / "game-20261225-131500.xqr";
    ASSERT_TRUE(std::filesystem::exists(saved));

    // Another game, then the saved one opened from the list: the open asks first.
    ASSERT_TRUE(fixture.Tap(kPanel + "CloseButton"));
    // Its moves differ from those of Opening, so the last check can tell the saved game from the
    // one it replaces.
    game::GameRecord other;
    other.Reset(kStart);
    other.Push("b2e2");
    other.Push("b9c7");
    view->StartFromRecord(other);
    ASSERT_NE(fixture.YesNoBox(), nullptr) << "the game had moves";
    fixture.YesNoBox()->PressOk();
    // Gives the answered question time to go away before the footer is tapped again.
    fixture.Driver().AdvanceSeconds(0.5f);
    ASSERT_EQ(fixture.Room().Record().Moves(), other.Moves());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(fixture.Tap(kPanel + "OpenButton"));
    EXPECT_TRUE(panel->ShowsSavedGames());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1. 2026-12-25 13:15:00"}));
    TapRow(0);
    // The panel closes as soon as a readable game is picked, before the question is answered.
    EXPECT_FALSE(panel->IsShown());
    auto* box = fixture.YesNoBox();
    ASSERT_NE(box, nullptr);
    box->PressOk();
    fixture.Driver().AdvanceFrames(2);
    EXPECT_EQ(fixture.Room().Record().StartFen(), kStart);
    EXPECT_EQ(fixture.Room().Record().Moves(), Opening().Moves());
}

TEST_F(MoveListPanelTest, TheSavedGamesHaveTheirOwnTitleAndControlsAndAWayBack) {
    view->StartFromRecord(Opening());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    // A part that does not exist counts as not shown. A misspelt name still fails the test,
    // because every listed part is expected to be visible in one of the two rounds.
    const auto shown = [this](const char* part) {
        const host::Node* node = panel->GetNode().Find(std::string("Panel/").append(part));
        return node != nullptr && node->ActiveInHierarchy();
    };
    // OpenButton stays in both states and swaps its caption: the one listed here for the moves,
    // MovesCaption for the saved games.
    const char* const movesOnly[] = {"Title",      "ChineseButton", "WxfButton",
                                     "CopyButton", "SaveButton",    "OpenButton/Caption"};
    const char* const savedOnly[] = {"SavedTitle", "OpenButton/MovesCaption"};
    // The same button toggles: the first tap goes to the saved games, the second back to the
    // moves.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved games" : "moves again");
        ASSERT_TRUE(fixture.Tap(kPanel + "OpenButton"));
        ASSERT_EQ(panel->ShowsSavedGames(), saved);
        for (const char* part : movesOnly)
            EXPECT_EQ(shown(part), !saved) << part;
        for (const char* part : savedOnly)
            EXPECT_EQ(shown(part), saved) << part;
        EXPECT_TRUE(shown("PasteButton"));
        EXPECT_TRUE(shown("CloseButton"));
    }
    // Reads the texts after the loop, when both captions are hidden again; Find still reaches
    // inactive nodes.
    const auto text = [this](const char* part) {
        return panel->GetNode()
            .Find(std::string("Panel/").append(part))
            ->GetComponent<host::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("SavedTitle"), "Saved games");
    EXPECT_EQ(text("OpenButton/MovesCaption"), "Back");
}

TEST_F(MoveListPanelTest, ABadSavedFileIsNamedAndTheGameStaysAsItWas) {
    // Nothing has been saved in this test, so the folder is made by hand.
    std::filesystem::create_directories(data.Path() / "records");
    std::ofstream(data.Path() / "records" / "game-20261224-100000.xqr")
        << "xiangqi-record 1\nFEN " << kStart << "\nh2e2\nh2e2\n";
    view->StartFromRecord(Opening());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(fixture.Tap(kPanel + "OpenButton"));
    // The bad file is listed like a good one; the fault is reported when its row is tapped.
    ASSERT_EQ(Rows().size(), 1u);
    TapRow(0);
    fixture.Driver().AdvanceSeconds(0.5f);
    EXPECT_EQ(MessageBox(),
              "game-20261224-100000.xqr: line 4: the move \"h2e2\" cannot be played: no piece "
              "stands on h2");
    EXPECT_EQ(fixture.Room().Record().Moves(), Opening().Moves());
    // Unlike a readable game, a bad file leaves the panel open, so another row can be picked.
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(MoveListPanelTest, APastedPositionIsCheckedThenPlayedAgainstTheBot) {
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    // Three red rooks, one more than a side has, so the position is refused and the message gives
    // the count.
    clipboard = "4k4/9/9/9/9/9/9/9/9/RRR1K4 w";
    ASSERT_TRUE(fixture.Tap(kPanel + "PasteButton"));
    fixture.Driver().AdvanceSeconds(0.5f);
    EXPECT_NE(MessageBox().find("Red has 3"), std::string::npos) << MessageBox();
    EXPECT_EQ(fixture.Room().Record().StartFen(), kStart);
    // Takes the message box away so that the next tap reaches the panel.
    fixture.ui.manager->HideAllPopup();
    fixture.Driver().AdvanceSeconds(0.5f);

    // The extra fields and the line break are accepted but dropped: the room reports just the
    // board and the side to move.
    clipboard = "3k5/9/9/9/9/9/9/9/4R4/4K4 w - - 0 1\n";
    ASSERT_TRUE(fixture.Tap(kPanel + "PasteButton"));
    // The running game has no moves, so the paste takes effect without a question.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(fixture.Room().BoardFen(), "3k5/9/9/9/9/9/9/9/4R4/4K4 w");
    EXPECT_EQ(fixture.Room().Mode(), board::ChineseChessMode::Classic);
    EXPECT_EQ(fixture.Room().CurrentTeam(), board::Team::Red);
    // A restart begins from the pasted position again.
    view->Reload();
    EXPECT_EQ(fixture.Room().BoardFen(), "3k5/9/9/9/9/9/9/9/4R4/4K4 w");
}

// What the game copies pastes back: the standard FEN with its move list, and the form it
// copied before ("FEN <board> w"), both starting the game from the copied start.
TEST_F(MoveListPanelTest, WhatTheGameCopiesPastesBack) {
    view->StartFromRecord(Opening());
    ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
    ASSERT_TRUE(fixture.Tap(kPanel + "CopyButton"));
    const std::string pieces = "3k5/9/9/9/9/9/9/9/4R4/4K4";
    // Three forms: the text just copied; one with a blank line, spaces, a FEN prefix, Black to
    // move and a move list; and a plain full FEN.
    for (const std::string& text :
         {copied, "\n  FEN " + pieces + " b\n1. ... 将４平５\n", pieces + " w - - 0 1"}) {
        SCOPED_TRACE(text);
        clipboard = text;
        // A successful paste closes the panel, so the second and third rounds have to open it
        // again.
        if (!panel->IsShown()) {
            ASSERT_TRUE(fixture.Tap("SafeArea/Footer/MovesButton"));
        }
        ASSERT_TRUE(fixture.Tap(kPanel + "PasteButton"));
        // Only the first round replaces a game with moves. The pasted games start empty, so later
        // rounds are not asked.
        if (UIYesNoMessageBoxPopup* box = fixture.YesNoBox()) box->PressOk();
        fixture.Driver().AdvanceFrames(2);
        EXPECT_FALSE(panel->IsShown());
        // The copied text is compared first; of the other two, only the one with Black to move
        // contains " b".
        const std::string start = text == copied                         ? std::string(kStart)
                                  : text.find(" b") != std::string::npos ? pieces + " b"
                                                                         : pieces + " w";
        EXPECT_EQ(fixture.Room().Record().StartFen(), start);
        // Only the start is taken from the text; the moves listed after it are not played.
        EXPECT_TRUE(fixture.Room().Record().Empty());
    }
}

TEST(MoveListShelf, SavesUnderFreeNamesAndListsTheNewestFirst) {
    TempDirectory data;
    screens::GameRecordShelf shelf{host::DataDirectory(data.Path())};
    const game::GameRecord record = Opening();
    EXPECT_EQ(shelf.Save(record, kSaveTime).Value(), "game-20261225-131500.xqr");
    // The same second gives the same name, so the second save gets the suffix -2 instead of
    // overwriting the first.
    EXPECT_EQ(shelf.Save(record, kSaveTime).Value(), "game-20261225-131500-2.xqr");
    EXPECT_EQ(shelf.Save(record, kSaveTime + 60).Value(), "game-20261225-131600.xqr");
    // A file that is not a record must not be listed: three saves leave three entries.
    std::ofstream(data.Path() / "records" / "notes.txt") << "not a record";
    // Saved 60 seconds after the others, so 13:16:00 comes first.
    EXPECT_EQ(shelf.List().front(), "game-20261225-131600.xqr");
    EXPECT_EQ(shelf.List().size(), 3u);
    EXPECT_EQ(shelf.Open("game-20261225-131500.xqr").Value().Moves(), record.Moves());
    // A name with a folder part and a well-formed name without a file both come back as failed
    // results.
    EXPECT_FALSE(shelf.Open("../game-20261225-131500.xqr"));
    EXPECT_FALSE(shelf.Open("game-20991225-131500.xqr"));
}

}  // namespace
}  // namespace inroomtest
