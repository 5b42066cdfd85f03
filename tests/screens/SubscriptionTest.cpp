// Screens and pieces follow the language and the piece colours only while shown: hiding or
// destroying them takes their handlers off the events.
#include <gtest/gtest.h>

#include <cstddef>

#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "screens/UIInroomView.h"
#include "screens/UISettingPopup.h"
#include "tests/screens/InroomFixture.h"
#include "tests/screens/SettingPopupFixture.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"

namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;

std::size_t ColourHandlers() {
    return screens::UISettingPopup::OnUpdateWeakColor().Count();
}
// Raises both events; a handler left behind by a freed object would run here.
void RaiseBoth() {
    LocalizationManager::ChooseLanguage(
        static_cast<int>(Quorin::MiniLocalization::SystemLanguage::Vietnamese));
    if (!screens::UISettingPopup::OnUpdateWeakColor().Empty())
        screens::UISettingPopup::OnUpdateWeakColor().Invoke();
}

// The language and flag handlers of hidden screens are covered by their own tests; here the
// objects are destroyed while they still listen.
TEST(Subscriptions, ADestroyedSettingPopupNoLongerListens) {
    settingtest::SettingPopupFixture fixture;
    fixture.Open().GetNode().Destroy();
    fixture.Driver().AdvanceFrames(1);
    RaiseBoth();
}

TEST(Subscriptions, PiecesLeaveTheColourEventOnHideAndOnDestroy) {
    inroomtest::InroomFixture game;
    const std::size_t before = ColourHandlers();
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    ASSERT_GT(ColourHandlers(), before);
    UIManager::HideAllView();
    game.Driver().AdvanceFrames(1);
    EXPECT_EQ(ColourHandlers(), before);

    // A piece given its record while the screen is hidden, then destroyed with the screen.
    room::ChessController* piece = view.Room()->ChessControllers().front();
    piece->SetItem(piece->Item());
    view.GetNode().Destroy();
    game.view = nullptr;  // the fixture no longer reaches it
    game.Driver().AdvanceFrames(1);
    EXPECT_EQ(ColourHandlers(), before);
    RaiseBoth();
}

// Shown again without a game, the screen keeps its game and listens again: its pieces to the
// colour set, itself to its settings panels.
TEST(Subscriptions, AScreenShownAgainWithItsGameListensAgain) {
    inroomtest::InroomFixture game;
    const std::size_t before = ColourHandlers();
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    const std::size_t shown = ColourHandlers();
    ASSERT_GT(shown, before);
    UIManager::HideAllView();
    game.Driver().AdvanceFrames(1);
    ASSERT_EQ(UIManager::ShowView(Quorin::MiniPopup::UIViewConstanceId::UIInroomView), &view);
    game.Driver().AdvanceFrames(1);
    EXPECT_EQ(ColourHandlers(), shown);
    EXPECT_EQ(view.Setting0()->OnUpdateInroomSetting.Count(), 1u);
    EXPECT_EQ(view.Setting1()->OnUpdateInroomSetting.Count(), 1u);
}

}  // namespace
