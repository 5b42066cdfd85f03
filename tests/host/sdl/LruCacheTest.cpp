/*
 * Runs short sequences of puts and finds against a small cache and checks which keys survive.
 * Steps are strings whose first character picks the action and whose rest is the key, and the
 * checks come after all steps, through Contains. A separate test covers values, replacement and
 * clearing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/sdl/LruCache.h"

namespace {

using Cache = host::sdl::LruCache<std::string, int>;

// Keys still present after a sequence of steps: "+k" puts k, "?k" finds k.
struct LruCase {
    std::string name;
    std::size_t capacity;
    std::vector<std::string> steps;
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
};

// Test names print as the case's name.
void PrintTo(const LruCase& c, std::ostream* out) {
    *out << c.name;
}

class LruCacheTest : public ::testing::TestWithParam<LruCase> {};

TEST_P(LruCacheTest, DropsTheLeastRecentlyUsed) {
    const LruCase& c = GetParam();
    Cache cache(c.capacity);
    int value = 0;
    for (const std::string& step : c.steps) {
        const std::string key = step.substr(1);
        if (step[0] == '+') {
            cache.Put(key, ++value);
        } else {
            // The result is ignored, as the call is made only for its effect on the order of use.
            cache.Find(key);
        }
    }
    EXPECT_LE(cache.Size(), cache.Capacity());
    for (const std::string& key : c.kept)
        EXPECT_TRUE(cache.Contains(key)) << key;
    for (const std::string& key : c.dropped)
        EXPECT_FALSE(cache.Contains(key)) << key;
}

// In FindRefreshes, finding a leaves b as the oldest, so putting c drops b. With capacity 0 one
// entry is still kept, and as the size may not exceed Capacity(), that must report at least 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, LruCacheTest,
    ::testing::Values(LruCase{"OldestGoesFirst", 2, {"+a", "+b", "+c"}, {"b", "c"}, {"a"}},
                      LruCase{"FindRefreshes", 2, {"+a", "+b", "?a", "+c"}, {"a", "c"}, {"b"}},
                      LruCase{"PutRefreshes", 2, {"+a", "+b", "+a", "+c"}, {"a", "c"}, {"b"}},
                      LruCase{
                          "MissDoesNotCount", 2, {"+a", "+b", "?z", "+c"}, {"b", "c"}, {"a", "z"}},
                      LruCase{"ZeroCapacityKeepsOne", 0, {"+a", "+b"}, {"b"}, {"a"}}),
    [](const auto& info) { return info.param.name; });

TEST(LruCacheValueTest, PutReplacesAndFindGivesTheValue) {
    Cache cache(4);
    cache.Put("a", 1);
    // Putting a key again replaces its value without adding an entry, so the size stays 1.
    cache.Put("a", 7);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 7);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
