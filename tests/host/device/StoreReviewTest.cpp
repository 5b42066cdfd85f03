/*
 * Checks the dialog that asks for a store rating: how it appears, what its two buttons and the
 * back key do, and that it blocks taps on what lies below. The opener and the callback write to
 * one shared log, so a test can compare not only what happened but in which order. A tap is aimed
 * at a button's position in the scene, so the dialog has to finish scaling in before it can be
 * hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/device/StoreReview.h"
#include "host/scene/Input.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/WidgetTestSupport.h"

using host::Node;
using host::Scene;
using host::StoreReview;
using host::Vector2;
using Entries = std::vector<std::string>;

namespace {

constexpr const char* kUrl = "https://store.example/xiangqi";

// A scene with a review service whose opener and outcomes are written to one log.
struct Stage {
    // The opener calls back into this object, so a stage must not be moved. The logs and the scene
    // are declared before the service and outlive it.
    Stage() : review([this](std::string_view url) { return Opened(url); }, messages.Sink()) {}

    bool Opened(std::string_view url) {
        log.Add("open " + std::string(url));
        return true;
    }

    void Request(const std::string& url = kUrl) {
        // The four texts are the title, the message, the rate button and the later button, in that
        // order.
        review.Request(scene, url, {"Enjoying Xiangqi?", "Rate us", "Rate", "Later"},
                       [this](bool success) { log.Add(success ? "done true" : "done false"); });
    }

    // Frames past the scale-in, so the buttons have their final size.
    void Settle() {
        // Half a second in total, about twice the scale-in: 0.15 seconds is 60 % of it, so it
        // lasts 0.25.
        for (int i = 0; i < 5; ++i)
            scene.Frame(0.1f);
    }

    Node* Dialog() const { return scene.Find(StoreReview::kDialogName); }

    Vector2 Centre(std::string_view button) const {
        // The lookup is used without a check, so the dialog must be open when this is called.
        return scene.Root().FindInDescendants(button)->WorldRect().Center();
    }

    // Returns what the tap caused and takes it out of the log, so the next check starts from an
    // empty one.
    Entries TapAt(Vector2 point) { return hosttest::TapAndTake(scene, log, point); }

    hosttest::Log log;
    RecordingLog messages;
    Scene scene;
    StoreReview review;
};

}  // namespace

TEST(StoreReview, ShowsTheDialogScaledInWithTheGivenTexts) {
    Stage s;
    s.Request();
    Node* dialog = s.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(StoreReview::IsOpen(s.scene));
    Node* panel = dialog->Find("Panel");
    ASSERT_NE(panel, nullptr);
    // The panel starts at scale zero and has no size until the first frame, which is why taps wait
    // for the settling frames.
    EXPECT_EQ(panel->LocalScale().x, 0.0f);
    EXPECT_EQ(panel->Find("Title")->GetComponent<host::Text>()->GetText(), "Enjoying Xiangqi?");
    EXPECT_EQ(panel->Find("Message")->GetComponent<host::Text>()->GetText(), "Rate us");
    EXPECT_EQ(panel->Find("Rate/Label")->GetComponent<host::Text>()->GetText(), "Rate");
    EXPECT_EQ(panel->Find("Later/Label")->GetComponent<host::Text>()->GetText(), "Later");
    EXPECT_TRUE(dialog->Find("Dimmer")->GetComponent<host::Image>()->RaycastTarget());

    s.scene.Frame(0.15f);  // 60 % of the way, OutBack overshoots past 1 here
    EXPECT_GT(panel->LocalScale().x, 1.0f);
    s.Settle();
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_TRUE(s.log.Take().empty());
}

TEST(StoreReview, RateOpensTheStoreLinkCompletesTrueAndRemovesTheDialog) {
    Stage s;
    s.Request();
    s.Settle();
    // The link is opened first and the callback told afterwards, so the caller learns of success
    // only when the store has been asked for.
    EXPECT_EQ(s.TapAt(s.Centre(StoreReview::kRateName)),
              (Entries{"open " + std::string(kUrl), "done true"}));
    EXPECT_EQ(s.Dialog(), nullptr);
    EXPECT_FALSE(StoreReview::IsOpen(s.scene));
    EXPECT_TRUE(s.messages.Messages().empty());
}

// The back key gives the same answer as the later button. Pressed again with no dialog open, it
// must not call the earlier callback a second time.
TEST(StoreReview, LaterAndTheBackKeyCompleteFalseWithoutOpening) {
    Stage s;
    s.Request();
    s.Settle();
    EXPECT_EQ(s.TapAt(s.Centre(StoreReview::kLaterName)), (Entries{"done false"}));
    EXPECT_EQ(s.Dialog(), nullptr);

    s.Request();
    s.Settle();
    s.scene.GetInput().PushKeyDown(host::kBackKeyCode);
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.log.Take(), (Entries{"done false"}));
    EXPECT_EQ(s.Dialog(), nullptr);

    s.scene.GetInput().PushKeyDown(host::kBackKeyCode);  // nothing left to answer
    s.scene.Frame(0.1f);
    EXPECT_TRUE(s.log.Take().empty());
}

// The same point is tapped twice. With the dialog open the tap reaches nothing and does not close
// the dialog either; after it is closed the button below answers, which proves the point was a
// real hit all along.
TEST(StoreReview, TheDimmerStopsTapsReachingWhatLiesBelow) {
    Stage s;
    Node& below = hosttest::AddBox(s.scene.Root(), "Below", {100, 100}, {-260, -540});
    below.AddComponent<host::Image>();
    below.AddComponent<host::Button>().Clicked().Add([&s] { s.log.Add("below"); });
    const Vector2 point = below.WorldRect().Center();

    s.Request();
    s.Settle();
    EXPECT_TRUE(s.TapAt(point).empty());
    EXPECT_TRUE(StoreReview::IsOpen(s.scene));

    s.TapAt(s.Centre(StoreReview::kLaterName));
    EXPECT_EQ(s.TapAt(point), (Entries{"below"}));
}

TEST(StoreReview, ASecondRequestWhileOpenIsRefusedAndOneFromTheAnswerIsTaken) {
    Stage s;
    s.Request();
    s.Request();
    // The second request is answered with false at once, without a frame. The first dialog stays
    // and has not been answered yet, so there is one child under the root and one entry in the
    // log.
    EXPECT_EQ(s.log.Take(), (Entries{"done false"}));
    EXPECT_EQ(s.scene.Root().ChildCount(), 1u);

    s.Settle();
    EXPECT_EQ(s.TapAt(s.Centre(StoreReview::kLaterName)), (Entries{"done false"}));

    // Asking again from inside the answer gets a fresh dialog.
    s.review.Request(s.scene, kUrl, {}, [&s](bool) { s.Request(); });
    s.Settle();
    // The outer callback logs nothing itself, so an empty log means the inner request was accepted
    // and not refused with false. For that the service must have let go of the old dialog before
    // it calls back.
    EXPECT_TRUE(s.TapAt(s.Centre(StoreReview::kLaterName)).empty());
    ASSERT_TRUE(StoreReview::IsOpen(s.scene));
    s.Settle();
    EXPECT_EQ(s.TapAt(s.Centre(StoreReview::kLaterName)), (Entries{"done false"}));
    EXPECT_EQ(s.Dialog(), nullptr);
}

// Pressing rate counts as a success for the caller even if the link cannot be used; the opener is
// not called and one message is logged. A scheme with no host after it, as in the last entry, is
// not a web link either.
TEST(StoreReview, ALinkThatIsNotWebCompletesTrueOpensNothingAndLogsOnce) {
    for (const std::string url : {"", "ftp://store.example", "javascript:alert(1)", "https://"}) {
        // A new stage for each link keeps the message count per link.
        Stage s;
        s.Request(url);
        s.Settle();
        EXPECT_EQ(s.TapAt(s.Centre(StoreReview::kRateName)), (Entries{"done true"})) << url;
        EXPECT_EQ(s.messages.Messages().size(), 1u) << url;
    }
    // The scheme is compared without regard to case.
    EXPECT_TRUE(StoreReview::IsWebLink("HTTP://store.example"));
    EXPECT_TRUE(StoreReview::IsWebLink("http://store.example"));
}
