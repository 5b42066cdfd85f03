// A palette that gives only the side drawn in red takes the colour set and its event from the
// player's settings.
#include <gtest/gtest.h>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "room/PiecePalette.h"
#include "tests/support/InstalledStores.h"

namespace {

class SidePalette : public room::PiecePalette {
  public:
    int TempColor() const override { return 1; }
};

TEST(PiecePalette, TheColourSetAndItsEventAreThePlayersSettings) {
    xqtest::InstalledStores stores;
    PlayerSettings& settings = PreferenceStores::Player();
    SidePalette palette;
    for (const int colourSet : {0, 1, 0}) {
        settings.SetWeakColor(colourSet);
        EXPECT_EQ(palette.WeakColor(), colourSet);
    }
    int raised = 0;
    const host::HandlerId id = palette.OnUpdateWeakColor().Add([&raised] { ++raised; });
    settings.OnUpdateWeakColor().Invoke();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(settings.OnUpdateWeakColor().Remove(id));
}

}  // namespace
