/*
 * Checks how a text id is turned into a name usable as a C++ constant, and that an empty id is
 * refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "localization/AutoGenerate.h"

using localization::AutoGenerate;

// ASCII letters, digits and underscores survive and other bytes are dropped. An underscore goes in
// front of a leading digit, and stands alone when nothing is left.
TEST(AutoGenerate, DerivesConstantNamesFromIds) {
    struct Case {
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {"Tap-02", "Tap02"},  {"setting_btn", "settingbtn"},
        {"02-Tap", "_02Tap"}, {"_key", "_key"},
        {"-", "_"},           {"a b.c", "abc"},
        {"Chiếu", "Chiu"},    {"Z9", "Z9"},
        {"9", "_9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoGenerate::GetConstanceName(c.id), c.name) << c.id;
}

TEST(AutoGenerate, RejectsAnEmptyId) {
    try {
        AutoGenerate::GetConstanceName("");
        // Reached when nothing was thrown.
        FAIL() << "an empty id must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), " not correct!");
    }
}
