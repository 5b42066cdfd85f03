// The text table of the current language: lookups, choosing a language, the online override.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationManager.h"

using namespace localization_test;
using Quorin::MiniLocalization::LocalizationError;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// No ManagerScene is built here, so the static functions run with no manager. GetText then answers
// a fixed placeholder instead of the key, which is its fallback once a manager exists.
TEST(LocalizationManager, WithoutAManagerEveryOperationIsNeutral) {
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Loading...");
    EXPECT_FALSE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_FALSE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), nullptr);
    EXPECT_EQ(LocalizationManager::GetAllLanguageItem(), nullptr);
}

TEST(LocalizationManager, GetTextResolvesEscapesAndFallsBackToTheKey) {
    // The raw strings keep \n as a backslash and an n. Escapes are resolved in two stages: the XML
    // parser turns "&amp;lt;b" into "&lt;b", then the unescaping of values turns that into "<b".
    // Text escaped once is finished after the first stage, so "once" and "twice" end up equal.
    ManagerScene s({Item(kEnglish, "flag_en",
                         LanguageFile(R"(<T name="lines">one\ntwo</T>)"
                                      R"(<T name="once">&lt;b&gt;x&lt;/b&gt;</T>)"
                                      R"(<T name="twice">&amp;lt;b&amp;gt;x&amp;lt;/b&amp;gt;</T>)"
                                      R"(<T name="quotes">&amp;#39;a&amp;#34; &amp;#38;</T>)"))});
    EXPECT_EQ(LocalizationManager::GetText("lines"), "lines") << "nothing chosen yet";
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    struct Case {
        const char* key;
        const char* text;
    };
    // A key that is not in the table comes back unchanged, so the empty key gives an empty text.
    const Case cases[] = {
        {"lines", "one\ntwo"}, {"once", "<b>x</b>"},   {"twice", "<b>x</b>"},
        {"quotes", "'a\" &"},  {"missing", "missing"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::GetText(c.key), c.text) << c.key;
}

TEST(LocalizationManager, ARepeatedKeyKeepsItsFirstTextAndIsLogged) {
    // Within one file the first text wins, while a stored override wins over the file. The repeat
    // is only logged and the choice still succeeds.
    ManagerScene s({Item(kEnglish, "flag_en",
                         LanguageFile(R"(<T name="k">first</T><T name="k">second</T>)"))});
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(LocalizationManager::GetText("k"), "first");
    EXPECT_THAT(s.logged, Contains("k  duplicate"));
}

TEST(LocalizationManager, StoredOverrideReplacesAndAddsTexts) {
    ManagerScene s(TwoLanguages());
    const Item& english = LocalizationManager::GetAllLanguageItem()->front();
    // The setter works on a const item because the override goes to the preference store and not
    // into the item. It has no effect on texts until the next choice reads it.
    ASSERT_TRUE(english.SetOnlineXmlStr(
        LanguageFile(R"(<T name="hello">Hi there</T><T name="fresh">New</T>)")));
    EXPECT_TRUE(PreferenceStores::Plain().HasKey("LocalizationLanguageItem_OnlineXmlStr_English"));
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hi there");
    EXPECT_EQ(LocalizationManager::GetText("fresh"), "New");
    EXPECT_EQ(LocalizationManager::GetText("bye"), "Bye");
    EXPECT_THAT(s.logged, Contains("hello  had replace by online xml"));
    // Only keys the file already had are logged as replaced: "hello" is, while "fresh" is new and
    // is added without that message.
    EXPECT_THAT(s.logged, Not(Contains("fresh  had replace by online xml")));
}

TEST(LocalizationManager, EachChoiceRebuildsTheTableAndRaisesOneEvent) {
    ManagerScene s(TwoLanguages());
    UpdateCounter updates;
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kVietnamese));
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage()->SystemLanguage(), kVietnamese);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hello");

    // The override is read again on every choice, also of the current language.
    LocalizationManager::GetCurrentLanguage()->SetOnlineXmlStr(
        LanguageFile(R"(<T name="extra">Extra</T>)"));
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(LocalizationManager::GetText("extra"), "Extra");
    // An empty override counts as none, so the choice below succeeds with the file's own texts
    // instead of failing on an empty document.
    LocalizationManager::GetCurrentLanguage()->SetOnlineXmlStr("");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(LocalizationManager::GetText("extra"), "extra") << "the old table is dropped";
    // One Vietnamese and three English choices make four events. Storing an override raises none
    // by itself.
    EXPECT_EQ(updates.count, 4);
}

TEST(LocalizationManager, ALanguageNotConfiguredChangesNothing) {
    ManagerScene s(TwoLanguages());
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    // Subscribing after the English choice keeps that event out of the count, so any event seen
    // later would come from the two refused choices.
    UpdateCounter updates;
    // Japanese is a language the enum knows but this scene lacks, so the log gives its name. Code
    // 99 has no name and is logged as a number.
    EXPECT_FALSE(LocalizationManager::ChooseLanguage(static_cast<int>(SystemLanguage::Japanese)));
    EXPECT_FALSE(LocalizationManager::ChooseLanguage(99));
    EXPECT_THAT(s.logged, Contains("Japanese does not esixts!"));
    EXPECT_THAT(s.logged, Contains("99 does not esixts!"));
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage()->SystemLanguage(), kEnglish);
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hello");
    EXPECT_EQ(updates.count, 0);
}

TEST(LocalizationManager, ALaterItemWithTheSameCodeReplacesTheEarlier) {
    std::vector<Item> items = TwoLanguages();
    items.emplace_back(kEnglish, "flag_other", LanguageFile(R"(<T name="hello">Howdy</T>)"));
    ManagerScene s(std::move(items));
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    // Lookup by code finds the last item configured with it, so both the text and the flag come
    // from the third item, although the first has the same code.
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Howdy");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage()->FlagSpr(), "flag_other");
    EXPECT_EQ(LocalizationManager::GetAllLanguageItem()->size(), 3u) << "the list keeps all";
}

// A file or override that cannot be read leaves the previous language, its texts and the
// listeners as they were, and tells the caller why.
TEST(LocalizationManager, AnUnreadableFileOrOverrideKeepsThePreviousLanguage) {
    struct Case {
        const char* what;
        std::string file;
        std::string override;
        const char* reason;
    };
    const std::string good = LanguageFile(R"(<T name="hello">Xin chào</T>)");
    // Rows with an empty override fail on the file itself. In the two override rows the file is
    // good and would set "hello" to "Xin chào", so they also show that a file's texts are not put
    // in place before its override has been read.
    const Case cases[] = {
        {"not well-formed", LanguageFile("<T name=\"hello\">x"), "", "malformed XML"},
        {"no declaration", "<L><G><T name=\"hello\">x</T></G></L>", "", "declaration"},
        {"comment in a group", LanguageFile("<T name=\"hello\">x</T><!-- c -->"), "", "comment"},
        {"entry without name", LanguageFile("<T>x</T>"), "", "name"},
        {"bad override", good, LanguageFile("<T name=\"hello\">x</T>loose"), "loose text"},
        {"override without declaration", good, "<L><G><T name=\"a\">x</T></G></L>", "declaration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row keeps the stored override and chosen language of one row from
        // reaching the next.
        ManagerScene s({TwoLanguages().front(), Item(kVietnamese, "flag_vi", c.file)});
        ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
        LocalizationManager::GetAllLanguageItem()->back().SetOnlineXmlStr(c.override);
        UpdateCounter updates;
        try {
            LocalizationManager::ChooseLanguage(kVietnamese);
            // This records a failure without leaving the test, so the state checks after the catch
            // still run.
            ADD_FAILURE() << "no error reported";
        } catch (const LocalizationError& error) {
            // The message has to carry both the language and the cause, since the caller gets
            // nothing else to tell which text was bad.
            EXPECT_THAT(error.what(), HasSubstr("Vietnamese"));
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
        EXPECT_EQ(LocalizationManager::GetCurrentLanguage()->SystemLanguage(), kEnglish);
        EXPECT_EQ(LocalizationManager::GetText("hello"), "Hello");
        EXPECT_EQ(LocalizationManager::GetText("bye"), "Bye");
        EXPECT_EQ(updates.count, 0);
    }
}

TEST(LocalizationManager, OnlineChangeLaysTheOverrideOverTheCurrentTexts) {
    ManagerScene s(TwoLanguages());
    EXPECT_FALSE(LocalizationManager::OnLanguageXmlOnlineChange()) << "nothing chosen yet";
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    const Item& english = *LocalizationManager::GetCurrentLanguage();
    UpdateCounter updates;

    // The override is applied to the table in use, with no new choice. Here "hello" is replaced
    // and "a" is added.
    english.SetOnlineXmlStr(LanguageFile(R"(<T name="hello">Hey</T><T name="a">A</T>)"));
    ASSERT_TRUE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hey");
    EXPECT_EQ(LocalizationManager::GetText("a"), "A");

    // Laid over what is there: texts of the earlier override stay.
    english.SetOnlineXmlStr(LanguageFile(R"(<T name="b">B</T>)"));
    // This differs from ChooseLanguage, which rebuilds the table and would drop "a". "Hey" also
    // stays, because the second override does not mention "hello".
    ASSERT_TRUE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(LocalizationManager::GetText("a"), "A");
    EXPECT_EQ(LocalizationManager::GetText("b"), "B");

    // The first entry is valid and the second has no name. The whole override must be read before
    // anything is applied, otherwise "hello" would already be "Yo" when the error is thrown.
    english.SetOnlineXmlStr(LanguageFile(R"(<T name="hello">Yo</T><T>no key</T>)"));
    EXPECT_THROW(LocalizationManager::OnLanguageXmlOnlineChange(), LocalizationError);
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hey") << "no part of a bad override";
    // The two successful overlays raise one event each. The call made before a language was chosen
    // came before the counter, and the one that threw raises none.
    EXPECT_EQ(updates.count, 2);
}

TEST(LocalizationLanguageItem, KeepsItsOverrideUnderTheLanguageName) {
    // No ManagerScene clears the store for this test, so it does so itself at both ends. Leftover
    // values would break the checks for the defaults, an empty string and 0.
    PreferenceStores::Plain().DeleteAll();
    const Item item(static_cast<int>(SystemLanguage::ChineseTraditional), "flag", "");
    EXPECT_EQ(item.OnlineXmlStr(), "");
    EXPECT_EQ(item.VersionXml(), 0);
    ASSERT_TRUE(item.SetOnlineXmlStr("<xml/>"));
    ASSERT_TRUE(item.SetVersionXml(3));
    const host::PreferenceStore& store = PreferenceStores::Plain();
    EXPECT_EQ(store.GetString("LocalizationLanguageItem_OnlineXmlStr_ChineseTraditional"),
              "<xml/>");
    EXPECT_EQ(store.GetInt("LocalizationLanguageItem_VersionXml_ChineseTraditional"), 3);
    // A code with no language name is written into the key as its number.
    EXPECT_EQ(Item(77, "", "").VersionXmlKey(), "LocalizationLanguageItem_VersionXml_77");
    PreferenceStores::Plain().DeleteAll();
}
