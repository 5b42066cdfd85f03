// A puzzle shows its pack's difficulty and its goal, counted from its solution, below the bar;
// the other games show no goal.
#include <gtest/gtest.h>

#include <string>

#include "screens/PuzzleGoal.h"
#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;

TEST(PuzzleGoal, NamesTheDifficultyAndTheMovesToMate) {
    InroomFixture game;
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0, "Easy · Red to move: mate in 1"},
        {2, "Easy · Red to move: mate in 1"},
        {15, "Medium"},  // no such puzzle: the pack is still known
        {40, "Hard"},    // packs after the third are as hard
        {-3, "Easy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screens::PuzzleGoal::Text(c.id), c.text) << c.id;
}

TEST(PuzzleGoal, ShownBelowTheBarInPuzzlesOnly) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(0);
    game.Show(screens::UIInroomView::kHard);
    const host::Text* goal = game.view->GetParts().goalTxt;
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->GetNode().ActiveInHierarchy());
    EXPECT_EQ(goal->GetText(), "Easy · Red to move: mate in 1");
    // Between the bar and the board.
    const host::Node* bar = game.Driver().Find(game.view->GetNode().Path() + "/SafeArea/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_LE(goal->GetNode().WorldRect().Max().y, bar->WorldRect().Min().y + 0.5f);
    game.Show(screens::UIInroomView::kClassic);
    EXPECT_FALSE(goal->GetNode().ActiveInHierarchy());
}

}  // namespace
