// The manager's overlays: loading with its turning icon and dots, the banner, the scrolling
// notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UIFrameworkTestSupport.h"
#include "host/core/Rect.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/LoadingAnimation.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIMessageTopFloatController.h"

namespace {

using Quorin::MiniPopup::UIManager;
using uitest::UIScene;

// Exercises the overlays that the manager drives beside its popups: the loading screen, the banner
// and the scrolling notices. Each case starts an overlay through a static UIManager call, advances
// the scene by frames or seconds, and then reads positions, scales and active flags from the
// nodes. UIScene supplies the scene and the overlay objects, so every test starts from a fresh
// set. The expected values depend on exact timing, so adding or removing a wait shifts the checks
// after it.
class OverlayTest : public ::testing::Test {
  protected:
    host::Node& Loading() const { return ui.objects.loading->GetNode(); }
    // The path must exist in the scene, since the result is dereferenced at once.
    host::Node& Find(std::string_view path) const { return *ui.scene.Find(path); }

    UIScene ui;
};

TEST_F(OverlayTest, LoadingShowsItsMessageOnlyWhenThereIsOne) {
    host::Node& line = Find("UILoading/Board/Message/Text");
    UIManager::ShowLoading(true, "Thinking");
    EXPECT_TRUE(Loading().ActiveSelf());
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_EQ(line.GetComponent<host::Text>()->GetText(), "Thinking");
    // Shown again without hiding first, so the text line has to be switched off on an overlay that
    // is already up.
    UIManager::ShowLoading(true, "");
    EXPECT_TRUE(Loading().ActiveSelf()) << "an empty message still shows the overlay";
    EXPECT_FALSE(line.ActiveSelf());
    UIManager::ShowLoading(false, "ignored");
    EXPECT_FALSE(Loading().ActiveSelf());
}

TEST_F(OverlayTest, IconTurnsOneDegreeClockwisePerFrameWhileShown) {
    host::Node& icon = *ui.objects.loading->LoadingIcon();
    UIManager::ShowLoading(true);
    ui.Frames(1);  // the first frame starts the overlay
    // Read only after the first frame, so that whatever happens on that frame does not count
    // towards the angle.
    const float start = icon.LocalRotation();
    ui.Frames(10);
    // Clockwise is negative here: ten frames take ten degrees off the start angle.
    EXPECT_FLOAT_EQ(icon.LocalRotation(), start - 10.0f);
    // One long frame of half a second still turns the icon by a single degree, giving 11 in total.
    // A turn scaled by elapsed time would fail here.
    ui.scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(icon.LocalRotation(), start - 11.0f) << "a fixed angle whatever the frame";
    UIManager::ShowLoading(false);
    ui.Frames(5);
    EXPECT_FLOAT_EQ(icon.LocalRotation(), start - 11.0f);
}

TEST_F(OverlayTest, DotsPopInTurnAndGoOnWithTheNextDotAfterARestart) {
    host::Node& row = Find("UILoading/Board/Dots");
    auto& dots = *row.GetComponent<LoadingAnimation>();
    ASSERT_EQ(dots.DotCount(), 3u);
    // Reads the scale live from the row on each call, so the same helper works before and after
    // time passes.
    auto scale = [&row](int i) { return row.Child(static_cast<std::size_t>(i)).LocalScale().x; };
    UIManager::ShowLoading(true);
    EXPECT_FLOAT_EQ(scale(0), 1.0f) << "the first dot pops at once";
    // The dots start as a staircase from 0.2 towards 1 in steps of a third: dot 1 at about 0.467
    // and dot 2 at about 0.733, while dot 0 has already popped to 1.
    EXPECT_NEAR(scale(1), 0.2f + 0.8f / 3.0f, 1e-5f);
    EXPECT_NEAR(scale(2), 0.2f + 1.6f / 3.0f, 1e-5f);
    ui.Seconds(0.1f);
    EXPECT_LT(scale(2), 0.2f + 1.6f / 3.0f) << "the staircase shrinks";
    ui.Seconds(0.15f);
    // LoadingCount is the index of the dot that popped last. A quarter of a second after the
    // start, dot 1 has popped and dot 0 is shrinking again.
    EXPECT_EQ(dots.LoadingCount(), 1);
    EXPECT_FLOAT_EQ(scale(1), 1.0f);
    EXPECT_LT(scale(0), 1.0f);
    ui.Seconds(0.2f);
    // 0.45 seconds in, dot 2 has popped but the row has not wrapped yet. With even spacing from a
    // first pop at zero, the interval must lie above 0.15 and at or below 0.225 seconds.
    EXPECT_EQ(dots.LoadingCount(), 2);
    UIManager::ShowLoading(false);
    ui.Seconds(1.0f);
    EXPECT_EQ(dots.LoadingCount(), 2) << "nothing pops while hidden";
    UIManager::ShowLoading(true);
    // The restart pops dot 2 at once instead of going back to dot 0, so the index outlives hiding.
    EXPECT_FLOAT_EQ(scale(2), 1.0f);
    ui.Seconds(0.25f);
    EXPECT_EQ(dots.LoadingCount(), 0) << "wraps to the first dot";

    // With one dot left, 0 is the only valid index; an index kept from the longer list would point
    // past the end.
    dots.SetDots({&row.Child(2)});
    ui.Seconds(0.5f);
    EXPECT_EQ(dots.LoadingCount(), 0) << "new dots while running: the popping starts over";
    dots.SetDots({});
    ui.Seconds(0.5f);  // no dots: nothing pops and nothing is read
    EXPECT_EQ(dots.DotCount(), 0u);
}

TEST_F(OverlayTest, BannerSlidesInStaysAndASecondMessageRestartsIt) {
    UIMessageFloatController& banner = *ui.objects.banner;
    host::Node& node = banner.GetNode();
    UIManager::MessageBanner("First");
    EXPECT_TRUE(node.ActiveSelf());
    // The slide starts at -350 and rises to its rest at -300.
    EXPECT_EQ(node.LocalPosition().y, -350.0f);
    ui.Seconds(1.0f);
    EXPECT_NEAR(node.LocalPosition().y, -300.0f, 0.5f);
    UIManager::MessageBanner("Second");
    EXPECT_EQ(banner.MessageText()->GetText(), "Second");
    EXPECT_EQ(node.LocalPosition().y, -350.0f) << "the slide starts again";
    ui.Seconds(0.5f);
    EXPECT_GT(node.LocalPosition().y, -350.0f);
    EXPECT_LT(node.LocalPosition().y, -300.0f);
    // This makes 1.4 seconds since the second message and 2.4 since the first. A timer still
    // counting from the first would have hidden the banner already; at 1.6 seconds it must be
    // gone.
    ui.Seconds(0.9f);
    EXPECT_TRUE(node.ActiveSelf()) << "1.5 seconds count from the second message";
    ui.Seconds(0.2f);
    EXPECT_FALSE(node.ActiveSelf());

    UIManager::MessageWarningBanner("Careful");
    EXPECT_TRUE(ui.objects.warningBanner->GetNode().ActiveSelf());
    EXPECT_FALSE(node.ActiveSelf()) << "the warning banner is a banner of its own";
}

// Strict comparisons, so rectangles that only touch do not overlap: with a from 0 to 10 and b
// starting at 10, 10 < 10 is false.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The banner stays clear of the dialog's buttons, whether the dialog opened before it or while
// it shows, and goes back to its own place once the dialog closes.
TEST_F(OverlayTest, BannerRestsAboveAnOpenDialog) {
    using Opener = void (*)();
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // type.
    const std::pair<const char*, Opener> dialogs[] = {
        {"message box", [] { UIManager::MessageBox("Title", "Body", true); }},
        {"yes/no box", [] { UIManager::YesNoMessageBox("Title", "Body", {}); }},
    };
    host::Node& banner = ui.objects.banner->GetNode();
    // Two opening orders times two dialogs give four passes over the same scene, so each pass has
    // to clean up after itself.
    for (const bool dialogFirst : {true, false}) {
        for (const auto& [name, open] : dialogs) {
            SCOPED_TRACE(std::string(name) + (dialogFirst ? ", dialog first" : ", banner first"));
            if (dialogFirst) open();
            ui.Seconds(0.5f);
            UIManager::MessageBanner("Notice");
            if (!dialogFirst) open();
            // Long enough for the banner to settle, yet short of the 1.5 seconds after which it
            // hides.
            ui.Seconds(1.2f);
            ASSERT_TRUE(banner.ActiveSelf());
            const auto& stack = ui.Manager().PopupStack();
            ASSERT_FALSE(stack.empty());
            const host::Rect bannerRect = banner.WorldRect();
            const auto buttons = stack.back()->GetNode().GetComponentsInChildren<host::Button>();
            ASSERT_FALSE(buttons.empty());
            for (const host::Button* button : buttons)
                EXPECT_FALSE(Overlap(bannerRect, button->GetNode().WorldRect()));
            const host::Node& panel = *stack.back()->GetNode().Find("Panel");
            // y grows upwards, so the banner's lower edge must be at or above the panel's upper
            // edge.
            EXPECT_GE(bannerRect.y, panel.WorldRect().Max().y) << "above the dialog";
            EXPECT_LE(bannerRect.Max().y, 1280.0f) << "on the screen";

            UIManager::HideAllPopup();
            // A new message with no dialog open must bring the banner back to its usual rest
            // height, whatever the last dialog did to it.
            UIManager::MessageBanner("Notice");
            ui.Seconds(1.2f);
            EXPECT_NEAR(banner.LocalPosition().y, UIMessageFloatController::kRestY, 0.5f);
            // Lets the banner run out, so the next pass does not begin with one already showing.
            ui.Seconds(2.0f);
        }
    }
}

// Watches the notices frame by frame: which texts ran, and the panels while they ran.
struct NoticeRun {
    std::vector<std::string> texts;
    // Runs parallel to texts: widths[i] belongs to texts[i].
    std::vector<float> widths;
    bool panelsAlwaysShownWhileRunning = true;
    bool endedOffScreen = true;
    int frames = 0;
};

// Steps the scene until the notices stop. A change of text marks the start of a new notice, so
// neighbouring notices need different texts or they are recorded as one. Called with nothing
// running, it records no texts and reports endedOffScreen as false, because 0 is right of the left
// screen edge.
NoticeRun RunNotices(UIScene& ui, float screenHalfWidth) {
    UIMessageTopFloatController& notices = *ui.objects.topNotices;
    host::Text& text = *notices.MessageText();
    NoticeRun run;
    float lastX = 0.0f;
    float lastWidth = 0.0f;
    // The limit of 12000 frames ends the loop even if the notices never do.
    while (notices.IsRunningMessage() && run.frames < 60 * 200) {
        if (run.texts.empty() || run.texts.back() != text.GetText()) {
            // A new notice began: the previous one must have left the screen on the left.
            if (!run.texts.empty() && lastX + lastWidth > -screenHalfWidth)
                run.endedOffScreen = false;
            run.texts.push_back(text.GetText());
            run.widths.push_back(text.FirstLineWidth());
        }
        if (!notices.Board()->ActiveSelf() || !notices.Board2()->ActiveSelf())
            run.panelsAlwaysShownWhileRunning = false;
        // Stored before the frame advances, so when the text changes these still hold the last
        // state of the previous notice. x is the text's left edge and x plus width its right edge:
        // at -410 and 50 wide it ends at -360, which counts as just off a screen of half width
        // 360.
        lastX = text.GetNode().LocalPosition().x;
        lastWidth = text.FirstLineWidth();
        ui.Frames(1);
        ++run.frames;
    }
    // The last notice has no successor to trigger the check inside the loop.
    if (lastX + lastWidth > -screenHalfWidth) run.endedOffScreen = false;
    return run;
}

TEST_F(OverlayTest, QueuedNoticesScrollOneAfterAnother) {
    UIMessageTopFloatController& notices = *ui.objects.topNotices;
    EXPECT_FALSE(notices.Board()->ActiveSelf());
    UIManager::MessageTopFloat("one");
    UIManager::MessageTopFloat("two");
    UIManager::MessageTopFloat("three");
    // The first notice is shown at once and never waits, so three calls leave two in the queue.
    EXPECT_EQ(notices.QueuedCount(), 2u);
    EXPECT_EQ(notices.MessageText()->GetNode().LocalPosition().x, notices.StartX());
    const NoticeRun run = RunNotices(ui, 360.0f);
    EXPECT_EQ(run.texts, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(run.panelsAlwaysShownWhileRunning);
    EXPECT_FALSE(notices.Board()->ActiveSelf()) << "the panels go after the last notice";
    EXPECT_FALSE(notices.Board2()->ActiveSelf());
    // Each notice takes (its width + both margins) / speed seconds.
    float expected = 0.0f;
    // A notice travels from StartX until its right edge is at -StartX. For instance, width 60 with
    // StartX 400 covers 860 units, which takes 8.6 seconds at speed 100.
    for (float width : run.widths)
        expected += (width + 2.0f * notices.StartX()) / notices.MoveSpeed();
    EXPECT_NEAR(run.frames * uitest::kFrame, expected, 0.1f);
}

TEST_F(OverlayTest, ANoticeWiderThanTheScreenLeavesItWholeBeforeTheNext) {
    const std::string wide(120, 'w');
    UIManager::MessageTopFloat(wide);
    UIManager::MessageTopFloat("next");
    // Makes sure the text really is wider than the 720 unit screen; otherwise the case would prove
    // nothing.
    ASSERT_GT(ui.objects.topNotices->MessageText()->FirstLineWidth(), 720.0f);
    const NoticeRun run = RunNotices(ui, 360.0f);
    EXPECT_EQ(run.texts, (std::vector<std::string>{wide, "next"}));
    EXPECT_TRUE(run.endedOffScreen);
}

}  // namespace
