// The table of shipped languages: every column that identifies a language does so once, and
// the look-ups find each row by its code and by its device name.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "catalog/LanguageCatalog.h"

using catalog::LanguageCatalog;

TEST(LanguageCatalog, NoCodeFileDeviceNameNativeNameOrFlagRepeats) {
    std::set<int> ids;
    std::set<std::string_view> files, deviceNames, nativeNames, flags;
    for (const LanguageCatalog::Entry& entry : LanguageCatalog::kEntries) {
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_TRUE(files.insert(entry.file).second) << entry.file;
        EXPECT_TRUE(deviceNames.insert(entry.deviceName).second) << entry.deviceName;
        EXPECT_TRUE(nativeNames.insert(entry.nativeName).second) << entry.nativeName;
        EXPECT_TRUE(flags.insert(entry.flagPicture).second) << entry.flagPicture;
        EXPECT_TRUE(entry.file.ends_with(".xml")) << entry.file;
        EXPECT_FALSE(entry.deviceName.empty()) << entry.file;
        EXPECT_FALSE(entry.nativeName.empty()) << entry.file;
    }
}

TEST(LanguageCatalog, FindsEachRowByCodeAndByDeviceNameAndNothingElse) {
    for (const LanguageCatalog::Entry& entry : LanguageCatalog::kEntries) {
        EXPECT_EQ(LanguageCatalog::Find(entry.id), &entry) << entry.file;
        EXPECT_EQ(LanguageCatalog::FindDeviceName(entry.deviceName), &entry) << entry.file;
    }
    // Codes and names no row can take: out of range, Unknown (42), no script, wrong case.
    for (const int id : {-1, 42, 1000})
        EXPECT_EQ(LanguageCatalog::Find(id), nullptr) << id;
    for (const std::string_view name : {"", "zh", "EN", "en_US"})
        EXPECT_EQ(LanguageCatalog::FindDeviceName(name), nullptr) << name;
}
