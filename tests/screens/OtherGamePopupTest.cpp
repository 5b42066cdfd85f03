// The other-games popup over the cross-promotion manager's stored list, and the main menu's
// button that opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/PictureShelf.h"
#include "host/scene/Input.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/MainScreenLayout.h"
#include "screens/UIOtherGameItemController.h"
#include "screens/UIOtherGamePopup.h"
#include "services/MiniAds.h"
#include "tests/screens/MainScreenFixture.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"

namespace {

using mainscreentest::Event;
using Quorin::MiniAds::MiniAds;
using Quorin::MiniPopup::UIManager;

// The entries differ in what they carry: the first has a name in two languages, the second an
// empty name table with only a short name and an AppleId, and the third an English name alone. The
// tests address them by position, so their order matters.
constexpr char kList[] = R"({"Items": [
  {"BundleId": "com.quorin.gomoku", "AppleId": "", "IconUrl": "",
   "Name": {"English": "Gomoku", "Vietnamese": "Cờ caro"}},
  {"BundleId": "", "AppleId": "123", "ShortAppNameIOS": "Go", "Name": {}},
  {"BundleId": "com.quorin.mahjong", "Name": {"English": "Mahjong"}}]})";

// English texts, the cross-promotion manager on the stored list (no server, no network) and
// the view and popup manager with the real popup, whose presses and links are recorded.
class OtherGamePopupTest : public testing::Test {
  protected:
    // Builds the whole scene and leaves the popup open in popup_. A null list writes nothing,
    // which leaves the store as on a first start. The list goes into the store before the manager
    // component exists, so the manager starts with it in place. The return type must stay void,
    // because ASSERT_NE expands to a bare return.
    void Start(const char* storedList) {
        if (storedList != nullptr) MiniAds::setLastGameJson(storedList);
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        xqtest::GameManagers::AddLocalization(managers);
        Quorin::MiniAds::MiniAdsSettings settings;
        // Reports no network, so the rows can come only from the stored list.
        settings.isReachable = [] { return false; };
        managers.CreateChild("MiniAds").AddComponent<MiniAds>(settings);
        Quorin::MiniPopup::UIManagerSettings screens;
        screens.showSplashOnInit = false;
        screens::UIOtherGamePopup::Services services;
        // Records the address in place of opening it, and returns true so that the popup sees a
        // link that opened.
        services.openUrl = [this](std::string_view url) {
            opened_.emplace_back(url);
            return true;
        };
        services.logCustom = [this](std::string_view name, std::string_view content,
                                    std::string_view error) {
            events_.push_back({std::string(name), std::string(content), std::string(error)});
        };
        // The template has to be registered before ShowPopup can find the popup by its name.
        screens.popupTemplates = {screens::UIOtherGamePopup::Make(services)};
        Quorin::MiniPopup::StandardUI::Install(root, std::move(screens));
        driver_.AdvanceFrames(1);
        popup_ = dynamic_cast<screens::UIOtherGamePopup*>(UIManager::ShowPopup("UIOtherGamePopup"));
        ASSERT_NE(popup_, nullptr);
        // Gives the opening animation time to finish, so that taps and row checks meet a settled
        // popup.
        driver_.AdvanceSeconds(0.5f);
    }
    // Yields nullptr when the scroller has no cell at that index. NameOf and the tests use the
    // result directly, so they ask only for rows that the list fills.
    screens::UIOtherGameItemController* Cell(int index) {
        host::Node* node = popup_->Scroller()->CellAt(index);
        return node != nullptr ? node->GetComponent<screens::UIOtherGameItemController>() : nullptr;
    }
    std::string NameOf(int index) {
        return Cell(index)->GetNode().Find("NameTxt")->GetComponent<host::Text>()->GetText();
    }

    // Declared before the driver, so the stores are installed first and removed last: the scene,
    // which reads them, is torn down while they still exist.
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_{xqtest::DriverOptions{.video = false}};
    screens::UIOtherGamePopup* popup_ = nullptr;
    std::vector<std::string> opened_;
    std::vector<Event> events_;
};

TEST_F(OtherGamePopupTest, TheStoredListShowsWithNamesInTheChosenLanguage) {
    Start(kList);
    EXPECT_EQ(popup_->otherGameItemLst().size(), 3u);
    EXPECT_FALSE(popup_->EmptyTransf()->ActiveSelf());
    EXPECT_EQ(popup_->Scroller()->ActiveDataIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(NameOf(0), "Gomoku");
    // Without a name in any language the short name shows.
    EXPECT_EQ(NameOf(1), "Go");
    // The popup stays open during the switch, so the rows have to refresh their own texts. Row 0
    // has a Vietnamese name and changes; row 2 has none and stays on its English one.
    Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(39);
    EXPECT_EQ(NameOf(0), "Cờ caro");
    EXPECT_EQ(NameOf(2), "Mahjong");
}

TEST_F(OtherGamePopupTest, FirstStartWithoutNetworkShowsThePlaceholder) {
    Start(nullptr);
    EXPECT_TRUE(popup_->otherGameItemLst().empty());
    EXPECT_TRUE(popup_->EmptyTransf()->ActiveSelf());
    EXPECT_EQ(popup_->Scroller()->NumberOfCells(), 0);
}

TEST_F(OtherGamePopupTest, InstallOpensTheStorePageAndReportsTheBundleId) {
    Start(kList);
    // Row 0 is opened by its bundle id on Google Play, row 1 by its AppleId on the App Store. The
    // event carries the bundle id in both cases, so for row 1 nothing follows "PressPlay_".
    ASSERT_TRUE(driver_.TapPath(Cell(0)->GetNode().Find("PlayButton")->Path()));
    ASSERT_TRUE(driver_.TapPath(Cell(1)->GetNode().Find("PlayButton")->Path()));
    EXPECT_EQ(opened_, (std::vector<std::string>{
                           "https://play.google.com/store/apps/details?id=com.quorin.gomoku",
                           "https://apps.apple.com/app/id123"}));
    EXPECT_EQ(events_,
              (std::vector<Event>{{"UIOtherGameItemController", "PressPlay_com.quorin.gomoku", ""},
                                  {"UIOtherGameItemController", "PressPlay_", ""}}));
}

TEST_F(OtherGamePopupTest, AnArrivingIconShowsInItsRow) {
    Start(kList);
    EXPECT_FALSE(Cell(0)->ShowsIcon());
    auto shelf = host::PictureShelf::Create();
    // The icon is set on the manager's own item, not on the row, as a finished download would do
    // it. The row has to notice without the popup being shown again, and row 2 must stay as it
    // was.
    MiniAds::lastGameItemLst()[0]->SetIcon(shelf->Put(host::PixelImage(4, 4), 256.0f, 256.0f));
    EXPECT_TRUE(Cell(0)->ShowsIcon());
    EXPECT_FALSE(Cell(2)->ShowsIcon());
}

TEST_F(OtherGamePopupTest, CloseAndTheBackKeyHideIt) {
    Start(kList);
    ASSERT_TRUE(driver_.TapPath(popup_->GetNode().FindInDescendants("CloseButton")->Path()));
    driver_.AdvanceSeconds(0.6f);
    EXPECT_FALSE(popup_->GetNode().ActiveSelf());
    // Compared before the popup is shown again, so this covers the button press alone.
    EXPECT_EQ(events_, (std::vector<Event>{{"UIOtherGamePopup", "PressClose", ""}}));
    UIManager::ShowPopup("UIOtherGamePopup");
    driver_.AdvanceSeconds(0.5f);
    // The key goes through the scene's input, so hiding depends on the popup manager handling it,
    // not on a button.
    driver_.Scene().GetInput().PushKeyDown(host::kBackKeyCode);
    driver_.AdvanceSeconds(0.6f);
    EXPECT_FALSE(popup_->GetNode().ActiveSelf());
}

TEST(MainScreenOtherGamesTest, TheMenuButtonOpensTheListWithoutArguments) {
    mainscreentest::MainScreenFixture fixture;
    screens::UIMainScreenView::SetLANGUAGE_ID(10);
    fixture.ShowMainScreen();
    ASSERT_TRUE(fixture.Tap(std::string(screens::MainScreenLayout::kSafeArea) + "/" +
                            std::string(screens::MainScreenLayout::kFooter) + "/" +
                            std::string(screens::MainScreenLayout::kOtherGameButton)));
    // The base class is enough here, since only the arguments of the show are looked at. They must
    // be empty: the popup takes its list from the manager and not from its caller.
    auto* popup = fixture.Shown<Quorin::MiniPopup::Core::UIPopupBase>("UIOtherGamePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->lastData.empty());
    EXPECT_EQ(fixture.events, (std::vector<Event>{{"UIMainScreenView", "PressOtherGame", ""}}));
}

}  // namespace
