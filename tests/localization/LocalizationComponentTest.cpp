// Text widgets that show the text of a key and follow language changes while enabled.
#include <gtest/gtest.h>

#include <string>

#include "LocalizationTestSupport.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/RichLocalizationComponent.h"

using namespace localization_test;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniLocalization::LocalizationComponentBase;
using Quorin::MiniLocalization::RichLocalizationComponent;

namespace {

// Counts its refreshes, to show each enabled component is told once per change.
class CountingComponent : public LocalizationComponentBase {
  public:
    using LocalizationComponentBase::LocalizationComponentBase;
    void OnUpdateText() override { ++refreshes; }
    int refreshes = 0;
};

// GoogleTest builds a new fixture for each test, so every case starts with an empty preference
// store and no language chosen.
class LocalizationComponentTest : public ::testing::Test {
  protected:
    // A node holding a Text (or RichText) and the component for `key`.
    template <class Widget, class Localizer>
    Widget& Labelled(const std::string& key) {
        // The widget goes on before the localizer because the component refreshes as soon as it is
        // added and enabled, and the label must be there to receive that first text.
        host::Node& node = s.scene.Root().CreateChild(key);
        Widget& widget = node.AddComponent<Widget>();
        node.AddComponent<Localizer>(key);
        return widget;
    }

    ManagerScene s{TwoLanguages()};
};

}  // namespace

TEST_F(LocalizationComponentTest, ShowsItsKeyUntilALanguageIsChosen) {
    host::Text& plain = Labelled<host::Text, LocalizationComponent>("hello");
    host::RichText& rich = Labelled<host::RichText, RichLocalizationComponent>("bye");
    EXPECT_EQ(plain.GetText(), "hello");
    EXPECT_EQ(rich.GetText(), "bye");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kVietnamese));
    EXPECT_EQ(plain.GetText(), "Xin chào");
    EXPECT_EQ(rich.GetText(), "Tạm biệt");
}

TEST_F(LocalizationComponentTest, ChoosingTheSameLanguageAgainRefreshesEnabledComponents) {
    host::Text& label = Labelled<host::Text, LocalizationComponent>("hello");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    // Writing over the label by hand makes the next refresh visible. Without it the label would
    // already read "Hello" and the last check would pass even if the second choice did nothing.
    label.SetText("scribbled");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(label.GetText(), "Hello");
}

TEST_F(LocalizationComponentTest, AHiddenComponentCatchesUpWhenShownAgain) {
    host::Text& label = Labelled<host::Text, LocalizationComponent>("hello");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    host::Node& node = label.GetNode();
    node.SetActive(false);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kVietnamese));
    EXPECT_EQ(label.GetText(), "Hello") << "not refreshed while hidden";
    node.SetActive(true);
    EXPECT_EQ(label.GetText(), "Xin chào");
}

TEST_F(LocalizationComponentTest, EachEnabledComponentIsToldOncePerChange) {
    host::Node& node = s.scene.Root().CreateChild("counting");
    CountingComponent& counting = node.AddComponent<CountingComponent>("hello");
    EXPECT_EQ(counting.refreshes, 1) << "refreshed when enabled";
    // One round hides the node and the other disables the component. If either way left an old
    // subscription behind or subscribed twice, the next language change would count more than one
    // refresh.
    node.SetActive(false);
    node.SetActive(true);
    counting.SetEnabled(false);
    counting.SetEnabled(true);
    // Coming back into use refreshes too, so the counter is cleared here to leave only what the
    // language change causes.
    counting.refreshes = 0;
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(counting.refreshes, 1);
    counting.SetEnabled(false);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(counting.refreshes, 1) << "a disabled component is not told";
}

TEST_F(LocalizationComponentTest, ANodeWithoutAWidgetIsLeftAlone) {
    host::Node& node = s.scene.Root().CreateChild("bare");
    LocalizationComponent& component = node.AddComponent<LocalizationComponent>("hello");
    // The component is enabled and gets this change with no widget on its node, which must pass
    // without an error.
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    EXPECT_EQ(component.mainTxt(), nullptr);
    // A widget added later is found when next needed.
    host::Text& text = node.AddComponent<host::Text>();
    // Setting the key also refreshes at once, with no new language choice. The earlier failed
    // search for a widget must not be remembered, or the text added since would stay unset.
    component.SetKey("bye");
    EXPECT_EQ(text.GetText(), "Bye");
}
