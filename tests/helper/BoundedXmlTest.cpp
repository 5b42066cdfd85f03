// The bounded XML reader: elements nested beyond the limit are refused after pugixml's own
// (iterative) parse, before any walk of the tree.
#include <gtest/gtest.h>

#include <string>

#include "helper/BoundedXml.h"
#include "tests/support/NestedDocuments.h"

using Helper::BoundedXml;
using xqtest::kFarTooDeep;
using xqtest::kNestingLimit;
using xqtest::NestedElements;

// Load reports success through its result and the reason through the error text, and each row
// checks that the two agree.
TEST(BoundedXml, RefusesDocumentsNestedBeyondTheLimitAndMalformedOnes) {
    ASSERT_EQ(BoundedXml::kMaxDepth, kNestingLimit);
    const std::string tooDeep = "XML nested deeper than 64 levels of elements";
    struct Case {
        const char* label;
        std::string text;
        std::string error;  // empty: loaded
    };
    // Only elements count as levels: the comment and text in the second row sit below the 64th
    // element and are accepted. In the unclosed row offset 5, counted from 0, is the closing
    // bracket of the second tag.
    const Case cases[] = {
        {"at the limit", NestedElements(kNestingLimit), ""},
        {"at the limit with a comment and text inside", NestedElements(kNestingLimit, "a<!--c-->b"),
         ""},
        {"one past the limit", NestedElements(kNestingLimit + 1), tooDeep},
        {"far too deep", NestedElements(kFarTooDeep), tooDeep},
        {"after a declaration", "<?xml version=\"1.0\"?>" + NestedElements(kFarTooDeep), tooDeep},
        {"unclosed", "<a><b>", "malformed XML: Start-end tags mismatch at offset 5"},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        // A load that succeeds must clear this text, not just leave it.
        std::string error = "left over";
        EXPECT_EQ(BoundedXml::Load(document, c.text, pugi::parse_default | pugi::parse_comments,
                                   pugi::encoding_utf8, error),
                  c.error.empty())
            << c.label;
        EXPECT_EQ(error, c.error) << c.label;
        // A refused document must hold no nodes, so a caller that ignores the result cannot walk a
        // tree that is too deep or half parsed.
        if (!c.error.empty()) {
            EXPECT_FALSE(document.first_child()) << c.label << ": emptied";
        }
    }
}
