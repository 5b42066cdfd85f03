/*
 * Checks the shipped language files against the ids, codes and placeholders that the game's code
 * relies on. The list of languages comes from the catalog, so a language added there is covered by
 * the looping tests without a change here. Each test reads and parses the files it needs again
 * through LoadLanguage, which also reports parse errors and repeated keys. The loaded tables are
 * then compared with the expected keys, with the English text or with fixed terms. The tests share
 * no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/LanguageCatalog.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationTable.h"
#include "localization/SystemLanguage.h"

using catalog::LanguageCatalog;
using localization::LocalizationConstanceId;
using localization::LocalizationTable;
using Quorin::MiniLocalization::SystemLanguageName;

namespace {

// The member names of the shipped languages: their files without ".xml".
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const LanguageCatalog::Entry& entry : LanguageCatalog::kEntries) {
        std::string_view file = entry.file;
        // Four characters are cut without looking at them, so each entry must end in the
        // extension: "English.xml" becomes "English".
        file.remove_suffix(std::string_view(".xml").size());
        languages.emplace_back(file);
    }
    return languages;
}

// A file that cannot be opened gives an empty text here, with no error of its own. Binary mode
// hands the bytes to the parser unchanged.
std::string ReadLanguageFile(const std::string& language) {
    std::ifstream in(std::string(XQ_ASSET_DIR) + "/localization/" + language + ".xml",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Failures are recorded without ending the test, and an empty table stands in for one that did not
// parse, so a loop over the languages still reaches the rest.
LocalizationTable LoadLanguage(const std::string& language) {
    std::string error;
    std::vector<std::string> duplicates;
    const auto table = LocalizationTable::FromText(ReadLanguageFile(language), error, &duplicates);
    EXPECT_TRUE(table) << language << ": " << error;
    EXPECT_TRUE(duplicates.empty()) << language << " repeats " << duplicates.front();
    return table.value_or(LocalizationTable{});
}

// Every key the game asks for: the id table and the message box's accept caption.
std::vector<std::string> ExpectedKeys() {
    // The set sorts the keys and drops repeats. The order matters, because the result is compared
    // with a table's Keys() as a whole list.
    std::set<std::string> keys(LocalizationConstanceId::All.begin(),
                               LocalizationConstanceId::All.end());
    keys.insert("general_accept_btn");
    return {keys.begin(), keys.end()};
}

// The "$name" placeholders of a text.
std::set<std::string> Placeholders(const std::string& text) {
    // A set ignores order and repetition, so a translation may move a placeholder or use it twice.
    std::set<std::string> found;
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        found.insert(text.substr(at, end - at));
    }
    return found;
}

// True when every rich-text tag (<b>, <color=...>, </color>, ...) is closed in order.
bool TagsBalanced(const std::string& text) {
    // Names of the tags still open, innermost last; a closing tag must match the last one.
    std::vector<std::string> open;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find('>', at);
        if (close == std::string::npos) return false;
        const bool closing = text[at + 1] == '/';
        // As a number, closing is 1 for a closing tag and skips its slash: "</b>" at 0 has its
        // bracket at 3, so one character is taken from 2, "b".
        const std::string tag = text.substr(at + 1 + closing, close - at - 1 - closing);
        // The value is dropped so that "color=#ff0000" matches "</color>"; without an equals sign
        // the whole tag is the name.
        const std::string name = tag.substr(0, tag.find('='));
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return false;
        } else {
            open.pop_back();
        }
    }
    return open.empty();
}

}  // namespace

TEST(LanguageFiles, IdsEqualTheirNamesAndAreUnique) {
    const std::set<std::string_view> unique(LocalizationConstanceId::All.begin(),
                                            LocalizationConstanceId::All.end());
    // A repeated id would make the set smaller than the list.
    EXPECT_EQ(unique.size(), LocalizationConstanceId::All.size());
    EXPECT_EQ(LocalizationConstanceId::setting_btn, "setting_btn");
    EXPECT_EQ(LocalizationConstanceId::All.front(), "setting_btn");
}

TEST(LanguageFiles, EachShippedFileIsNamedAfterItsStoredCode) {
    for (const LanguageCatalog::Entry& entry : LanguageCatalog::kEntries)
        EXPECT_EQ(entry.file, SystemLanguageName(entry.id) + ".xml") << entry.id;
}

TEST(LanguageFiles, EachHoldsExactlyTheKeysOfTheGame) {
    for (const std::string& language : Languages()) {
        // Equality catches both a key the file lacks and one the game does not ask for.
        EXPECT_EQ(LoadLanguage(language).Keys(), ExpectedKeys()) << language;
    }
}

TEST(LanguageFiles, EveryTextIsFilledAndKeepsTheEnglishPlaceholders) {
    const LocalizationTable english = LoadLanguage("English");
    for (const std::string& language : Languages()) {
        const LocalizationTable table = LoadLanguage(language);
        for (const std::string& key : ExpectedKeys()) {
            const std::string text = table.GetText(key);
            // A text that is just its own key counts as unfilled too.
            EXPECT_FALSE(text.empty() || text == key) << language << " " << key;
            EXPECT_EQ(Placeholders(text), Placeholders(english.GetText(key)))
                << language << " " << key;
        }
    }
}

TEST(LanguageFiles, RichTextTagsAreBalanced) {
    // The checker is tried on known texts first. In the second, "</b>" arrives while "size" is the
    // innermost open tag, so it is refused.
    EXPECT_TRUE(TagsBalanced("<color=#ff0000><b>x</b></color>"));
    EXPECT_FALSE(TagsBalanced("<b><size=40>x</b></size>"));
    EXPECT_FALSE(TagsBalanced("<b>x"));
    for (const std::string& language : Languages()) {
        const LocalizationTable table = LoadLanguage(language);
        for (const std::string& key : ExpectedKeys()) {
            EXPECT_TRUE(TagsBalanced(table.GetText(key))) << language << " " << key;
        }
    }
}

TEST(LanguageFiles, CheckBannersUseTheXiangqiTerms) {
    struct Case {
        const char* language;
        const char* check;
        const char* mate;
    };
    // The texts must match exactly, down to the full-width exclamation marks of the Chinese ones.
    const Case cases[] = {
        {"English", "Check!", "Checkmate!"},
        {"Vietnamese", "Chiếu tướng!", "Chiếu hết!"},
        {"ChineseSimplified", "将军！", "绝杀！"},
        {"ChineseTraditional", "將軍！", "絕殺！"},
    };
    for (const Case& c : cases) {
        const LocalizationTable table = LoadLanguage(c.language);
        EXPECT_EQ(table.GetText(LocalizationConstanceId::chieu_tuong_title), c.check);
        EXPECT_EQ(table.GetText(LocalizationConstanceId::chieu_het_title), c.mate);
    }
}
