// The bounded JSON reader: nesting is measured before the parser builds anything, strings do
// not count, and every refusal names the document.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "helper/BoundedJson.h"
#include "tests/support/NestedDocuments.h"

using Helper::BoundedJson;
using xqtest::kFarTooDeep;
using xqtest::kNestingLimit;
using xqtest::NestedArrays;

namespace {

// One way of reading: the error text, empty when the document was read.
using ReadWay = std::function<std::string(const std::string& text)>;

// Checks on each read that a document comes back exactly when the error is empty, so callers need
// to compare only the error text.
std::string ReadPlain(const std::string& text) {
    std::string error;
    const auto document = BoundedJson::Parse(text, "the test document", error);
    EXPECT_EQ(document.has_value(), error.empty()) << error;
    return error;
}

std::string ReadOrdered(const std::string& text) {
    std::string error;
    const auto document = BoundedJson::ParseOrdered(text, "the test document", error);
    EXPECT_EQ(document.has_value(), error.empty()) << error;
    return error;
}

// {"a":{"a":...{"a":0}...}} with depth objects.
std::string NestedObjects(int depth) {
    // Depth 2 gives {"a":{"a":0}}: the 0 in the middle is a scalar and adds no level.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "0";
    text.append(static_cast<std::size_t>(depth), '}');
    return text;
}

}  // namespace

TEST(BoundedJson, RefusesDocumentsNestedBeyondTheLimitNamingThem) {
    // Fatal, because the rows below are built around kNestingLimit and would test the wrong
    // boundary if the reader's limit differed.
    ASSERT_EQ(BoundedJson::kMaxDepth, kNestingLimit);
    const std::string tooDeep =
        "the test document: nested deeper than 64 levels of arrays and objects";
    struct Case {
        const char* label;
        std::string text;
        std::string error;  // empty: read
    };
    // The mixed row reaches 64 as one object, 62 arrays and the inner {}. In the escaped quote
    // row, 63 arrays hold one more, again 64; ending the string at that quote would count four
    // further brackets. In the escaped backslash row the string does end, so the outer array and
    // 64 inner ones make 65; a scan that took the quote as escaped would miss them. The unclosed
    // row is also a syntax error, yet the nesting error must win.
    const Case cases[] = {
        {"arrays at the limit", NestedArrays(kNestingLimit), ""},
        {"objects at the limit", NestedObjects(kNestingLimit), ""},
        {"arrays one past the limit", NestedArrays(kNestingLimit + 1), tooDeep},
        {"objects one past the limit", NestedObjects(kNestingLimit + 1), tooDeep},
        {"arrays far too deep", NestedArrays(kFarTooDeep), tooDeep},
        {"objects far too deep", NestedObjects(kFarTooDeep), tooDeep},
        {"unclosed and far too deep", std::string(kFarTooDeep, '['), tooDeep},
        {"mixed, at the limit, beside shallow members",
         "{\"x\":[1,{\"y\":2}],\"z\":" + NestedArrays(kNestingLimit - 2, "{}") + "}", ""},
        {"brackets in strings do not count",
         "[\"" + std::string(kFarTooDeep, '[') + "\", \"{\\\"[[\"]", ""},
        {"an escaped quote does not end a string",
         NestedArrays(kNestingLimit - 1, "[\"\\\"[[[[\"]"), ""},
        {"an escaped backslash ends before the quote",
         "[\"\\\\\"," + NestedArrays(kNestingLimit) + "]", tooDeep},
    };
    // Both entry points must share one limit and one wording, so a change to either shows up here.
    const std::pair<const char*, ReadWay> ways[] = {{"Parse", ReadPlain},
                                                    {"ParseOrdered", ReadOrdered}};
    for (const auto& [way, read] : ways) {
        for (const Case& c : cases)
            EXPECT_EQ(read(c.text), c.error) << way << ": " << c.label;
    }
}

TEST(BoundedJson, NamesTheParsersReasonForTextThatIsNoJson) {
    // Covers an empty text, a cut-off literal and a second value after a complete one: each is an
    // error, not an empty or partial document.
    for (const char* text : {"{", "", "[1,]", "{\"a\" 1}", "nul", "[1] 2"}) {
        std::string error;
        EXPECT_FALSE(BoundedJson::Parse(text, "the test document", error)) << text;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(error.rfind("the test document: not valid JSON: ", 0), 0u) << error;
        // The library opens its messages with a bracketed exception id, which must not reach the
        // reader of the error.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

TEST(BoundedJson, ReadsDocumentsWhole) {
    // Starts non-empty to show that a successful read clears the error of an earlier one.
    std::string error = "left over";
    const auto plain = BoundedJson::Parse(R"({"b":[1,"x"],"a":{"c":null}})", "doc", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(error, "");
    // nlohmann::json keeps object members sorted by key, so the order in either text makes no
    // difference here.
    EXPECT_EQ(*plain, nlohmann::json::parse(R"({"a":{"c":null},"b":[1,"x"]})"));
    const auto ordered = BoundedJson::ParseOrdered(R"({"b":1,"a":2})", "doc", error);
    ASSERT_TRUE(ordered) << error;
    // A sorted object would begin with "a".
    EXPECT_EQ(ordered->begin().key(), "b") << "the text's member order is kept";
}

TEST(BoundedJson, MeasuresTheNestingOfBuiltDocumentsWithoutRecursion) {
    // Built by moves, so that making the document recurses nowhere either.
    const auto nested = [](int depth) {
        nlohmann::json document = 0;
        for (int i = 0; i < depth; ++i) {
            nlohmann::json outer = nlohmann::json::array();
            // Copying here would walk the whole nested value again in every round, recursing as
            // deep as it goes.
            outer.push_back(std::move(document));
            document = std::move(outer);
        }
        return document;
    };
    // A scalar has no levels, so even a limit of 0 is not exceeded.
    EXPECT_FALSE(BoundedJson::DocumentNestsDeeperThan(nested(0), 0));
    EXPECT_FALSE(BoundedJson::DocumentNestsDeeperThan(nested(kNestingLimit), kNestingLimit));
    EXPECT_TRUE(BoundedJson::DocumentNestsDeeperThan(nested(kNestingLimit + 1), kNestingLimit));
    EXPECT_TRUE(BoundedJson::DocumentNestsDeeperThan(nested(kFarTooDeep), kNestingLimit));
    // The deepest path is object, array, object, empty array: 4 levels. An empty container counts,
    // and the shallow siblings do not add up.
    const nlohmann::json wide = {{"a", {1, 2, {{"b", nlohmann::json::array()}}}}, {"c", 3}};
    EXPECT_FALSE(BoundedJson::DocumentNestsDeeperThan(wide, 4));
    EXPECT_TRUE(BoundedJson::DocumentNestsDeeperThan(wide, 3));
}
