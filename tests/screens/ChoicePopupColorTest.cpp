// The Black colour choice through taps: what OK stores, raises and reports, leaving without
// OK, and the preview without a game configuration.
#include <gtest/gtest.h>

#include <string>

#include "config/GameManager.h"
#include "host/core/HandlerList.h"
#include "screens/UIChooseChessColorPopup.h"
#include "screens/UISettingPopup.h"
#include "tests/screens/ChoicePopupFixture.h"
#include "ui/UIManager.h"

using choicetest::ChoicePopupFixture;
using choicetest::Event;
using choicetest::SettingsStandIn;

namespace {

constexpr std::string_view kPopup = "UIChooseChessColorPopup";

// Counts the raises of the board's redraw event while it lives.
class RedrawCounter {
  public:
    // The handler keeps a pointer to this object. The count is declared before the id, so it is
    // already 0 when the handler is added.
    RedrawCounter() : id_(screens::UISettingPopup::OnUpdateWeakColor().Add([this] { ++raised; })) {}
    // The event outlives the counter, so a handler left behind would write to a destroyed object.
    // Copying is ruled out for a similar reason: a copy would hold the same id and remove the
    // original's handler.
    ~RedrawCounter() { screens::UISettingPopup::OnUpdateWeakColor().Remove(id_); }
    RedrawCounter(const RedrawCounter&) = delete;
    RedrawCounter& operator=(const RedrawCounter&) = delete;
    int raised = 0;

  private:
    host::HandlerId id_;
};

std::string BlackKing(int colourSet) {
    // Each set takes seven sprites with the king last, so set 0 gives index 13 and set 1 gives
    // index 20. Index 6, used below for the other side, doesn't depend on the set.
    return GameManager::Instance()->ConfigGame().ChessSprs()[13 + 7 * colourSet];
}

std::string Path(std::string_view below) {
    return std::string(kPopup) + "/Panel/" + std::string(below);
}

// Opens the colour choice from the settings, as the game does.
screens::UIChooseChessColorPopup& OpenFromSettings(ChoicePopupFixture& fixture,
                                                   SettingsStandIn*& settings) {
    // The settings are opened first so that they lie under the choice, and that opening counts as
    // their first show. The pointer is handed back so a test can read the count later.
    settings = &fixture.Open<SettingsStandIn>("UISettingPopup");
    return fixture.Open<screens::UIChooseChessColorPopup>(kPopup);
}

}  // namespace

TEST(ChoicePopupColorTest, OkStoresAndAnnouncesOnlyAChangedSet) {
    struct Case {
        const char* name;
        // -1: never stored (reads 0).
        int stored;
        std::vector<std::string_view> taps;
        int chosen;
    };
    // There are two sets, and Next, Previous and a tap on the preview each switch to the other
    // one. In the fourth case Previous goes from 1 to 0 and the preview goes back to 1, so OK
    // finds nothing changed.
    const Case cases[] = {
        {"never stored, kept", -1, {}, 0},
        {"never stored, switched", -1, {"Black/Next"}, 1},
        {"stored 1, kept", 1, {}, 1},
        {"stored 1, there and back", 1, {"Black/Previous", "Black/Preview"}, 1},
        {"stored 1, switched", 1, {"Black/Preview"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChoicePopupFixture fixture;
        // A negative value leaves the key absent, which is not the same as a stored 0. The counter
        // is created after this, so storing the starting value can't add to its count.
        if (c.stored >= 0) screens::UISettingPopup::SetWEAK_COLOR(c.stored);
        RedrawCounter redraws;
        SettingsStandIn* settings = nullptr;
        screens::UIChooseChessColorPopup& popup = OpenFromSettings(fixture, settings);
        const int start = c.stored < 0 ? 0 : c.stored;
        EXPECT_EQ(popup.tempId(), start);
        EXPECT_EQ(popup.weakChessColor()->Sprite(), BlackKing(start));
        EXPECT_EQ(popup.strongChessColor()->Sprite(),
                  GameManager::Instance()->ConfigGame().ChessSprs()[6]);

        for (std::string_view tap : c.taps)
            ASSERT_TRUE(fixture.Tap(Path(tap)));
        EXPECT_EQ(popup.tempId(), c.chosen);
        EXPECT_EQ(popup.weakChessColor()->Sprite(), BlackKing(c.chosen));
        ASSERT_TRUE(fixture.Tap(Path("OkButton")));

        const bool changed = c.chosen != start;
        EXPECT_FALSE(fixture.IsShown(kPopup));
        EXPECT_EQ(screens::UISettingPopup::WEAK_COLOR(), c.chosen);
        // OK on an unchanged choice writes nothing: in the first case the key is still absent
        // afterwards. In the third it is there because the test stored it.
        EXPECT_EQ(fixture.Stores().Plain().HasKey(screens::UISettingPopup::kWeakColorKey),
                  changed || c.stored >= 0);
        EXPECT_EQ(redraws.raised, changed ? 1 : 0);
        // The settings are shown again, and so redrawn, only after a change.
        EXPECT_TRUE(fixture.IsShown("UISettingPopup"));
        EXPECT_EQ(settings->shows, changed ? 2 : 1);
        // The press is reported whether or not the set changed, with the chosen set in its name,
        // such as PressOk_1.
        EXPECT_EQ(fixture.events,
                  (std::vector<Event>{
                      {"UIChooseChessColorPopup", "PressOk_" + std::to_string(c.chosen), ""}}));
    }
}

TEST(ChoicePopupColorTest, CloseAndTheBackKeyKeepTheStoredSet) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        ChoicePopupFixture fixture;
        RedrawCounter redraws;
        SettingsStandIn* settings = nullptr;
        screens::UIChooseChessColorPopup& popup = OpenFromSettings(fixture, settings);
        // Moves the popup's own choice from 0 to 1, so there is something for closing to discard.
        ASSERT_TRUE(fixture.Tap(Path("Black/Next")));

        if (byBackKey) {
            fixture.BackKey();
        } else {
            ASSERT_TRUE(fixture.Tap(Path("CloseButton")));
        }

        EXPECT_FALSE(fixture.IsShown(kPopup));
        EXPECT_TRUE(fixture.IsShown("UISettingPopup"));
        EXPECT_FALSE(fixture.Stores().Plain().HasKey(screens::UISettingPopup::kWeakColorKey));
        EXPECT_EQ(redraws.raised, 0);
        EXPECT_TRUE(fixture.events.empty());

        // Shown again, it starts from the stored set.
        fixture.Open<screens::UIChooseChessColorPopup>(kPopup);
        // This reads through the reference from the first opening, so it also relies on the same
        // popup object being shown again, with its choice put back from 1 to 0.
        EXPECT_EQ(popup.tempId(), 0);
    }
}

TEST(ChoicePopupColorTest, WithoutTheGameConfigurationThereIsNoPreviewButTheChoiceWorks) {
    // BlackKing can't be used in this test, because it reads its sprite from the configuration
    // left out here.
    ChoicePopupFixture fixture({.gameManager = false});
    SettingsStandIn* settings = nullptr;
    screens::UIChooseChessColorPopup& popup = OpenFromSettings(fixture, settings);
    EXPECT_TRUE(popup.weakChessColor()->Sprite().empty());
    EXPECT_TRUE(popup.strongChessColor()->Sprite().empty());

    ASSERT_TRUE(fixture.Tap(Path("Black/Next")));
    ASSERT_TRUE(fixture.Tap(Path("OkButton")));

    EXPECT_TRUE(popup.weakChessColor()->Sprite().empty());
    // The choice is kept as a number and needs no sprites, so it is stored even though both
    // previews stayed empty.
    EXPECT_EQ(screens::UISettingPopup::WEAK_COLOR(), 1);
}
