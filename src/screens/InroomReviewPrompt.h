#pragma once

#include <optional>
#include <string>

#include "host/device/StoreReviewTexts.h"
#include "host/device/UrlOpener.h"
#include "host/scene/Scene.h"

namespace screens {

// When a win asks for a store review, and the asking. The thresholds are remote values: more
// than "TotalPlayCount_1" (5) games finished, a defeat since the previous win, the prompt not
// started before in this run, and the win making "WinLienTiep_0" (3, not in a Hard puzzle
// before "LevelHard_0", 3), "WinLienTiep_1" (7) or "WinLienTiep_2" (10) wins in a row.
class InroomReviewPrompt {
  public:
    // The store review: the dialog opens the store link through the opener. Empty link and
    // texts come from the configuration and the language.
    struct Services {
        host::UrlOpener openUrl;
        std::string storeLink;
        host::StoreReviewTexts texts;
    };

    // Whether the win just counted (in the player's settings) starts the prompt; `hardLevel`
    // is the puzzle's id in a Hard game, absent in the others.
    static bool ShouldAsk(std::optional<int> hardLevel);
    // Starts the store review over `scene`: a success sets the review flag, a failure (or a
    // dialog already open) is only logged.
    static void Show(host::Scene& scene, const Services& services);
};

}  // namespace screens
