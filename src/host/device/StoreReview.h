#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/MessageLog.h"
#include "host/device/StoreReviewTexts.h"
#include "host/device/UrlOpener.h"

namespace host {

class Node;
class Scene;

// Asks the player to rate the game in its store with a modal dialog under the scene's root:
// a full-screen dimmer that swallows taps, and a panel (title, message, a "rate" and a "later"
// button) that scales in with OutBack over kScaleInSeconds of unscaled time.
//   StoreReview review(host::sdl::Desktop::OpenUrl, host::StderrLog());
//   review.Request(scene, url, texts, [](bool rated) { ... });
// "Rate" opens `storeUrl` through the opener and completes with true; "later" or the back key
// completes with false; the dialog is destroyed either way. A request while a dialog is open in
// that scene is refused: it completes with false at once. A store link that is not an http or
// https link (an empty one included) is not opened: "rate" still completes with true, and one
// message goes to the log. A dialog whose scene ends is dropped without completing.
class StoreReview {
  public:
    static constexpr float kScaleInSeconds = 0.25f;
    // Node names, for finding the dialog's parts.
    static constexpr std::string_view kDialogName = "StoreReview";
    static constexpr std::string_view kRateName = "Rate";
    static constexpr std::string_view kLaterName = "Later";

    StoreReview(UrlOpener opener, MessageLog log);

    void Request(Scene& scene, std::string storeUrl, const StoreReviewTexts& texts,
                 std::function<void(bool success)> onDone);

    // Whether a dialog waits for an answer in `scene` (the game leaves the back key to it).
    static bool IsOpen(const Scene& scene);
    // An http:// or https:// link with something after the scheme (scheme in any case).
    static bool IsWebLink(std::string_view url);

  private:
    UrlOpener opener_;
    MessageLog log_;
};

}  // namespace host
