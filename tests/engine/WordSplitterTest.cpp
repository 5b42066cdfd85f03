/*
 * Cuts texts into words or fields and compares the pieces with expected lists. Each table row is
 * pulled word by word through one helper, and the rows that skip empties also go through Split, so
 * both ways must agree. A separate test compares addresses to show that the words are views and
 * not copies, and the assertions at the end run the same walk in the compiler.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/WordSplitter.h"

namespace {

using Empties = engine::WordSplitter::Empties;
using Words = std::vector<std::string_view>;

// The returned words point into text, so the characters behind it have to outlive them.
Words walk(std::string_view text, std::string_view separators, Empties empties) {
    Words words;
    engine::WordSplitter splitter(text, separators, empties);
    for (std::string_view word; splitter.Next(word);)
        words.push_back(word);
    // A marker that is no word of the table shows whether a finished splitter still writes to its
    // argument.
    std::string_view after = "untouched";
    EXPECT_FALSE(splitter.Next(after)) << "the walk stays finished";
    EXPECT_EQ(after, "untouched");
    return words;
}

TEST(WordSplitter, WordsAndFields) {
    struct Case {
        std::string_view text;
        std::string_view separators;
        Empties empties;
        Words expected;
    };
    // Skip gives no words for a text of separators alone, while Keep gives one field more than
    // there are separators: "" has none and gives one field, "/" has one and gives two. A tab
    // stays inside a word when only SPACE separates.
    const Case cases[] = {
        {"h2e2 h9g7", engine::WordSplitter::SPACE, Empties::Skip, {"h2e2", "h9g7"}},
        {"  h2e2   h9g7 ", engine::WordSplitter::SPACE, Empties::Skip, {"h2e2", "h9g7"}},
        {"", engine::WordSplitter::SPACE, Empties::Skip, {}},
        {"   ", engine::WordSplitter::SPACE, Empties::Skip, {}},
        {"a\tb c", engine::WordSplitter::SPACE, Empties::Skip, {"a\tb", "c"}},
        {" go\tdepth  5\r\n",
         engine::WordSplitter::WHITESPACE,
         Empties::Skip,
         {"go", "depth", "5"}},
        {"\v\f", engine::WordSplitter::WHITESPACE, Empties::Skip, {}},
        // Fields: every separator ends one, so doubled and trailing separators give empties.
        {"w - - 0 1", engine::WordSplitter::SPACE, Empties::Keep, {"w", "-", "-", "0", "1"}},
        {"0  1", engine::WordSplitter::SPACE, Empties::Keep, {"0", "", "1"}},
        {"0 1 ", engine::WordSplitter::SPACE, Empties::Keep, {"0", "1", ""}},
        {"", engine::WordSplitter::SPACE, Empties::Keep, {""}},
        {"9/9//9", "/", Empties::Keep, {"9", "9", "", "9"}},
        {"/", "/", Empties::Keep, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(walk(c.text, c.separators, c.empties), c.expected);
        if (c.empties == Empties::Skip) {
            EXPECT_EQ(engine::WordSplitter::Split(c.text, c.separators), c.expected);
        }
    }
}

TEST(WordSplitter, WordsAreViewsIntoTheText) {
    constexpr std::string_view text = "position startpos";
    const Words words = engine::WordSplitter::Split(text);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].data(), text.data());
    // "position" and the space after it take 9 characters.
    EXPECT_EQ(words[1].data(), text.data() + 9);
}

// The walk is usable at compile time, which also shows it allocates nothing.
constexpr int countWords(std::string_view text) {
    engine::WordSplitter splitter(text);
    int count = 0;
    for (std::string_view word; splitter.Next(word);)
        ++count;
    return count;
}
// Leading, doubled and trailing spaces add nothing by default; keeping empties would count six
// here.
static_assert(countWords(" a bb  ccc ") == 3);
static_assert(countWords("") == 0);

}  // namespace
