#pragma once

#include <string>
#include <string_view>

namespace host {
class Scene;
}  // namespace host

namespace app::game {

// What a browser test reads of the running game, as JSON: which screens and popups are shown,
// the game screen's position and whether its bot is thinking, and where a node, a piece or a
// move marker is in the window, so the test taps it through the page's real touch input.
class PageProbe {
  public:
    explicit PageProbe(const host::Scene& scene) : scene_(scene) {}

    // {"shown": [names under Screens that are active], "fen": the game screen's position or "",
    //  "botThinking": bool, "moving": bool, "moves": the moves played, "window": [w, h]}
    std::string StateJson() const;
    // {"x", "y", "width", "height"} in window pixels of the target's rectangle, or null when
    // it is not shown. Targets: "node:<path from the scene's root>", "find:<name>" (the first
    // shown node of that name), "piece:<square>" (say "piece:h2") and "marker:<square>" (the
    // move marker on that square).
    std::string RectJson(std::string_view target) const;

  private:
    const host::Scene& scene_;
};

}  // namespace app::game
