/*
 * Checks the identifier a device keeps in its preference store and the language code derived from
 * locale settings. An identifier is read from the store, checked for its form, and replaced and
 * written back if it does not pass, with one log message for the replacement. The language side
 * works on plain strings passed in, so those tests do not touch the environment of the process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/device/DeviceIdentity.h"
#include "host/storage/PreferenceStore.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempDirectory.h"

using host::DeviceIdentity;
using host::PreferenceStore;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST(DeviceIdentity, IdentifierIsMadeOnceAndKept) {
    TempDirectory dir;
    RecordingLog log;
    std::string first;
    {
        // This store and identity are destroyed before the file is opened again, so the later
        // match can only come from what was saved in the file.
        PreferenceStore store(dir / "prefs.db", log.Sink());
        DeviceIdentity identity(store, log.Sink());
        first = identity.UniqueId();
        EXPECT_TRUE(DeviceIdentity::IsValidUniqueId(first)) << first;
        EXPECT_EQ(identity.UniqueId(), first);
        EXPECT_EQ(store.GetString(DeviceIdentity::kUniqueIdKey), first);
    }
    PreferenceStore store(dir / "prefs.db", log.Sink());
    EXPECT_EQ(DeviceIdentity(store, log.Sink()).UniqueId(), first);
    // Making a first identifier is normal and logs nothing; only replacing a bad one does.
    EXPECT_THAT(log.Messages(), IsEmpty());

    // A second, separate store gets another identifier, so the value belongs to the store and not
    // to the machine the test runs on.
    PreferenceStore other = PreferenceStore::InMemory(log.Sink());
    EXPECT_NE(DeviceIdentity(other, log.Sink()).UniqueId(), first);
}

class MalformedIdentifier : public testing::TestWithParam<std::string> {};

// The bad value is already in the store before the identity reads it. The replacement must be
// written back too, otherwise the device would get a new identifier and a new message on every
// start.
TEST_P(MalformedIdentifier, IsReplacedAndStored) {
    RecordingLog log;
    PreferenceStore store = PreferenceStore::InMemory(log.Sink());
    store.SetString(DeviceIdentity::kUniqueIdKey, GetParam());
    DeviceIdentity identity(store, log.Sink());
    const std::string id = identity.UniqueId();
    EXPECT_TRUE(DeviceIdentity::IsValidUniqueId(id));
    EXPECT_NE(id, GetParam());
    EXPECT_EQ(store.GetString(DeviceIdentity::kUniqueIdKey), id);
    ASSERT_THAT(log.Messages(), SizeIs(1));
    EXPECT_THAT(log.Messages()[0], HasSubstr("malformed"));
}

// A valid identifier is 32 lowercase hexadecimal digits. The rows miss that by length (31 and 33),
// by upper case, or by a single wrong last character in a text of the right length.
INSTANTIATE_TEST_SUITE_P(Values, MalformedIdentifier,
                         testing::Values("", "abc", std::string(31, 'a'), std::string(33, 'a'),
                                         std::string(32, 'A'), std::string(31, 'a') + "g",
                                         std::string(31, '0') + " "));

// The key exists but holds an integer, so reading it as text cannot give an identifier. It is
// treated like a malformed one: replaced, with a single message.
TEST(DeviceIdentity, IdentifierOfAnotherTypeIsReplaced) {
    RecordingLog log;
    PreferenceStore store = PreferenceStore::InMemory(log.Sink());
    store.SetInt(DeviceIdentity::kUniqueIdKey, 7);
    EXPECT_TRUE(DeviceIdentity::IsValidUniqueId(DeviceIdentity(store, log.Sink()).UniqueId()));
    EXPECT_THAT(log.Messages(), SizeIs(1));
}

struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleLanguage : public testing::TestWithParam<LocaleCase> {};

// The language is the part before the first underscore, dot or at sign, in lower case, so
// PT_br.utf8 gives pt.
TEST_P(LocaleLanguage, MapsToALanguageCode) {
    EXPECT_EQ(DeviceIdentity::LanguageFromLocale(GetParam().locale), GetParam().language);
}

// Chinese needs a script as well: TW, HK, MO and the hant modifier select the traditional one, and
// the other Chinese rows, including a bare zh, the simplified one. Two and three letter codes
// pass, but a digit or a longer word such as english is not taken as a language.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguage,
    testing::Values(LocaleCase{"en_US.UTF-8", "en"}, LocaleCase{"en", "en"},
                    LocaleCase{"vi_VN", "vi"}, LocaleCase{"de_DE@euro", "de"},
                    LocaleCase{"PT_br.utf8", "pt"}, LocaleCase{"fil_PH.UTF-8", "fil"},
                    LocaleCase{"zh_CN.UTF-8", "zh-Hans"}, LocaleCase{"zh_SG", "zh-Hans"},
                    LocaleCase{"zh", "zh-Hans"}, LocaleCase{"zh_TW.UTF-8", "zh-Hant"},
                    LocaleCase{"zh_HK", "zh-Hant"}, LocaleCase{"zh_MO.big5", "zh-Hant"},
                    LocaleCase{"zh@hant", "zh-Hant"}, LocaleCase{"C", ""},
                    LocaleCase{"C.UTF-8", ""}, LocaleCase{"POSIX", ""}, LocaleCase{"", ""},
                    LocaleCase{"e1_US", ""}, LocaleCase{"english", ""},
                    LocaleCase{"/etc/locale", ""}));

struct EnvironmentCase {
    // The fields stand in order of precedence, and a null pointer means the variable is not set.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
};

class EnvironmentLanguage : public testing::TestWithParam<EnvironmentCase> {};

// The first variable that is set decides, even if it names no language: with C in the first place,
// the vi_VN in the last is not consulted.
TEST_P(EnvironmentLanguage, TakesTheFirstSetVariable) {
    const EnvironmentCase& c = GetParam();
    EXPECT_EQ(DeviceIdentity::LanguageFromEnvironment(c.lcAll, c.lcMessages, c.lang), c.language);
}

INSTANTIATE_TEST_SUITE_P(Variables, EnvironmentLanguage,
                         testing::Values(EnvironmentCase{"fr_FR", "de_DE", "en_US", "fr"},
                                         EnvironmentCase{"", "de_DE", "en_US", "de"},
                                         EnvironmentCase{nullptr, nullptr, "vi_VN.UTF-8", "vi"},
                                         EnvironmentCase{"C", nullptr, "vi_VN", ""},
                                         EnvironmentCase{nullptr, nullptr, nullptr, ""}));

}  // namespace
