// Booleans are the ints 1 and 0: only a stored 1 reads true, a missing key reads the default.
#include <gtest/gtest.h>

#include <optional>

#include "config/StorageManager.h"
#include "config/StoredBool.h"
#include "screens/UISettingPopup.h"
#include "tests/support/InstalledStores.h"

namespace {

struct BoolCase {
    std::optional<int> stored;  // none: the key is missing
    bool defaultValue;
    bool expected;
};

// Where it can, a row sets the default against the expected result. A stored 2 with default true
// must read false, which rules out both "nonzero is true" and falling back to the default.
const BoolCase kCases[] = {
    {std::nullopt, false, false},
    {std::nullopt, true, true},
    {1, false, true},
    {1, true, true},
    {0, true, false},
    {2, true, false},
    {2, false, false},
    {-1, true, false},
};

TEST(StoredBoolTest, OnlyAStoredOneReadsTrue) {
    for (const BoolCase& c : kCases) {
        // Built anew for each case, so a flag written by one row cannot turn up in a row that
        // needs the key missing.
        xqtest::InstalledStores stores;
        if (c.stored) stores.Plain().SetInt("flag", *c.stored);
        const std::string label = (c.stored ? std::to_string(*c.stored) : std::string("missing")) +
                                  (c.defaultValue ? " / default true" : " / default false");
        EXPECT_EQ(StoredBool::GetBool("flag", c.defaultValue), c.expected) << label;
        // Both readers are run on the same stored value, so they cannot drift apart in how they
        // treat it.
        EXPECT_EQ(StorageManager::LoadBool("flag", c.defaultValue), c.expected) << label;
    }
}

TEST(StoredBoolTest, OwnerAccessorFollowsTheConvention) {
    xqtest::InstalledStores stores;
    stores.Plain().SetInt("UISettingPopup_Vibrate_IsOn", 2);
    EXPECT_FALSE(screens::UISettingPopup::VIBRATE_ISON()) << "2 is not true, whatever the default";
    // Overwriting the same key shows that the earlier false came from the value, not from the key.
    stores.Plain().SetInt("UISettingPopup_Vibrate_IsOn", 1);
    EXPECT_TRUE(screens::UISettingPopup::VIBRATE_ISON());
}

}  // namespace
