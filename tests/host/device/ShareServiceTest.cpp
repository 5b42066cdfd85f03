/*
 * Checks that sharing copies a text to the clipboard, reports the result to the callback, and
 * shows a short-lived banner in the scene if the copy worked. The clipboard is a function that
 * records the text and returns a flag the test can change. The banner lives on scene time, so
 * tests step frames to see it hold, fade and disappear.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/device/ShareService.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Text.h"

using host::Node;
using host::Scene;
using host::ShareService;

namespace {

// A scene with a share service over a recording clipboard that can be made to fail.
struct Stage {
    // The clipboard function keeps a pointer to this object, so a stage must stay where it was
    // built. The scene is declared before the service because the service is constructed with it.
    Stage()
        : share(
              scene,
              [this](std::string_view text) {
                  copies.emplace_back(text);
                  return clipboardWorks;
              },
              "Copied!") {}

    Node* Banner() const { return scene.Find(ShareService::kBannerName); }

    void Run(float seconds) {
        // The small margin absorbs the rounding of repeated 0.1 steps, so 0.3 seconds is three
        // frames and not sometimes four.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            scene.Frame(0.1f);
    }

    Scene scene;
    std::vector<std::string> copies;
    std::vector<bool> results;
    bool clipboardWorks = true;
    ShareService share;
};

}  // namespace

TEST(ShareService, CopiesShowsTheBannerAndRemovesItAfterTheFade) {
    Stage s;
    s.share.Share("1. C2=5 H8+7", [&s](bool ok) { s.results.push_back(ok); });
    EXPECT_EQ(s.copies, (std::vector<std::string>{"1. C2=5 H8+7"}));
    EXPECT_EQ(s.results, (std::vector<bool>{true}));
    Node* banner = s.Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Find("Caption")->GetComponent<host::Text>()->GetText(), "Copied!");

    // The reference points into the banner and must not be used once the banner is removed, which
    // the last run below brings about.
    const host::CanvasGroup& group = *banner->GetComponent<host::CanvasGroup>();
    s.Run(1.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);  // still holding
    s.Run(0.2f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    s.Run(0.3f);
    EXPECT_EQ(s.Banner(), nullptr);
}

// The second share comes one second into the first banner's life. After it, 1.6 seconds pass with
// the new banner still there, although the first would have been gone by then; at 2.1 seconds it
// is removed as well. The callback may be null.
TEST(ShareService, AFailedCopyShowsNoBannerAndANewShareReplacesTheOldBanner) {
    Stage s;
    s.clipboardWorks = false;
    s.share.Share("x", [&s](bool ok) { s.results.push_back(ok); });
    EXPECT_EQ(s.results, (std::vector<bool>{false}));
    EXPECT_EQ(s.Banner(), nullptr);

    s.clipboardWorks = true;
    s.share.Share("a", nullptr);
    s.Run(1.0f);
    s.share.SetCopiedText("Đã chép");
    s.share.Share("b", nullptr);
    s.scene.Frame(0.1f);
    // A single child under the root shows that the old banner was removed and not merely covered.
    ASSERT_EQ(s.scene.Root().ChildCount(), 1u);
    EXPECT_EQ(s.Banner()->Find("Caption")->GetComponent<host::Text>()->GetText(), "Đã chép");
    s.Run(1.5f);
    EXPECT_NE(s.Banner(), nullptr);  // the new banner holds its full time
    s.Run(0.5f);
    EXPECT_EQ(s.Banner(), nullptr);
}
