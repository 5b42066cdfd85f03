// The cross-promotion list's rules without a server: the document checks, the store links
// built from identifiers, the names per language and the icon file names.
#include <gtest/gtest.h>

#include <string>

#include "services/GameItem.h"
#include "services/GameListDocument.h"
#include "services/IconCache.h"
#include "tests/support/NestedDocuments.h"

namespace {

using Quorin::MiniAds::GameItem;
using Quorin::MiniAds::GameListDocument;
using Quorin::MiniAds::IconCache;

// Checks the rules that need no network, in three groups: parsing the list document, what a
// GameItem makes of its identifiers, and which bundle identifiers may become icon file names.
// Parsing reports problems through a result that holds either the entries or an error text, while
// the item and the cache answer unusable identifiers with a fixed text or false. This first test
// gives its second item only an AppleId, so the other fields have to come out empty.
TEST(MiniAdsDocumentTest, ReadsTheItemsInOrderWithMissingTextsEmpty) {
    const auto entries = GameListDocument::Parse(R"({"Items": [
        {"BundleId": "com.quorin.gomoku", "AppleId": "", "ShortAppNameIOS": "Gomoku",
         "IconUrl": "https://cdn.example/g.png", "Name": {"English": "Gomoku", "Vietnamese": "Cờ caro"}},
        {"AppleId": "123456"}]})");
    ASSERT_TRUE(entries) << entries.Error();
    // Ends the test on a wrong count, before the items are indexed below.
    ASSERT_EQ(entries.Value().size(), 2u);
    EXPECT_EQ(entries.Value()[0].bundleId, "com.quorin.gomoku");
    EXPECT_EQ(entries.Value()[0].names.at("Vietnamese"), "Cờ caro");
    EXPECT_EQ(entries.Value()[1].bundleId, "");
    EXPECT_EQ(entries.Value()[1].appleId, "123456");
    EXPECT_TRUE(entries.Value()[1].names.empty());
}

TEST(MiniAdsDocumentTest, RefusesDocumentsThatBreakARuleAndNamesIt) {
    const std::string longText(GameListDocument::kMaxTextBytes + 1, 'a');
    std::string manyItems = R"({"Items": [)";
    // The loop includes kMaxItems itself and so writes one item too many. An empty item is valid,
    // which leaves the count as the only broken rule.
    for (std::size_t i = 0; i <= GameListDocument::kMaxItems; ++i)
        manyItems.append(i == 0 ? "{}" : ",{}");
    manyItems.append("]}");
    struct Case {
        std::string text;
        std::string named;
    };
    // Positions in the messages count from 0, and a null member is refused, not taken as missing:
    // the bad IconUrl in the second item is reported as Items[1].IconUrl.
    const Case cases[] = {
        {"not json", "game list"},
        {"[]", "JSON object"},
        {"{}", "\"Items\""},
        {R"({"Items": {}})", "\"Items\""},
        {R"({"Items": [1]})", "Items[0]"},
        {R"({"Items": [{"BundleId": 5}]})", "Items[0].BundleId"},
        {R"({"Items": [{}, {"IconUrl": null}]})", "Items[1].IconUrl"},
        {R"({"Items": [{"Name": "Gomoku"}]})", "Items[0].Name"},
        {R"({"Items": [{"Name": {"English": 1}}]})", "Items[0].Name.English"},
        {R"({"Items": [{"AppleId": ")" + longText + R"("}]})", "longer than"},
        {manyItems, "more than"},
        {R"({"Items": [{"Name": )" + xqtest::NestedArrays(xqtest::kNestingLimit + 10) + "}]}",
         "deep"},
    };
    for (const Case& c : cases) {
        const auto entries = GameListDocument::Parse(c.text);
        // Some texts are huge, so only their first 80 characters go into the failure output.
        ASSERT_FALSE(entries) << c.text.substr(0, 80);
        EXPECT_NE(entries.Error().find(c.named), std::string::npos)
            << c.text.substr(0, 80) << " -> " << entries.Error();
    }
}

TEST(MiniAdsGameItemTest, StoreLinksComeOnlyFromIdentifiersOfTheStoresForm) {
    struct Case {
        const char* bundleId;
        const char* appleId;
        const char* android;
        const char* ios;
    };
    // A bundle identifier needs at least two non-empty parts joined by dots, so gomoku and com..x
    // both fail; an Apple identifier may hold digits only, so 12a fails. Each store is judged
    // alone, and one bad identifier does not spoil the other link.
    const Case cases[] = {
        {"com.quorin.gomoku", "1234567",
         "https://play.google.com/store/apps/details?id=com.quorin.gomoku",
         "https://apps.apple.com/app/id1234567"},
        {"com.quorin.gomoku", "", "https://play.google.com/store/apps/details?id=com.quorin.gomoku",
         "iOS not support!"},
        {"", "42", "Android not support!", "https://apps.apple.com/app/id42"},
        // Identifiers that could carry an address or a query never make a link.
        {"com.x&next=https://evil.example", "42/../1", "Android not support!", "iOS not support!"},
        {"gomoku", "12a", "Android not support!", "iOS not support!"},
        {"com..x", "", "Android not support!", "iOS not support!"},
    };
    for (const Case& c : cases) {
        // A new item for each case, because an item keeps the first data it is given.
        GameItem item;
        item.SetData(c.bundleId, c.appleId, "", {});
        EXPECT_EQ(item.AndroidDownloadLink(), c.android) << c.bundleId;
        EXPECT_EQ(item.IOSDownloadLink(), c.ios) << c.appleId;
        // Support for iOS depends only on an Apple identifier being present: 42/../1 counts as
        // supported although its link is the refusal text.
        EXPECT_EQ(item.SupportIOS(), std::string(c.appleId) != "") << c.appleId;
        EXPECT_FALSE(item.IsInstall());
    }
}

TEST(MiniAdsGameItemTest, OpenOpensTheBuiltStorePageOnly) {
    std::vector<std::string> opened;
    // Records the addresses instead of opening them, and reports success so that Open can return
    // true.
    const host::UrlOpener opener = [&opened](std::string_view url) {
        opened.emplace_back(url);
        return true;
    };
    GameItem android;
    // Both identifiers are usable here, and the Google Play page is the one that opens.
    android.SetData("com.quorin.gomoku", "99", "", {});
    GameItem ios;
    ios.SetData("", "99", "", {});
    GameItem neither;
    neither.SetData("https://evil.example/x", "", "", {});
    EXPECT_TRUE(android.Open(opener));
    EXPECT_TRUE(ios.Open(opener));
    EXPECT_FALSE(neither.Open(opener));
    // Exactly two addresses in call order: the third item never reached the opener.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=com.quorin.gomoku",
                          "https://apps.apple.com/app/id99"}));
}

TEST(MiniAdsGameItemTest, SetDataOnceNamesByLanguageAndIconNotice) {
    GameItem item;
    item.SetData("a.b", "", "Short", {{"English", "Gomoku"}, {"Vietnamese", "Cờ caro"}});
    // The second call has no effect; the checks below still find the first identifier and names.
    item.SetData("c.d", "1", "Other", {});
    EXPECT_EQ(item.BundleId(), "a.b");
    EXPECT_EQ(item.GetName("English"), "Gomoku");
    EXPECT_EQ(item.GetName("Vietnamese"), "Cờ caro");
    // A language without a name gives no value; there is no fallback to English.
    EXPECT_EQ(item.GetName("ChineseSimplified"), std::nullopt);
    int notices = 0;
    item.OnUpdateIcon.Add([&notices] { ++notices; });
    // Setting a null icon still sends the notice, so listeners have to cope with an item that has
    // no picture.
    item.SetIcon(nullptr);
    EXPECT_EQ(notices, 1);
}

TEST(MiniAdsIconCacheTest, OnlyPlainNamesBecomeIconFiles) {
    const std::string longest(IconCache::kMaxNameLength, 'a');
    struct Case {
        std::string bundleId;
        bool usable;
    };
    // Allowed are ASCII letters, digits, dot, dash and underscore, up to the length limit, which
    // is tried exactly at the limit and one beyond. The case with a zero byte passes its length of
    // 3, since the text would otherwise end after the a.
    const Case cases[] = {
        {"com.quorin.gomoku", true},
        {"A-b_c.9", true},
        {longest, true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"../etc", false},
        {longest + "a", false},
        {"a b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IconCache::IsCacheName(c.bundleId), c.usable) << c.bundleId;
}

}  // namespace
