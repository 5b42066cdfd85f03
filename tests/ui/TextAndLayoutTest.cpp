// Mirroring texts, the safe area, edge setters, and the standard layouts' texts fitting their
// panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFrameworkTestSupport.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "ui/CustomUIText.h"
#include "ui/RichCustomUIText.h"
#include "ui/SafeAreaComponent.h"
#include "ui/UIExtensions.h"
#include "ui/UIManager.h"
#include "ui/UIMessageFloatController.h"

namespace {

using Quorin::MiniPopup::SafeAreaComponent;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::Extensions::UIExtensions;
using Quorin::MiniUI::CustomUIText;
using Quorin::MiniUI::RichCustomUIText;

// Covers the small layout helpers and the text fit of the standard panels. The mirror tests check
// that a text set on one label also reaches its follower, for both label types. The safe area and
// edge setter tests compare anchors and offsets with worked values. The last test opens the
// standard widgets with long texts in four languages and measures the laid-out lines.
template <class T>
class MirrorTest : public ::testing::Test {};
using MirrorKinds = ::testing::Types<CustomUIText, RichCustomUIText>;
TYPED_TEST_SUITE(MirrorTest, MirrorKinds);

TYPED_TEST(MirrorTest, EveryTextSetIsMirroredOntoTheFollower) {
    host::Scene scene;
    auto& leader = scene.Root().CreateChild("Leader").AddComponent<TypeParam>();
    auto& follower = scene.Root().CreateChild("Follower").AddComponent<TypeParam>();
    leader.SetFollowUIText(&follower);
    // Setting the text through the base reference must still reach the follower, which works only
    // if the call is dispatched to the derived label.
    host::Text& asPlainText = leader;  // how localisation components reach it
    asPlainText.SetText("Xin chào");
    EXPECT_EQ(follower.GetText(), "Xin chào");
    EXPECT_EQ(leader.GetText(), "Xin chào");
    follower.SetText("only the follower");
    EXPECT_EQ(leader.GetText(), "Xin chào") << "mirroring goes one way";

    // Now each label follows the other. Setting the leader has to stop after one round, with both
    // showing the new text.
    follower.SetFollowUIText(&leader);  // a loop must not recurse forever
    leader.SetText("loop");
    EXPECT_EQ(follower.GetText(), "loop");
    follower.GetNode().Destroy();
    // Lets the destruction complete, so the next SetText runs with a follower that no longer
    // exists.
    scene.Frame(0.016f);
    leader.SetText("alone");
    EXPECT_EQ(leader.GetText(), "alone");
}

TEST(MirrorLocalizationTest, ALocalisationComponentFillsBoth) {
    host::Scene scene;
    host::Node& node = scene.Root().CreateChild("Label");
    auto& label = node.AddComponent<CustomUIText>();
    auto& shadow = scene.Root().CreateChild("Shadow").AddComponent<CustomUIText>();
    // Linked before the localisation component is added, so the text it fills in has a follower to
    // reach.
    label.SetFollowUIText(&shadow);
    node.AddComponent<Quorin::MiniLocalization::LocalizationComponent>("general_accept_btn");
    scene.Frame(0.016f);
    // Without this check two empty texts would compare equal and the test would pass with nothing
    // filled in.
    EXPECT_FALSE(label.GetText().empty());
    EXPECT_EQ(shadow.GetText(), label.GetText());
}

TEST(SafeAreaTest, AnchorsFollowTheAreaCapturedByTheManager) {
    host::Scene scene;
    // Leaves a margin of 36 at the sides and 64 above and below. On a 720 by 1280 screen these are
    // both 5 percent: 36 / 720 and 64 / 1280 give 0.05, and 684 / 720 and 1216 / 1280 give 0.95.
    scene.GetScreen().SetSafeArea({36.0f, 64.0f, 648.0f, 1152.0f});
    host::Node& early = scene.Root().CreateChild("Early");
    // Added before any manager exists, so no area has been captured and both anchors come out as
    // zero.
    early.AddComponent<SafeAreaComponent>();
    EXPECT_EQ(early.Layout().anchorMin, (host::Vector2{0.0f, 0.0f})) << "read before capture";
    EXPECT_EQ(early.Layout().anchorMax, (host::Vector2{0.0f, 0.0f}));

    Quorin::MiniPopup::UIManagerSettings settings;
    settings.showSplashOnInit = false;
    // Adding the manager captures the screen's safe area, so it has to come after SetSafeArea and
    // before the component below.
    scene.Root().CreateChild("UIManager").AddComponent<UIManager>(std::move(settings));
    host::Node& safe = scene.Root().CreateChild("Safe");
    safe.Layout().SetOffsets({5.0f, 6.0f}, {-7.0f, -8.0f});
    host::Node& other = scene.Root().CreateChild("Target");
    // With a target given, the anchors go to that node and not to the one carrying the component.
    safe.AddComponent<SafeAreaComponent>(&other);
    EXPECT_EQ(other.Layout().anchorMin, (host::Vector2{0.05f, 0.05f}));
    EXPECT_EQ(other.Layout().anchorMax, (host::Vector2{0.95f, 0.95f}));
    EXPECT_EQ(safe.Layout().OffsetMin(), (host::Vector2{5.0f, 6.0f})) << "offsets untouched";
}

TEST(UIExtensionsTest, EachSetterMovesOneEdgeOnly) {
    struct Case {
        const char* name;
        void (*set)(host::RectLayout*, float);
        host::Vector2 offsetMin;
        host::Vector2 offsetMax;
    };
    // All start from offsets (1, 2) and (-3, -4). Left and bottom store 12 as it is in the minimum
    // offset; right and top store -12 in the maximum, because an inset from those edges points the
    // other way.
    const std::vector<Case> cases = {
        {"left", &UIExtensions::SetLeft, {12.0f, 2.0f}, {-3.0f, -4.0f}},
        {"right", &UIExtensions::SetRight, {1.0f, 2.0f}, {-12.0f, -4.0f}},
        {"top", &UIExtensions::SetTop, {1.0f, 2.0f}, {-3.0f, -12.0f}},
        {"bottom", &UIExtensions::SetBottom, {1.0f, 12.0f}, {-3.0f, -4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::RectLayout layout;
        layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // An off-centre pivot, so a setter that mixed the pivot into its result would move a
        // second value and be caught.
        layout.pivot = {0.3f, 0.7f};
        layout.SetOffsets({1.0f, 2.0f}, {-3.0f, -4.0f});
        c.set(&layout, 12.0f);
        EXPECT_EQ(layout.OffsetMin(), c.offsetMin);
        EXPECT_EQ(layout.OffsetMax(), c.offsetMax);
        c.set(nullptr, 1.0f);  // no effect, no crash
    }
}

// Rather long texts in the four languages the game ships.
struct LanguageTexts {
    std::string body;
    std::string banner;
    std::string loading;
};
const std::vector<LanguageTexts> kTexts = {
    {"You are leaving the game in the middle of a match. Your progress in this match will be "
     "lost. Do you really want to leave?",
     "The engine service cannot be reached right now", "Waiting for the opponent's move..."},
    {"Bạn đang rời khỏi ván đấu khi chưa kết thúc. Tiến trình của ván này sẽ bị mất. Bạn có "
     "chắc chắn muốn rời đi không?",
     "Hiện không thể kết nối tới máy chủ cờ", "Đang chờ đối thủ đi nước tiếp theo..."},
    {"你正在对局中途离开游戏。本局的进度将会丢失。你确定要离开吗？", "暂时无法连接到引擎服务",
     "正在等待对手走棋……"},
    {"你正在對局中途離開遊戲。本局的進度將會遺失。你確定要離開嗎？", "暫時無法連接到引擎服務",
     "正在等待對手走棋……"},
};

// Every line lies within the text's rectangle.
void ExpectFits(const host::Text& text) {
    const host::Rect rect = text.GetNode().LocalRect();
    // Guards the loop below, which would pass without checking anything if no line had been laid
    // out. Being fatal, it leaves this helper but not the calling test.
    ASSERT_FALSE(text.Lines().empty());
    // Tighter than a pixel: 0.01 absorbs float rounding only, and the height check allows no slack
    // at all.
    for (const host::TextLine& line : text.Lines())
        EXPECT_LE(line.width, rect.width + 0.01f);
    EXPECT_LE(text.PreferredHeight(), rect.height) << text.GetText();
}

TEST(StandardLayoutTest, LongTextsWrapInsideThePanels) {
    uitest::UIScene ui;
    for (const auto& [body, banner, loading] : kTexts) {
        SCOPED_TRACE(body);
        // The texts are measured right after each call with no frame in between, so the lines must
        // be available as soon as the text is set.
        auto* box = UIManager::MessageBox("Leave the room", body, true,
                                          {{nullptr, "Stay"}, {nullptr, "Leave"}});
        ExpectFits(*box->GetNode().Find("Panel/Content")->GetComponent<host::Text>());
        auto* yesNo = UIManager::YesNoMessageBox("Leave the room", body, nullptr);
        ExpectFits(*yesNo->GetNode().Find("Panel/Content")->GetComponent<host::Text>());
        UIManager::MessageBanner(banner);
        ExpectFits(*ui.objects.banner->MessageText());
        UIManager::ShowLoading(true, loading);
        ExpectFits(*ui.scene.Find("UILoading/Board/Message/Text")->GetComponent<host::Text>());
        UIManager::HideAllPopup();
        // Lets both popups finish hiding, so the next language redraws the same instances instead
        // of piling up new ones.
        ui.Seconds(0.5f);
    }
}

}  // namespace
