// Int arrays are stored as decimals joined by ","; the empty array is the empty string.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/StorageManager.h"
#include "tests/support/InstalledStores.h"

namespace {

// One array and its expected stored text; the test checks the pair in both directions, by saving
// and by loading.
struct Encoding {
    std::vector<int> values;
    const char* text;
};

TEST(IntArrayEncodingTest, SavesDecimalsJoinedByCommas) {
    const Encoding cases[] = {
        {{3}, "3"},
        {{1, -2, 30}, "1,-2,30"},
        {{0, 0}, "0,0"},
        {{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
         "-2147483648,2147483647"},
    };
    for (const Encoding& c : cases) {
        // New stores for each case, so no value from the case before can be read by mistake.
        xqtest::InstalledStores stores;
        StorageManager::Save("array", c.values);
        EXPECT_EQ(stores.Plain().GetString("array"), c.text);
        EXPECT_EQ(StorageManager::LoadArrayInt("array"), c.values) << c.text;
    }
}

TEST(IntArrayEncodingTest, EmptyArrayReadsBackAsNoArray) {
    xqtest::InstalledStores stores;
    StorageManager::Save("array", std::vector<int>{});
    EXPECT_TRUE(stores.Plain().HasKey("array"));
    // The fallback "unset" shows that an empty string really was written. Loading still answers
    // nullopt, just as for a missing key, so a caller cannot tell the two apart.
    EXPECT_EQ(stores.Plain().GetString("array", "unset"), "");
    EXPECT_EQ(StorageManager::LoadArrayInt("array"), std::nullopt);
    EXPECT_EQ(StorageManager::LoadArrayInt("missing"), std::nullopt);
}

TEST(IntArrayEncodingTest, PiecesThatAreNotInt32FailWithTheKeyNamed) {
    // Covers empty pieces at each position, a letter, a space, a fraction, and the numbers one
    // past either end of the 32-bit range.
    for (const char* bad : {"1,,2", ",1", "1,", "a", "1, 2", "1.5", "2147483648", "-2147483649"}) {
        xqtest::InstalledStores stores;
        stores.Plain().SetString("scores", bad);
        try {
            StorageManager::LoadArrayInt("scores");
            // Reached only when no exception was thrown; the message names the text that got
            // through.
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const StoredFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("scores"), std::string::npos) << error.what();
        }
        EXPECT_EQ(stores.Plain().GetString("scores"), bad) << "a failed read changes nothing";
    }
}

}  // namespace
