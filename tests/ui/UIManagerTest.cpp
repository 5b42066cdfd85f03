// The view and popup manager: making, reusing and stacking instances, hiding from anywhere in
// the stack, hide animations and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIFrameworkTestSupport.h"
#include "host/tween/TweenSystem.h"
#include "ui/BackKey.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIViewConstanceId.h"

namespace {

using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIManagerSettings;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::UIViewConstanceId;
using Quorin::MiniPopup::Core::UIPopupBase;
using Quorin::MiniPopup::Core::UIViewBase;
using uitest::LogCapture;
using uitest::PopupTemplate;
using uitest::ProbePopup;
using uitest::ProbeView;
using uitest::UIScene;
using uitest::ViewTemplate;

// Five popups and two views that the fixture tests refer to by name. A popup closes itself on the
// back key unless told otherwise, whereas a view stays open unless told otherwise, so "Stubborn"
// is the popup that ignores the key and the in-room view is the view that obeys it.
UIManagerSettings ProbeSettings() {
    UIManagerSettings settings;
    // The two flags after a name are closesOnBack and withEffect. "Animated" is the one popup here
    // that carries a ScaleShowEffect, so tests using the others can check the active state
    // straight after a hide, without running frames.
    settings.popupTemplates = {PopupTemplate("PopupA"), PopupTemplate("PopupB"),
                               PopupTemplate("PopupC"), PopupTemplate("Animated", true, true),
                               PopupTemplate("Stubborn", false)};
    settings.viewTemplates = {ViewTemplate(std::string(UIViewConstanceId::UIMainScreenView)),
                              ViewTemplate(std::string(UIViewConstanceId::UIInroomView), true)};
    return settings;
}

// The cast turns a refused show (null) into null as well, so a test that dereferences the result
// must use an id registered in ProbeSettings.
ProbePopup* Show(std::string_view id) {
    return dynamic_cast<ProbePopup*>(UIManager::ShowPopup(id));
}

// Keeps the order of the list, which for the popup stack is bottom to top. An empty entry becomes
// "null", so a leftover slot shows up as a readable mismatch instead of a crash.
std::vector<std::string> Names(const std::vector<UIPopupBase*>& popups) {
    std::vector<std::string> names;
    for (const UIPopupBase* popup : popups)
        names.push_back(popup ? popup->GetNode().Name() : "null");
    return names;
}

class UIManagerTest : public ::testing::Test {
  protected:
    // Declared before the scene, so the capture is already running when the manager is built and,
    // as members die in reverse order, still running while the scene is torn down.
    LogCapture log;
    UIScene ui{ProbeSettings()};
};

// The index in a message is the position within its own list, so counting restarts at 0 for the
// admin popups: "popup id 1" appears twice, once for each popup list. The admin "PopupA" clashes
// with the normal one, so both lists share one set of names. A template with a name but no builder
// counts as null too.
TEST(UIManagerInitTest, BadAndDuplicateTemplatesAreSkippedWithAMessage) {
    // The messages come out while UIScene is being constructed, so the capture has to exist before
    // it.
    LogCapture log;
    UIManagerSettings settings;
    settings.popupTemplates = {PopupTemplate("PopupA"), host::Template{}};
    settings.adminToolPopupTemplates = {PopupTemplate("PopupA"), host::Template("Empty", {})};
    settings.viewTemplates = {host::Template{}};
    UIScene ui(std::move(settings));
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{
                  "popup id 1 null when Awake!", "popup id 0 PopupA already registered!",
                  "popup id 1 null when Awake!", "view id 0 null when Awake!"}));
    EXPECT_NE(UIManager::ShowPopup("PopupA"), nullptr) << "the first template of a name stays";
}

// Builds the manager by hand because UIScene switches the splash off. No frame is run: both the
// splash and the safe area must be in place as soon as AddComponent returns.
TEST(UIManagerInitTest, StartsWithTheSplashAndCapturesTheSafeArea) {
    host::Scene scene;
    // Set before the manager is added, since the manager takes its copy of the area while it is
    // being set up.
    scene.GetScreen().SetSafeArea({0.0f, 48.0f, 720.0f, 1180.0f});
    EXPECT_EQ(UIManager::SafeArea(), host::Rect{}) << "nothing captured before the manager";
    UIManagerSettings settings;
    settings.popupTemplates = {PopupTemplate(std::string(UIPopupConstanceId::UISplashScreenPopup))};
    scene.Root().CreateChild("UIManager").AddComponent<UIManager>(std::move(settings));
    // An ASSERT, because the next line indexes the stack and must not run if it is empty.
    ASSERT_EQ(UIManager::Instance()->PopupStack().size(), 1u);
    EXPECT_EQ(UIManager::Instance()->PopupStack()[0]->GetNode().Name(), "UISplashScreenPopup");
    EXPECT_EQ(UIManager::SafeArea(), (host::Rect{0.0f, 48.0f, 720.0f, 1180.0f}));
}

// Drawing order is child order, so "on top" means last child of the screens node. Popups and views
// share that one parent: the view shown second lands above PopupA, and showing PopupA again moves
// its existing node back to the end.
TEST_F(UIManagerTest, ClonesAreSiblingsOfTheManagerNamedAsTheirIdAndDrawnOnTop) {
    ProbePopup* a = Show("PopupA");
    ASSERT_NE(a, nullptr);
    host::Node& screens = *ui.objects.screens;
    EXPECT_EQ(a->GetNode().Parent(), &screens);
    EXPECT_EQ(a->GetNode().Name(), "PopupA");
    EXPECT_EQ(a->shows, 1);
    // The braces make a data list with one entry, which the size check on lastData below finds
    // again in the view.
    UIViewBase* view = UIManager::ShowView(UIViewConstanceId::UIMainScreenView, {7});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&screens.Child(screens.ChildCount() - 1), &view->GetNode())
        << "a view shown after a popup is drawn above it";
    EXPECT_EQ(UIManager::GetView(UIViewConstanceId::UIMainScreenView), view);
    EXPECT_EQ(UIManager::GetView<ProbeView>(UIViewConstanceId::UIMainScreenView)->lastData.size(),
              1u);
    // GetView looks among views already made and does not create one, so an id that was not shown
    // gives null.
    EXPECT_EQ(UIManager::GetView(UIViewConstanceId::UIHelpRoomView), nullptr);
    Show("PopupA");
    EXPECT_EQ(&screens.Child(screens.ChildCount() - 1), &a->GetNode());
}

// Separates instances from stack entries: a second show reuses the instance but still pushes an
// entry.
TEST_F(UIManagerTest, ReuseRules) {
    struct Case {
        std::string id;
        bool closeFirst;
        bool expectSameInstance;
    };
    const std::vector<Case> cases = {
        {"PopupA", false, true},  // an open popup is shown again as the same instance
        {"PopupB", true, true},   // a closed one is reactivated
    };
    // Both cases run against the same manager, so the stack builds up. PopupA is shown twice
    // without a hide and leaves two entries; PopupB's first entry goes with its hide and one comes
    // back, giving A, A, B from just two instances.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ProbePopup* first = Show(c.id);
        if (c.closeFirst) UIManager::HidePopup(first);
        ProbePopup* second = Show(c.id);
        EXPECT_EQ(first == second, c.expectSameInstance);
        EXPECT_TRUE(second->GetNode().ActiveSelf());
        EXPECT_EQ(second->shows, 2);
    }
    EXPECT_EQ(Names(ui.Manager().PopupInstances()), (std::vector<std::string>{"PopupA", "PopupB"}));
    EXPECT_EQ(Names(ui.Manager().PopupStack()),
              (std::vector<std::string>{"PopupA", "PopupA", "PopupB"}));

    // Views follow the same reuse rule: hiding deactivates the node but keeps the instance, and
    // the next show returns the same pointer.
    UIViewBase* main = UIManager::ShowView(UIViewConstanceId::UIMainScreenView);
    UIManager::HideView(UIViewConstanceId::UIMainScreenView);
    EXPECT_FALSE(main->GetNode().ActiveSelf());
    EXPECT_EQ(UIManager::ShowView(UIViewConstanceId::UIMainScreenView), main);
    EXPECT_TRUE(main->GetNode().ActiveSelf());
    EXPECT_EQ(ui.Manager().ViewInstances().size(), 1u);
}

TEST_F(UIManagerTest, UnknownIdsShowNothing) {
    // Throws away whatever set-up logged, so the exact comparison below sees the two failed shows
    // alone.
    log.Take();
    EXPECT_EQ(UIManager::ShowPopup("Missing"), nullptr);
    EXPECT_EQ(UIManager::ShowView("MissingView"), nullptr);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Missing doest not exits!",
                                                    "MissingView doest not exits!"}));
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    EXPECT_TRUE(ui.Manager().ViewStack().empty());
}

// Covers two ways a registered template can fail when it is shown: the builder returns no node, or
// it returns a node without the needed popup or view component. Both end in the same message, a
// null result and no entry in the stack.
TEST(UIManagerTemplateTest, TemplatesThatBuildNoScreenAreRefused) {
    LogCapture log;
    UIManagerSettings settings;
    settings.popupTemplates = {
        host::Template("BuildsNothing", [] { return std::unique_ptr<host::Node>(); }),
        host::Template("NoPopup", [] { return std::make_unique<host::Node>(); })};
    settings.viewTemplates = {
        host::Template("NoView", [] { return std::make_unique<host::Node>(); })};
    UIScene ui(std::move(settings));
    log.Take();
    EXPECT_EQ(UIManager::ShowPopup("BuildsNothing"), nullptr);
    EXPECT_EQ(UIManager::ShowPopup("NoPopup"), nullptr);
    EXPECT_EQ(UIManager::ShowView("NoView"), nullptr);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"BuildsNothing instantiate is null!",
                                                    "NoPopup instantiate is null!",
                                                    "NoView instantiate is null!"}));
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    EXPECT_TRUE(ui.Manager().PopupInstances().empty());
    // Runs a frame before looking, so a clone whose removal waits for the end of a frame also
    // counts as gone.
    ui.Frames(1);
    EXPECT_EQ(ui.scene.Find("Screens/NoPopup"), nullptr) << "the useless clone is removed";
}

// Two shows leave the stack as A, A. The first key makes the popup hide itself, which takes away
// one entry and deactivates the node; the other entry still points to the hidden popup and
// receives the second key.
TEST_F(UIManagerTest, DoublePushNeedsTwoBackKeys) {
    ProbePopup* a = Show("PopupA");
    Show("PopupA");
    ui.BackKey();
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(ui.Manager().PopupStack().size(), 1u);
    ui.BackKey();
    EXPECT_EQ(a->forceCloses, 2) << "the second key reaches the already hidden popup";
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    // The hide hook runs once per removed entry, even though the node was already inactive the
    // second time.
    EXPECT_EQ(a->hides, 2);
}

// The view here closes on the back key too, so its zero count after the first key proves that the
// popup took the key alone.
TEST_F(UIManagerTest, BackKeyGoesToTheTopPopupThenTheTopView) {
    UIViewBase* room = UIManager::ShowView(UIViewConstanceId::UIInroomView);
    ProbePopup* a = Show("PopupA");
    ui.BackKey();
    EXPECT_EQ(a->forceCloses, 1);
    EXPECT_EQ(dynamic_cast<ProbeView*>(room)->forceCloses, 0);
    // The popup stack is empty by now, which lets the key through to the view.
    ui.BackKey();
    EXPECT_EQ(dynamic_cast<ProbeView*>(room)->forceCloses, 1);
    EXPECT_FALSE(room->GetNode().ActiveSelf()) << "the room leaves on the back key";
}

TEST_F(UIManagerTest, BackKeyIsIgnored) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    // Lives outside the table and is captured by reference, because arrange sets it and check
    // reads it later.
    ProbePopup* a = nullptr;
    // The cases share one manager, so those that open a popup clear it again in their check. The
    // view case comes last: it leaves its view open, which would otherwise be the top view for any
    // case after it.
    const std::vector<Case> cases = {
        {"both stacks empty", [] {}, [] {}},
        {"loading overlay shown",
         [&a] {
             // PopupA would close itself if the key reached it, so a zero forceCloses count shows
             // that the overlay held the key back.
             a = Show("PopupA");
             UIManager::ShowLoading(true, "wait");
         },
         [&a, this] {
             EXPECT_EQ(a->forceCloses, 0);
             EXPECT_EQ(ui.Manager().PopupStack().size(), 1u);
             // The overlay must be off again, or the following cases would pass because of it and
             // not for their own reason.
             UIManager::ShowLoading(false);
             UIManager::HideAllPopup();
         }},
        {"top popup does not override it", [&a] { a = Show("Stubborn"); },
         [&a, this] {
             EXPECT_TRUE(a->GetNode().ActiveSelf());
             EXPECT_EQ(ui.Manager().PopupStack().size(), 1u);
             UIManager::HideAllPopup();
         }},
        {"top view does not override it",
         [] { UIManager::ShowView(UIViewConstanceId::UIMainScreenView); },
         [this] {
             EXPECT_TRUE(
                 UIManager::GetView(UIViewConstanceId::UIMainScreenView)->GetNode().ActiveSelf());
             EXPECT_EQ(ui.Manager().ViewStack().size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ui.BackKey();
        c.check();
    }
}

// Hiding B out of A, B, C leaves A, C. C is neither hidden nor told to hide, so a hide from the
// middle does not unwind what lies above it.
TEST_F(UIManagerTest, HidePopupBelowTheTopKeepsTheOthersInOrder) {
    ProbePopup* a = Show("PopupA");
    ProbePopup* b = Show("PopupB");
    ProbePopup* c = Show("PopupC");
    UIManager::HidePopup(b);
    EXPECT_EQ(Names(ui.Manager().PopupStack()), (std::vector<std::string>{"PopupA", "PopupC"}));
    EXPECT_FALSE(b->GetNode().ActiveSelf());
    EXPECT_TRUE(a->GetNode().ActiveSelf());
    EXPECT_TRUE(c->GetNode().ActiveSelf());
    EXPECT_TRUE(UIManager::IsLastPopup(c));
    EXPECT_EQ(c->hides, 0);
}

// Before the second hide of C the stack holds A and the destroyed B. That call finds no C to
// remove and logs it, but it clears B's dead entry on the way and leaves A in place.
TEST_F(UIManagerTest, HidePopupNotInTheStackLogsAndDropsOnlyDestroyedEntries) {
    ProbePopup* a = Show("PopupA");
    ProbePopup* b = Show("PopupB");
    ProbePopup* c = Show("PopupC");
    UIManager::HidePopup(c);
    b->GetNode().Destroy();
    // Drops earlier messages so that the one from the second hide stands alone.
    log.Take();
    UIManager::HidePopup(c);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"PopupC does not contains in stack."}));
    EXPECT_EQ(ui.Manager().PopupStack(), (std::vector<UIPopupBase*>{a}));
    // The count comes from the first hide; the second one did not reach the popup's hook.
    EXPECT_EQ(c->hides, 1);
}

// HideView deactivates a view without removing its entry, so main and room are both still stacked
// here. HideAllView must then drop both entries while running the hide hook for room alone, as
// main has already had its own.
TEST_F(UIManagerTest, HideAllViewEmptiesTheStackEvenForHiddenViews) {
    UIViewBase* main = UIManager::ShowView(UIViewConstanceId::UIMainScreenView);
    UIManager::HideView(UIViewConstanceId::UIMainScreenView);
    UIViewBase* room = UIManager::ShowView(UIViewConstanceId::UIInroomView);
    ASSERT_EQ(ui.Manager().ViewStack().size(), 2u) << "HideView leaves the stack alone";
    UIManager::HideAllView();
    EXPECT_TRUE(ui.Manager().ViewStack().empty());
    EXPECT_FALSE(room->GetNode().ActiveSelf());
    EXPECT_EQ(dynamic_cast<ProbeView*>(main)->hides, 1) << "only shown views are hidden again";
    EXPECT_EQ(dynamic_cast<ProbeView*>(room)->hides, 1);
}

// Stack and hook react at once, while the node stays active for the shrink. The show takes 0.5 s,
// so 0.6 s (36 frames) finishes it; the hide takes half as long, 0.25 s, so the popup is still
// visible after 0.2 s and gone after 0.3 s.
TEST_F(UIManagerTest, HideAnimationKeepsThePopupVisibleUntilItEnds) {
    ProbePopup* popup = Show("Animated");
    ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(popup->GetNode().LocalScale().x, 1.0f);
    UIManager::HideCurrentPopup();
    EXPECT_EQ(popup->hides, 1) << "hidden at once for the screen's code";
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    ui.Seconds(0.2f);
    EXPECT_TRUE(popup->GetNode().ActiveSelf());
    EXPECT_LT(popup->GetNode().LocalScale().x, 0.9f);
    ui.Seconds(0.1f);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
}

// No frame has run, so the show animation has not begun and there is nothing to shrink from: the
// node goes inactive inside HidePopup. The 0.6 s afterwards make sure no late animation brings it
// back.
TEST_F(UIManagerTest, PopupClosedBeforeItsFirstFrameGoesAtOnce) {
    ProbePopup* popup = Show("Animated");
    UIManager::HidePopup(popup);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    ui.Seconds(0.6f);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
}

// The second show arrives 0.1 s into the 0.25 s shrink. Waiting 0.6 s passes both the moment the
// old hide would have ended and the end of the new 0.5 s show, so a leftover deactivation would be
// noticed.
TEST_F(UIManagerTest, PopupShownAgainWhileHidingStaysShown) {
    ProbePopup* popup = Show("Animated");
    ui.Seconds(0.6f);
    UIManager::HidePopup(popup);
    ui.Seconds(0.1f);
    EXPECT_EQ(Show("Animated"), popup);
    ui.Seconds(0.6f);
    EXPECT_TRUE(popup->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(popup->GetNode().LocalScale().x, 1.0f);
    EXPECT_TRUE(UIManager::IsLastPopup(popup));
}

// Null is tried with an empty stack and again with a popup open, so an empty stack does not count
// as a match for null.
TEST_F(UIManagerTest, IsLastPopup) {
    EXPECT_FALSE(UIManager::IsLastPopup(nullptr));
    ProbePopup* a = Show("PopupA");
    EXPECT_FALSE(UIManager::IsLastPopup(nullptr));
    EXPECT_TRUE(UIManager::IsLastPopup(a));
    ProbePopup* b = Show("PopupB");
    EXPECT_FALSE(UIManager::IsLastPopup(a));
    EXPECT_TRUE(UIManager::IsLastPopup(b));
    // No frame follows, so the answer must change as soon as destruction is requested, not when
    // the node is really gone.
    b->GetNode().Destroy();
    EXPECT_FALSE(UIManager::IsLastPopup(b)) << "a popup asked to go is no longer live";
}

// A key press counts for one frame, so a component samples both statics in its Update while that
// frame runs. The letter key sets "any" but not "back"; a frame without new keys clears both.
TEST_F(UIManagerTest, BackKeyStaticsReadTheManagersSceneInput) {
    bool back = false;
    bool any = false;
    struct Reader : host::Component {
        bool* back;
        bool* any;
        Reader(bool* b, bool* a) : back(b), any(a) {}
        void Update() override {
            *back = ::BackKey::IsPressBackKey();
            *any = ::BackKey::IsPressAnyKey();
        }
    };
    // The reader keeps pointers to two locals of this test. That holds because it writes to them
    // in Update alone and no frame runs once the test body has returned.
    ui.scene.Root().CreateChild("Reader").AddComponent<Reader>(&back, &any);
    ui.scene.GetInput().PushKeyDown('a');
    ui.Frames(1);
    EXPECT_FALSE(back);
    EXPECT_TRUE(any);
    ui.BackKey();
    EXPECT_TRUE(back);
    ui.Frames(1);
    EXPECT_FALSE(back);
    EXPECT_FALSE(any);
}

// Creates no scene, so there is no manager behind the static calls. Lookups and shows must give
// null, false or an empty rectangle, and the rest must return quietly, without even a log message.
// It also depends on managers from earlier tests in the same process having gone with their
// scenes.
TEST(UIManagerAbsentTest, EveryOperationIsANoOp) {
    LogCapture log;
    EXPECT_FALSE(UIManager::IsExists());
    EXPECT_EQ(UIManager::ShowPopup("PopupA"), nullptr);
    EXPECT_EQ(UIManager::ShowView("ViewA"), nullptr);
    EXPECT_EQ(UIManager::GetView("ViewA"), nullptr);
    EXPECT_EQ(UIManager::MessageBox("t", "c", true), nullptr);
    EXPECT_EQ(UIManager::YesNoMessageBox("t", "c", {}), nullptr);
    EXPECT_FALSE(UIManager::IsLastPopup(nullptr));
    EXPECT_EQ(UIManager::SafeArea(), host::Rect{});
    EXPECT_FALSE(::BackKey::IsPressBackKey());
    EXPECT_FALSE(::BackKey::IsPressAnyKey());
    UIManager::HideView("ViewA");
    UIManager::HideAllView();
    UIManager::HideCurrentPopup();
    UIManager::HidePopup(nullptr);
    UIManager::HideAllPopup();
    UIManager::MessageBanner("m");
    UIManager::MessageWarningBanner("m");
    UIManager::MessageTopFloat("m");
    UIManager::ShowLoading(true, "m");
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
