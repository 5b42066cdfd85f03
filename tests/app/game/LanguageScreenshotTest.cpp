// The standard dialogs and overlays after a real start in each shipped language, with their
// texts from the language files: no caption shows a key, every text stays inside its box, and
// a screenshot of each is saved (framework_<what>_<language>.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/widgets/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/SplashLayout.h"
#include "screens/UIMainScreenView.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIMessageFloatController.h"

namespace frameworktest {
namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;

struct Language {
    const char* name;
    int code;
};

const Language kLanguages[] = {
    {"en", 10},
    {"vi", 39},
    {"zh_hans", 40},
    {"zh_hant", 41},
};

// The key's text, which must not be the key itself (a missing entry shows its key).
std::string TextOf(const char* key) {
    const std::string text = LocalizationManager::GetText(key);
    EXPECT_NE(text, key) << "no text for " << key;
    return text;
}

// Every laid-out line lies inside the text's rectangle and the block fits its height.
void ExpectInside(const host::Text& text) {
    const host::Rect rect = text.GetNode().LocalRect();
    for (const host::TextLine& line : text.Lines())
        EXPECT_LE(line.width, rect.width + 0.5f) << text.GetText();
    EXPECT_LE(text.PreferredHeight(), rect.height + 0.5f) << text.GetText();
}

const host::Text& TextAt(const Quorin::MiniPopup::Core::UIPopupBase& popup, const char* path) {
    return *popup.GetNode().Find(path)->GetComponent<host::Text>();
}

class LanguageScreenshotTest : public FirstSceneTest,
                               public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        driver.App()->Renderer().SetClearColor(screens::SplashLayout::kBackground);
        screens::UIMainScreenView::SetLANGUAGE_ID(GetParam().code);
        Start();
        RunSplash();
        ASSERT_EQ(LocalizationManager::GetCurrentLanguage()->SystemLanguage(), GetParam().code);
    }

    void Save(const std::string& what) {
        EXPECT_FALSE(driver.SaveScreenshot("framework_" + what + "_" + GetParam().name).empty())
            << driver.Messages();
    }
};

TEST_P(LanguageScreenshotTest, DialogsAndOverlaysShowTheLanguagesTexts) {
    auto* box = UIManager::MessageBox(TextOf("message_box_notification_popup_title"),
                                      TextOf("play_harder_level_title"), true);
    driver.AdvanceSeconds(0.8f);
    ExpectInside(TextAt(*box, "Panel/Title"));
    ExpectInside(TextAt(*box, "Panel/Content"));
    EXPECT_EQ(TextAt(*box, "Panel/Buttons/Button/Caption").GetText(), TextOf("general_accept_btn"));
    Save("message_box");
    UIManager::HideAllPopup();

    auto* yesNo = UIManager::YesNoMessageBox(TextOf("leave_room_btn"),
                                             TextOf("confirm_leave_room_title"), nullptr);
    driver.AdvanceSeconds(0.8f);
    ExpectInside(TextAt(*yesNo, "Panel/Title"));
    ExpectInside(TextAt(*yesNo, "Panel/Content"));
    EXPECT_EQ(TextAt(*yesNo, "Panel/NoButton/Caption").GetText(), TextOf("cancel_btn"));
    Save("yes_no");
    UIManager::HideAllPopup();
    driver.AdvanceSeconds(0.5f);

    UIManager::ShowLoading(true, TextOf("loading_title"));
    driver.AdvanceSeconds(0.5f);
    ExpectInside(*driver.Widget<host::Text>("UILoading/Board/Message/Text"));
    Save("loading");
    UIManager::ShowLoading(false);

    UIManager::MessageBanner(TextOf("not_available_title"));
    driver.AdvanceSeconds(0.6f);
    ExpectInside(*made.ui.banner->MessageText());
    Save("banner");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The splash halfway through its fade, once.
TEST_F(FirstSceneTest, SplashScreenshot) {
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    Start();
    driver.AdvanceSeconds(0.6f);
    EXPECT_FALSE(driver.SaveScreenshot("framework_splash").empty()) << driver.Messages();
}

}  // namespace
}  // namespace frameworktest
