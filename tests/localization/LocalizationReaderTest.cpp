#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationReader.h"

using localization::LocalizationEntry;
using localization::LocalizationReader;

namespace {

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
        ASSERT_TRUE(entries) << c.raw << ": " << error;
        EXPECT_EQ(*entries, (std::vector<LocalizationEntry>{{"k", c.value}})) << c.raw;
    }
}

TEST(LocalizationReader, ReadsGroupsInDocumentOrderAndSkipsNonElementsOfTheRoot) {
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
