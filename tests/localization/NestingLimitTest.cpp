// Every reader of language files refuses an entry nested deeper than the limit, naming the
// document where the reader knows it, and reads one at the limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LocalizationTestSupport.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationReader.h"
#include "localization/LocalizationTable.h"
#include "tests/support/NestedDocuments.h"

namespace {

using namespace localization_test;
using Quorin::MiniLocalization::LocalizationError;

// One reader: reads a language file, answering the error it reports (empty when it read the
// file and its entry "deep" has the text "x").
struct Reader {
    const char* label;
    std::string named;  // how the error begins
    std::function<std::string(const std::string& file)> read;
};

std::string ReadEntries(const std::string& file) {
    std::string error;
    const auto entries = localization::LocalizationReader::Read(file, error);
    if (!entries) return error;
    return entries->size() == 1 && (*entries)[0].value == "x" ? "" : "wrong entries";
}

std::string ReadTable(const std::string& file) {
    std::string error;
    const auto table = localization::LocalizationTable::FromText(file, error);
    if (!table) return error;
    return table->GetText("deep") == "x" ? "" : "wrong table";
}

// Chooses Vietnamese, whose file (or, with an English file, stored override) is the text.
std::string ChooseLanguage(const std::string& file, bool asOverride) {
    ManagerScene s(
        {TwoLanguages().front(),
         Item(kVietnamese, "flag_vi", asOverride ? TwoLanguages().front().XML() : file)});
    if (asOverride) LocalizationManager::GetAllLanguageItem()->back().SetOnlineXmlStr(file);
    try {
        LocalizationManager::ChooseLanguage(kVietnamese);
    } catch (const LocalizationError& error) {
        return error.what();
    }
    return LocalizationManager::GetText("deep") == "x" ? "" : "wrong text";
}

TEST(LocalizationNestingLimit, ReadersRefuseEntriesNestedTooDeep) {
    const Reader readers[] = {
        {"reader", "", ReadEntries},
        {"table", "", ReadTable},
        {"language file", "language file of Vietnamese: ",
         [](const std::string& file) { return ChooseLanguage(file, false); }},
        {"online override", "online override of Vietnamese: ",
         [](const std::string& file) { return ChooseLanguage(file, true); }},
    };
    // The root, the group and the entry are three levels: the <b> elements make up the rest.
    const auto file = [](int elements) {
        return LanguageFile("<T name=\"deep\">" + xqtest::NestedElements(elements) + "</T>");
    };
    const std::string tooDeep = "XML nested deeper than 64 levels of elements";
    for (const Reader& reader : readers) {
        EXPECT_EQ(reader.read(file(xqtest::kNestingLimit - 3)), "") << reader.label;
        for (int depth : {xqtest::kNestingLimit - 2, 60000, xqtest::kFarTooDeep})
            EXPECT_EQ(reader.read(file(depth)), reader.named + tooDeep)
                << reader.label << " at " << depth;
    }
}

}  // namespace
