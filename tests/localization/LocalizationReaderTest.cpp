/*
 * Checks how the text of a language file becomes a list of key and value entries, and which files
 * are refused. Read parses the XML, walks the groups under the root and unescapes each value; on
 * failure it returns nothing and puts the reason in the caller's error string. Unescape is also
 * tested alone, because its result depends on the order in which the escapes count. Small
 * documents are built around one group, so a case only spells out the markup it is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationReader.h"

using localization::LocalizationEntry;
using localization::LocalizationReader;

namespace {

// Read refuses a document without a declaration, so samples meant to get past that check start
// with this one.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// A file with one group holding the given entries' markup.
std::string FileWithGroup(const std::string& groupBody) {
    return kDeclaration + "<Localization><Group>" + groupBody + "</Group></Localization>";
}

}  // namespace

TEST(LocalizationReader, ResolvesValueEscapes) {
    struct Case {
        const char* raw;
        const char* value;
    };
    // Each raw text passes through the XML parser and then through Unescape. "&amp;#39;" leaves
    // the parser as "&#39;" and becomes an apostrophe in the second step. Text inside nested
    // elements is joined with their tags dropped, so x<i>y</i>z gives "xyz".
    const Case cases[] = {
        {"plain", "plain"},
        {"one\\ntwo", "one\ntwo"},
        {"&lt;b&gt;x&lt;/b&gt;", "<b>x</b>"},
        {"&amp;lt;b&amp;gt;x&amp;lt;/b&amp;gt;", "<b>x</b>"},
        {"&amp;#38; &amp;#39; &amp;#34;", "& ' \""},
        {"&amp;#38;lt;", "&lt;"},  // "&#38;" is resolved after "&lt;", so no second pass
        {"Level $level", "Level $level"},
        {"x<i>y</i>z", "xyz"},
        {"<![CDATA[a<b]]>", "a<b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto entries = LocalizationReader::Read(
            FileWithGroup(std::string("<Text name=\"k\">") + c.raw + "</Text>"), error);
        // An assertion is needed here, since the next line reads the result and must not run when
        // there is none.
        ASSERT_TRUE(entries) << c.raw << ": " << error;
        EXPECT_EQ(*entries, (std::vector<LocalizationEntry>{{"k", c.value}})) << c.raw;
    }
}

TEST(LocalizationReader, UnescapingIsOnePassWithTheResultOfTheEscapesInOrder) {
    struct Case {
        const char* raw;
        const char* value;
    };
    // The expected values are those of replacing \n, "&lt;", "&gt;", "&#38;", "&#39;" and "&#34;"
    // one after another. So "&#38;#39;" first becomes "&#39;" and then an apostrophe, while
    // "&#38;lt;" stops at "&lt;" because that escape has had its turn. Incomplete escapes stay as
    // they are.
    const Case cases[] = {
        {"\\n\\n", "\n\n"},
        {"\\\\n", "\\\n"},  // a backslash before the escape stays
        {"\\", "\\"},
        {"\\t", "\\t"},
        {"&lt;&gt;&#38;&#39;&#34;", "<>&'\""},
        {"&#38;lt;&#38;gt;", "&lt;&gt;"},  // "&#38;" is resolved after "&lt;" and "&gt;"
        {"&#38;#39;&#38;#34;", "'\""},     // ... and before "&#39;" and "&#34;"
        {"&#38;#38;#39;", "&#38;#39;"},    // but only once
        {"&#38;#39", "&#39"},
        {"&&#3;&#3&lt", "&&#3;&#3&lt"},
        {"&amp;", "&amp;"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationReader::Unescape(c.raw), c.value) << c.raw;
}

TEST(LocalizationReader, ReadsAnEntryOfAMegabyteOfLineBreakEscapes) {
    // There are 524288 escapes of two characters, one MiB in all. Replacing them in place, moving
    // the rest of the text each time, would copy about 2.7e11 bytes, so the work has to grow
    // linearly with the length.
    const std::string raw = [] {
        std::string text;
        for (int i = 0; i < 512 * 1024; ++i)
            text += "\\n";
        return text;
    }();
    ASSERT_EQ(raw.size(), 1024u * 1024u);
    std::string error;
    const auto entries =
        LocalizationReader::Read(FileWithGroup("<T name=\"breaks\">a" + raw + "b</T>"), error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].value, "a" + std::string(512 * 1024, '\n') + "b");
}

TEST(LocalizationReader, ReadsGroupsInDocumentOrderAndSkipsNonElementsOfTheRoot) {
    // Element names do not matter, only depth and the "name" attribute. Loose text, comments and
    // processing instructions are skipped directly under the root but refused inside a group. The
    // repeated "a" is returned twice, as dropping duplicates is the table's job.
    const std::string text = kDeclaration +
                             "<AnyRoot>loose<!-- note --><A><X name=\"a\">1</X><Y name=\"b\"/></A>"
                             "<?pi data?><B><Text name=\"a\">2</Text></B></AnyRoot>";
    std::string error;
    const auto entries = LocalizationReader::Read(text, error);
    ASSERT_TRUE(entries) << error;
    EXPECT_EQ(*entries, (std::vector<LocalizationEntry>{{"a", "1"}, {"b", ""}, {"a", "2"}}));
    EXPECT_TRUE(error.empty());
}

TEST(LocalizationReader, DecodesByteOrderMarks) {
    const std::string utf8 = "\xEF\xBB\xBF" + FileWithGroup("<T name=\"k\">C\xE1\xBB\x9D</T>");
    // FF FE marks little-endian UTF-16. The sample is plain ASCII, so adding a zero byte after
    // each character encodes it correctly. The mark wins over the utf-8 named in the declaration.
    std::string utf16 = "\xFF\xFE";
    for (char c : FileWithGroup("<T name=\"k\">v</T>"))
        utf16 += std::string{c, '\0'};
    // Without a mark the bytes are UTF-8 whatever the declaration names.
    const std::string declaredLatin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><G><T "
        "name=\"k\">C\xE1\xBB\x9D</T></G></R>";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {utf8, "C\xE1\xBB\x9D"}, {utf16, "v"}, {declaredLatin1, "C\xE1\xBB\x9D"}};
    for (const auto& [text, value] : cases) {
        std::string error;
        const auto entries = LocalizationReader::Read(text, error);
        ASSERT_TRUE(entries) << error;
        EXPECT_EQ(*entries, (std::vector<LocalizationEntry>{{"k", value}}));
    }
}

TEST(LocalizationReader, RejectsMalformedFilesNamingTheReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The first node after the declaration must be the root element, which is why a comment or a
    // DOCTYPE there is reported as a missing root. In the last row one good entry does not save
    // the file: a single bad one refuses it all.
    const Case cases[] = {
        {"", "malformed XML"},
        {kDeclaration + "<R><G><T name=\"a\">x</T></G>", "malformed XML"},
        {kDeclaration + "<R><G><T name=\"a\">x</G></R>", "malformed XML"},
        {kDeclaration + "<R></R><S></S>", "a second root element <S>"},
        {"<R><G><T name=\"a\">x</T></G></R>", "missing XML declaration"},
        {kDeclaration + "<!-- c --><R><G><T name=\"a\">x</T></G></R>", "no root element"},
        {kDeclaration + "<!DOCTYPE R><R></R>", "no root element"},
        {FileWithGroup("<!-- c -->"), "a comment"},
        {FileWithGroup("text"), "loose text"},
        {FileWithGroup("<![CDATA[x]]>"), "loose text"},
        {FileWithGroup("<?pi x?>"), "processing instruction"},
        {FileWithGroup("<T key=\"a\">x</T>"), "<T> without a \"name\" attribute"},
        {FileWithGroup("<T name=\"a\">x</T><U>y</U>"), "<U> without a \"name\" attribute"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LocalizationReader::Read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(LocalizationReader, NamesTheGroupOfABadEntry) {
    std::string error;
    EXPECT_FALSE(LocalizationReader::Read(FileWithGroup("<!-- c -->"), error));
    EXPECT_NE(error.find("<Group>"), std::string::npos) << error;
}
