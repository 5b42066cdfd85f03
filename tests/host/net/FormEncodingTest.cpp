/*
 * Checks the encoding of form fields for a request body, first the escaping of single texts and
 * then the joining of name and value pairs.
 */
#include <gtest/gtest.h>

#include "host/net/FormEncoding.h"

using host::FormEncoding;

namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

class FormEscape : public testing::TestWithParam<EscapeCase> {};

// A space becomes a plus, and other bytes outside the kept set become a percent sign with two
// upper-case hex digits. Escaping works on bytes, so the one letter ệ turns into its three UTF-8
// bytes, %E1%BB%87.
TEST_P(FormEscape, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(FormEncoding::Escape(GetParam().text), GetParam().escaped);
}

// The last text is built with its length, because it starts with a zero byte that would otherwise
// end it.
INSTANTIATE_TEST_SUITE_P(Texts, FormEscape,
                         testing::Values(EscapeCase{"", ""}, EscapeCase{"AZaz09*-._", "AZaz09*-._"},
                                         EscapeCase{"a b", "a+b"},
                                         EscapeCase{"move:b2e2", "move%3Ab2e2"},
                                         EscapeCase{"x/y&z=w+v", "x%2Fy%26z%3Dw%2Bv"},
                                         EscapeCase{"~%!", "%7E%25%21"},
                                         EscapeCase{"Việt", "Vi%E1%BB%87t"},
                                         EscapeCase{std::string("\0\n\x7f", 3), "%00%0A%7F"}));

// Fields keep the order given and are not sorted, so b stays before a. The equals sign is written
// even if the name or the value is empty.
TEST(FormEncoding, JoinsFieldsInOrder) {
    EXPECT_EQ(FormEncoding::Encode({}), "");
    EXPECT_EQ(FormEncoding::Encode({{"FEN", "9/9 w"}}), "FEN=9%2F9+w");
    EXPECT_EQ(FormEncoding::Encode({{"b", "2"}, {"a", ""}, {"", "x"}}), "b=2&a=&=x");
}

}  // namespace
