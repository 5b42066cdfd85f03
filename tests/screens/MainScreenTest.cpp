// The main menu through its buttons: what each opens and with which arguments, the share text,
// the forced language choice of a first start, the back key, and the room's small menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "config/PreferenceStores.h"
#include "host/device/ShareService.h"
#include "host/widgets/Image.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/MainScreenLayout.h"
#include "screens/MenuPanel.h"
#include "screens/UIInroomView.h"
#include "tests/screens/MainScreenFixture.h"
#include "ui/UIMessageFloatController.h"

namespace {

using mainscreentest::Event;
using mainscreentest::MainScreenFixture;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::Core::InstantiateData;
using Quorin::MiniPopup::Core::UIPopupBase;
using Quorin::MiniPopup::Core::UIViewBase;

// The language id most tests store before showing the menu, which keeps the forced language choice
// from opening over it.
constexpr int kEnglish = 10;

// The single int a screen was shown with, if that is what it was shown with.
std::optional<int> OnlyInt(const InstantiateData& data) {
    // A wrong count or a first argument of another type gives nullopt, which equals no int, so a
    // comparison with the expected mode fails instead of reading a missing value. For example {2}
    // gives 2, while {} and {2, true} both give nullopt.
    const int* value = Quorin::MiniPopup::Core::ArgumentAt<int>(data, 0);
    if (data.size() != 1 || value == nullptr) return std::nullopt;
    return *value;
}

std::string ButtonPath(std::string_view group, std::string_view button) {
    return std::string(screens::MainScreenLayout::kSafeArea) + "/" + std::string(group) + "/" +
           std::string(button);
}

// The event the menu reports for a press: its own name, the press, and no error text.
Event Pressed(std::string content) {
    return {"UIMainScreenView", std::move(content), ""};
}

// A button of the menu's mode group, the mode the game screen must be opened with, and the content
// of the event the press reports.
struct GameButtonCase {
    std::string_view button;
    int mode;
    const char* content;
};

// Adds nothing to the parameter; the scene is built inside the test body, so each case starts with
// its own fixture.
class MainScreenGameButtons : public testing::TestWithParam<GameButtonCase> {};

// Each game button closes every popup and view and opens the game screen in its mode.
TEST_P(MainScreenGameButtons, OpenTheGameScreenInTheirMode) {
    const GameButtonCase& c = GetParam();
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.ShowMainScreen();
    UIManager::ShowPopup("UIOtherGamePopup");
    fixture.Driver().AdvanceFrames(1);

    ASSERT_TRUE(fixture.Tap(ButtonPath(screens::MainScreenLayout::kModes, c.button)));

    auto* room = fixture.Shown<UIViewBase>("UIInroomView");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(OnlyInt(room->lastData), c.mode);
    EXPECT_FALSE(fixture.MainScreenShown());
    EXPECT_TRUE(UIManager::Instance()->PopupStack().empty());
    EXPECT_EQ(fixture.events, std::vector<Event>{Pressed(c.content)});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MainScreenGameButtons,
    testing::Values(GameButtonCase{screens::MainScreenLayout::kClassicButton, 0, "PressClassic"},
                    GameButtonCase{screens::MainScreenLayout::kHideButton, 1, "PressHide"},
                    GameButtonCase{screens::MainScreenLayout::kHardButton, 2, "PressHard"}));

TEST(MainScreenTest, SettingsOpenOverTheMenuWithoutArguments) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.ShowMainScreen();

    ASSERT_TRUE(fixture.Tap(
        ButtonPath(screens::MainScreenLayout::kFooter, screens::MainScreenLayout::kSettingButton)));

    auto* settings = fixture.Shown<UIPopupBase>("UISettingPopup");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->lastData.empty());
    EXPECT_TRUE(fixture.MainScreenShown());
    EXPECT_EQ(fixture.events, std::vector<Event>{Pressed("PressSetting")});
}

// The statistics open over the menu with no arguments: Classic at the stored level.
TEST(MainScreenTest, StatisticsOpenOverTheMenu) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.ShowMainScreen();

    ASSERT_TRUE(fixture.Tap(ButtonPath(screens::MainScreenLayout::kFooter,
                                       screens::MainScreenLayout::kStatisticsButton)));

    auto* statistics = fixture.Shown<UIPopupBase>("UIStatisticsPopup");
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->lastData.empty());
    EXPECT_TRUE(fixture.MainScreenShown());
    EXPECT_EQ(fixture.events, std::vector<Event>{Pressed("PressStatistics")});
}

// The invitation is written in the chosen language.
TEST(MainScreenTest, ShareCopiesTheInvitationWithTheStoreLinkAndConfirms) {
    using Quorin::MiniLocalization::SystemLanguage;
    const std::pair<SystemLanguage, std::string> cases[] = {
        {SystemLanguage::English, "Play Xiangqi (Chinese chess) for free at: "},
        {SystemLanguage::Vietnamese, "Chơi cờ tướng miễn phí tại: "},
        {SystemLanguage::ChineseSimplified, "免费下中国象棋，就在："},
        {SystemLanguage::ChineseTraditional, "免費下中國象棋，就在："},
    };
    for (const auto& [language, invitation] : cases) {
        SCOPED_TRACE(invitation);
        MainScreenFixture fixture;
        screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
        fixture.ShowMainScreen();
        Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(static_cast<int>(language));
        fixture.Driver().AdvanceFrames(1);

        ASSERT_TRUE(fixture.Tap(ButtonPath(screens::MainScreenLayout::kFooter,
                                           screens::MainScreenLayout::kShareButton)));

        // A button that works does not wear the grey of a disabled one.
        host::Node* share = fixture.Driver().Find(
            "Screens/UIMainScreenView/" + ButtonPath(screens::MainScreenLayout::kFooter,
                                                     screens::MainScreenLayout::kShareButton));
        ASSERT_NE(share, nullptr);
        EXPECT_NE(share->GetComponent<host::Image>()->Sprite(), art::ArtNames::kButtonGray);

        const std::string expected = invitation + std::string(mainscreentest::kStoreLink);
        EXPECT_EQ(fixture.clipboard, std::vector<std::string>{expected});
        EXPECT_NE(fixture.Driver().Find(host::ShareService::kBannerName), nullptr);
        EXPECT_EQ(fixture.events, std::vector<Event>{Pressed("PressShare")});
    }
}

TEST(MainScreenTest, AFailedShareShowsNoBannerAndIsStillReported) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.ShowMainScreen();
    fixture.clipboardWorks = false;

    ASSERT_TRUE(fixture.Tap(
        ButtonPath(screens::MainScreenLayout::kFooter, screens::MainScreenLayout::kShareButton)));

    EXPECT_EQ(fixture.Driver().Find(host::ShareService::kBannerName), nullptr);
    EXPECT_EQ(fixture.events, std::vector<Event>{Pressed("PressShare")});
}

// A store that cannot keep the player's changes is told of once, in the player's language, on
// the menu: a warning banner, which leaves the menu and its popups free to use.
TEST(MainScreenTest, AStoreThatCannotSaveIsToldOnceOnTheMenu) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.Stores().Plain().MarkChangesLost();
    fixture.ShowMainScreen();

    const auto* banner = UIManager::Instance()->MessageWarningFloatController();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->GetNode().ActiveSelf());
    EXPECT_EQ(banner->MessageText()->GetText(),
              "Settings and statistics cannot be saved on this device now: changes last until "
              "the game closes.");
    EXPECT_FALSE(PreferenceStores::TakeChangesLostNotice()) << "told once per run";
}

TEST(MainScreenTest, StoresThatSaveShowNoNotice) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    fixture.ShowMainScreen();
    const auto* banner = UIManager::Instance()->MessageWarningFloatController();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->GetNode().ActiveSelf());
}

// The help room opens on the stored puzzle (its button comes with the room).
TEST(MainScreenTest, HelpHardOpensTheHelpRoomOnTheStoredPuzzle) {
    MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
    screens::UIInroomView::SetLEVEL_HARD(12);
    fixture.ShowMainScreen().PressHelpHard();

    auto* help = fixture.Shown<UIViewBase>("UIHelpRoomView");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(OnlyInt(help->lastData), 12);
    EXPECT_FALSE(fixture.MainScreenShown());
    EXPECT_EQ(fixture.events, std::vector<Event>{Pressed("PressHelpHard")});
}

// A first start asks for the language with one argument (no close button); once a language is
// stored the menu opens alone. Either way the menu's tap sounds.
TEST(MainScreenTest, TheLanguageChoiceIsForcedOnlyWhileNoLanguageIsStored) {
    struct Case {
        int stored;
        bool asks;
    };
    for (const Case c : {Case{screens::UIMainScreenView::kNoLanguage, true}, Case{39, false}}) {
        SCOPED_TRACE(c.stored);
        MainScreenFixture fixture;
        screens::UIMainScreenView::SetLANGUAGE_ID(c.stored);
        fixture.Driver().Audio().TakePlayed();
        fixture.ShowMainScreen();

        auto* language = fixture.Shown<UIPopupBase>("UIChooseLanguagePopup");
        EXPECT_EQ(language != nullptr, c.asks);
        if (language != nullptr) {
            const bool* forced = Quorin::MiniPopup::Core::ArgumentAt<bool>(language->lastData, 0);
            EXPECT_EQ(language->lastData.size(), 1u);
            EXPECT_TRUE(forced != nullptr && !*forced);
        }
        const auto played = fixture.Driver().Audio().TakePlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, "Tap-02");
        EXPECT_TRUE(fixture.events.empty());
    }
}

// The back key asks first; no, or the back key again, keeps the game open.
TEST(MainScreenTest, TheBackKeyAsksBeforeQuitting) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        MainScreenFixture fixture;
        screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
        fixture.ShowMainScreen();

        fixture.BackKey();
        EXPECT_EQ(fixture.quits, 0);
        UIYesNoMessageBoxPopup* box = fixture.YesNoBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->ContentText()->GetText(),
                  Quorin::MiniLocalization::LocalizationManager::GetText(
                      localization::LocalizationConstanceId::confirm_quit_title));
        if (yes) {
            box->PressOk();
        } else {
            fixture.BackKey();
        }
        fixture.Driver().AdvanceFrames(2);
        EXPECT_EQ(fixture.quits, yes ? 1 : 0);
        EXPECT_TRUE(fixture.MainScreenShown());
    }
}

// A button of the room's small menu and what its press must lead to.
struct MenuCase {
    std::string_view button;
    // The game screen's mode, or -1 when none opens.
    int mode;
    // How often the panel's quit callback must have run.
    int quits;
};

class MenuPanelButtons : public testing::TestWithParam<MenuCase> {};

// Every press closes the panel; a new game opens the game screen in its mode, quit ends the
// program.
TEST_P(MenuPanelButtons, CloseThePanelAndDoTheirPart) {
    const MenuCase& c = GetParam();
    MainScreenFixture fixture;
    host::Node& screen = fixture.Driver().Scene().Root().CreateChild("Room");
    screen.Layout().FillParent();
    int quits = 0;
    screens::MenuPanel& menu = screens::MenuPanel::Build(screen, [&quits] { ++quits; });
    EXPECT_FALSE(menu.GetNode().ActiveSelf());
    menu.Show();
    fixture.Driver().AdvanceFrames(1);

    ASSERT_TRUE(fixture.Driver().TapPath("Room/MenuPanel/Panel/" + std::string(c.button)));

    EXPECT_FALSE(menu.GetNode().ActiveSelf());
    EXPECT_EQ(quits, c.quits);
    auto* room = fixture.Shown<UIViewBase>("UIInroomView");
    ASSERT_EQ(room != nullptr, c.mode >= 0);
    if (room != nullptr) {
        EXPECT_EQ(OnlyInt(room->lastData), c.mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuPanelButtons,
                         testing::Values(MenuCase{screens::MenuPanel::kClassicButton, 0, 0},
                                         MenuCase{screens::MenuPanel::kHideButton, 1, 0},
                                         MenuCase{screens::MenuPanel::kQuitButton, -1, 1},
                                         MenuCase{screens::MenuPanel::kCancelButton, -1, 0}));

}  // namespace
