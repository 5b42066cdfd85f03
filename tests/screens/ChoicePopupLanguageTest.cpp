// The language choice through taps: the forced first start, picking and confirming a card,
// leaving without a choice, and a language list that got shorter.
#include <gtest/gtest.h>

#include <string>

#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/UIChooseLanguagePopup.h"
#include "screens/UIMainScreenView.h"
#include "tests/screens/ChoicePopupFixture.h"
#include "ui/UIManager.h"

using choicetest::ChoicePopupFixture;
using choicetest::Event;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniLocalization::SystemLanguage;
using Quorin::MiniPopup::UIManager;

namespace {

// Serves both as the popup's id for the manager and as its node name below "Screens".
constexpr std::string_view kPopup = "UIChooseLanguagePopup";

// Gives -1 when no language is current, so a comparison with an expected id fails instead of
// reading through null.
int Current() {
    const auto* language = LocalizationManager::GetCurrentLanguage();
    return language != nullptr ? language->SystemLanguage() : -1;
}

// The card the marker sits on, by name; empty when it sits on none.
std::string MarkedCard(const screens::UIChooseLanguagePopup& popup) {
    const host::Node* marker = popup.currentLanguageImg();
    if (marker == nullptr || !marker->ActiveSelf() || marker->Parent() == nullptr) return {};
    // Checked on each lookup, so a marker moved to another card must also be back at its default
    // offset within that card.
    EXPECT_EQ(marker->LocalPosition(), screens::UIChooseLanguagePopup::defaultCurrentLanguagePos);
    return marker->Parent()->Name();
}

// Builds the path and taps nothing itself: "Item2" becomes
// "UIChooseLanguagePopup/Panel/List/Item2", to which the fixture's Tap adds the "Screens/" prefix.
std::string Tapped(std::string_view card) {
    return std::string(kPopup) + "/Panel/List/" + std::string(card);
}

// Opens the popup directly by id with no data, which is the case that shows the close button,
// unlike the forced first start.
screens::UIChooseLanguagePopup& OpenFromSettings(ChoicePopupFixture& fixture) {
    return fixture.Open<screens::UIChooseLanguagePopup>(kPopup);
}

}  // namespace

// Nothing is stored at the start, so showing the main screen is enough to bring up the popup; the
// test never opens it itself.
TEST(ChoicePopupLanguageTest, FirstStartInVietnameseMustBeAnsweredAndOkStoresIt) {
    ChoicePopupFixture fixture({.language = SystemLanguage::Vietnamese});
    UIManager::ShowView("UIMainScreenView");
    fixture.Driver().AdvanceSeconds(ChoicePopupFixture::kSettle);

    auto* popup =
        fixture.Driver().Widget<screens::UIChooseLanguagePopup>("Screens/" + std::string(kPopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(fixture.IsShown(kPopup));
    // Without a close button, and with the back key ignored below, OK is the way out that remains.
    EXPECT_FALSE(popup->closeBtn()->GetNode().ActiveSelf());
    const auto* title =
        fixture.Driver().Widget<host::Text>("Screens/" + std::string(kPopup) + "/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Chọn ngôn ngữ");
    EXPECT_EQ(MarkedCard(*popup), "Item1");

    // The popup must survive the key, and the static flag must still say that no choice was made.
    fixture.BackKey();
    EXPECT_TRUE(fixture.IsShown(kPopup));
    EXPECT_FALSE(screens::UIChooseLanguagePopup::HadChooseLanguage);

    // No card was tapped, so OK confirms the language that was already current, Vietnamese with id
    // 39.
    ASSERT_TRUE(fixture.Tap(std::string(kPopup) + "/Panel/OkButton"));
    EXPECT_FALSE(fixture.IsShown(kPopup));
    EXPECT_EQ(screens::UIMainScreenView::LANGUAGE_ID(), 39);
    EXPECT_TRUE(screens::UIChooseLanguagePopup::HadChooseLanguage);
    EXPECT_EQ(Current(), 39);
    EXPECT_EQ(fixture.events,
              (std::vector<Event>{{"UIChooseLanguagePopup", "PressOk_Vietnamese", ""}}));

    // Once a language is stored the menu no longer asks.
    UIManager::HideAllView();
    UIManager::ShowView("UIMainScreenView");
    // Waits as long as the first showing needed to raise the popup, so its absence is not just a
    // look taken too early.
    fixture.Driver().AdvanceSeconds(ChoicePopupFixture::kSettle);
    EXPECT_FALSE(fixture.IsShown(kPopup));
}

TEST(ChoicePopupLanguageTest, APickedCardIsLoadedAndStoredOnOk) {
    ChoicePopupFixture fixture;
    screens::UIChooseLanguagePopup& popup = OpenFromSettings(fixture);
    EXPECT_TRUE(popup.closeBtn()->GetNode().ActiveSelf());
    // The cell returned here stays hidden and is not one of the four cards counted next.
    EXPECT_FALSE(popup.cellItem()->GetNode().ActiveSelf());
    ASSERT_EQ(popup.Items().size(), 4u);
    // Index 2 is the card named "Item2", whose language id is 40 in the checks below.
    EXPECT_EQ(popup.Items()[2]->flagImg()->Sprite(), "flag_zh_hans");
    EXPECT_EQ(MarkedCard(popup), "Item0");

    // The pick moves the marker and the popup's pending id from 10 to 40, while the loaded
    // language stays at 10 until OK.
    ASSERT_TRUE(fixture.Tap(Tapped("Item2")));
    EXPECT_EQ(MarkedCard(popup), "Item2");
    EXPECT_EQ(popup.currentSystemLanguage(), 40);
    // Picking alone changes nothing yet.
    EXPECT_EQ(Current(), 10);

    // A tap on the marker reaches the card below it.
    ASSERT_TRUE(fixture.Tap(Tapped("Item2/CurrentLanguage")));
    // Tapping the card that is already picked must keep the pick, not clear it.
    EXPECT_EQ(popup.currentSystemLanguage(), 40);

    ASSERT_TRUE(fixture.Tap(std::string(kPopup) + "/Panel/OkButton"));
    EXPECT_FALSE(fixture.IsShown(kPopup));
    EXPECT_EQ(Current(), 40);
    EXPECT_EQ(screens::UIMainScreenView::LANGUAGE_ID(), 40);
    EXPECT_EQ(fixture.events,
              (std::vector<Event>{{"UIChooseLanguagePopup", "PressOk_ChineseSimplified", ""}}));
}

TEST(ChoicePopupLanguageTest, LeavingWithoutOkStoresAndLoadsNothing) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        // Built inside the loop, so the second way of leaving does not start with the popup,
        // stores or events of the first.
        ChoicePopupFixture fixture;
        screens::UIChooseLanguagePopup& popup = OpenFromSettings(fixture);
        // Leaves a pending pick of another language, so that a popup storing it on the way out
        // would be noticed.
        ASSERT_TRUE(fixture.Tap(Tapped("Item1")));

        if (byBackKey) {
            fixture.BackKey();
        } else {
            ASSERT_TRUE(fixture.Tap(std::string(kPopup) + "/Panel/CloseButton"));
        }

        EXPECT_FALSE(fixture.IsShown(kPopup));
        // Tests for the key itself, because a stored value equal to the default would look the
        // same when read back.
        EXPECT_FALSE(fixture.Stores().Plain().HasKey(screens::UIMainScreenView::kLanguageIdKey));
        EXPECT_EQ(Current(), 10);
        EXPECT_FALSE(screens::UIChooseLanguagePopup::HadChooseLanguage);
        EXPECT_TRUE(fixture.events.empty());

        // Shown again, the marker is back on the current language.
        OpenFromSettings(fixture);
        // The reference from the first opening is used again, which relies on the popup object
        // surviving being hidden. The pending pick of 39 must have gone back to 10.
        EXPECT_EQ(MarkedCard(popup), "Item0");
        EXPECT_EQ(popup.currentSystemLanguage(), 10);
    }
}

TEST(ChoicePopupLanguageTest, CardsBeyondAShorterLanguageListAreHiddenNotDestroyed) {
    ChoicePopupFixture fixture;
    screens::UIChooseLanguagePopup& popup = OpenFromSettings(fixture);
    // Measured while four cards are laid out, to compare with the height after the list shrinks to
    // two.
    const float fullHeight =
        fixture.Driver().Find("Screens/" + std::string(kPopup) + "/Panel")->Size().y;
    ASSERT_TRUE(fixture.Tap(std::string(kPopup) + "/Panel/CloseButton"));

    auto languages = ChoicePopupFixture::ShippedLanguages();
    // Keeps the languages of Item0 and Item1. The popup was closed before the change, so the next
    // opening has to lay out the shorter list.
    languages.resize(2);
    fixture.InstallLanguages(std::move(languages));
    // The new manager needs its own choice; 39 is still in the list, at index 1.
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(39));
    OpenFromSettings(fixture);

    const auto items = popup.Items();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const bool configured = i < 2;
        // Cards 0 and 1 are active and hold a language; cards 2 and 3 are inactive and must hold
        // null, so they keep no pointer to an entry of the replaced list.
        EXPECT_EQ(items[i]->GetNode().ActiveSelf(), configured);
        EXPECT_EQ(items[i]->Item() != nullptr, configured);
    }
    EXPECT_EQ(MarkedCard(popup), "Item1");
    // One row of cards fewer.
    EXPECT_LT(fixture.Driver().Find("Screens/" + std::string(kPopup) + "/Panel")->Size().y,
              fullHeight);
}
