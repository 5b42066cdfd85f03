// The coin box and the value box roll their texts to new amounts.
#include <gtest/gtest.h>

#include <string>

#include "CurrencyStage.h"
#include "currency/Common_CoinBox.h"
#include "currency/ValueBox.h"

using Quorin::MiniUI::Common_CoinBox;
using Quorin::MiniUI::ValueBox;

// Drives two counter components on a stage whose time the test advances itself, and reads what
// their text shows before, during and after a roll. A box is given its text when it is added,
// shows its starting amount on the first small step and rolls after a later UpdateValue. Format is
// also checked alone, on a ValueBox that has no text.
TEST(CoinBoxTest, RollsAfterItsDelayAndAddsTheBonus) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Coins");
    text.SetText("layout");
    auto& box =
        stage.scene.Root().CreateChild("Box").AddComponent<Common_CoinBox>(&text, 0.5f, 0.2f);
    stage.Advance(0.01f);
    EXPECT_EQ(text.GetText(), "0");

    box.UpdateValue(120, 5);
    // 0.15 s is still inside the 0.2 s delay. The next 0.3 s reach 0.45 s, halfway through the 0.5
    // s roll, and the last 0.3 s go past its end at 0.7 s.
    stage.Advance(0.15f);
    EXPECT_EQ(text.GetText(), "0") << "nothing moves during the delay";
    stage.Advance(0.3f);
    const std::string halfway = text.GetText();
    // The bonus is appended whole while the amount is still rolling, so only the last two
    // characters are known here.
    EXPECT_EQ(halfway.substr(halfway.size() - 2), "+5");
    EXPECT_NE(halfway, "120+5");
    stage.Advance(0.3f);
    EXPECT_EQ(text.GetText(), "120+5");

    box.UpdateValue(100, 0);
    stage.Advance(0.75f);
    EXPECT_EQ(text.GetText(), "100") << "no bonus, no plus";
}

TEST(CoinBoxTest, NewValueReplacesRunningRoll) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Coins");
    auto& box = stage.scene.Root().CreateChild("Box").AddComponent<Common_CoinBox>(&text);
    box.UpdateValue(1'000, 0);
    stage.Advance(0.2f);
    box.UpdateValue(50, 0);
    stage.Advance(1.0f);
    EXPECT_EQ(text.GetText(), "50");
}

TEST(ValueBoxTest, FormatsValueIntoItsContent) {
    struct Case {
        const char* content;
        const char* expected;
    };
    // Each {0} becomes the number and a doubled brace becomes a single one, so "{{{0}}}" gives
    // "{42}". Empty content means the bare number, and content with another index or an unclosed
    // brace comes back unchanged.
    const Case cases[] = {
        {"", "42"},          {"Level {0}", "Level 42"}, {"{0}/{0}", "42/42"},
        {"{{{0}}}", "{42}"}, {"no slot", "no slot"},    {"{1} left", "{1} left"},
        {"{0", "{0"},
    };
    for (const Case& c : cases) {
        ValueBox box(nullptr, c.content);
        EXPECT_EQ(box.Format(42), c.expected) << c.content;
    }
}

TEST(ValueBoxTest, ShowsCurrentValueThenRollsInHalfASecond) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Level");
    auto& box = stage.scene.Root().CreateChild("Box").AddComponent<ValueBox>(&text, "Level {0}", 3);
    stage.Advance(0.01f);
    EXPECT_EQ(text.GetText(), "Level 3");

    box.UpdateValue(10);
    stage.Advance(0.25f);
    EXPECT_NE(text.GetText(), "Level 3");
    EXPECT_NE(text.GetText(), "Level 10");
    stage.Advance(0.27f);
    EXPECT_EQ(text.GetText(), "Level 10");
    EXPECT_EQ(box.CurrentValue(), 10);

    // A change in the middle of a roll continues from the value shown.
    box.UpdateValue(100);
    stage.Advance(0.1f);
    box.UpdateValue(0);
    // Read after the new target is set: UpdateValue(0) leaves the value where the roll toward 100
    // had brought it, so the text does not jump.
    const int shown = box.CurrentValue();
    EXPECT_GT(shown, 10);
    stage.Advance(0.55f);
    EXPECT_EQ(text.GetText(), "Level 0");
}

TEST(ValueBoxTest, ValueSetBeforeFirstFrameIsKept) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Value");
    auto& box = stage.scene.Root().CreateChild("Box").AddComponent<ValueBox>(&text);
    // Set before any step, so the first frame must not write the starting value over the 7.
    box.UpdateValue(7);
    stage.Advance(0.01f);
    EXPECT_EQ(text.GetText(), "7");
    EXPECT_EQ(box.CurrentValue(), 7);
}
