// The standard popups and overlays drawn headless with the real fonts, in the four languages
// the game ships: texts stay inside their panels, and a screenshot of each is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/widgets/Text.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIMessageTopFloatController.h"
#include "ui/core/ButtonOption.h"

namespace {

using Quorin::MiniPopup::StandardUI;
using Quorin::MiniPopup::StandardUIObjects;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::Core::ButtonOption;

// Draws the standard popups and overlays in a headless app and checks, once per language, that the
// laid-out text fits its rectangle. Each language entry supplies the texts for both tests and the
// suffix for test names and image files. The fixture installs the UI into the driver's scene; a
// test then opens widgets through UIManager, advances time, measures the texts and saves a
// picture.
struct Language {
    // Becomes part of a test name, where Google Test accepts only letters, digits and underscores
    // and requires uniqueness, hence zh_hans and not a hyphen.
    std::string code;
    std::string title;
    std::string body;
    std::vector<std::string> buttons;
    std::string banner;
    std::string loading;
};

// Kept as whole sentences because wrapping is what is under test; Chinese has no spaces to break
// at, so it takes a different path from the other two.
const std::vector<Language> kLanguages = {
    {"en",
     "Leave the room",
     "You are leaving in the middle of a match. Your progress in this match will be lost. Do "
     "you really want to leave?",
     {"Stay", "Leave"},
     "The engine service cannot be reached right now",
     "Waiting for the opponent's move..."},
    {"vi",
     "Rời phòng",
     "Bạn đang rời khỏi ván đấu khi chưa kết thúc. Tiến trình của ván này sẽ bị mất. Bạn có "
     "chắc chắn muốn rời đi không?",
     {"Ở lại", "Rời đi"},
     "Hiện không thể kết nối tới máy chủ cờ",
     "Đang chờ đối thủ đi nước tiếp theo..."},
    {"zh_hans",
     "离开房间",
     "你正在对局中途离开游戏。本局的进度将会丢失。你确定要离开吗？",
     {"留下", "离开"},
     "暂时无法连接到引擎服务",
     "正在等待对手走棋……"},
    {"zh_hant",
     "離開房間",
     "你正在對局中途離開遊戲。本局的進度將會遺失。你確定要離開嗎？",
     {"留下", "離開"},
     "暫時無法連接到引擎服務",
     "正在等待對手走棋……"},
};

// Every laid-out line of the text lies inside its rectangle, and the block fits its height.
void ExpectInside(const host::Text& text) {
    // Compares sizes only: each line's width and the height of the whole block, with half a unit
    // of slack for rounding.
    const host::Rect rect = text.GetNode().LocalRect();
    for (const host::TextLine& line : text.Lines())
        EXPECT_LE(line.width, rect.width + 0.5f) << text.GetText();
    EXPECT_LE(text.PreferredHeight(), rect.height + 0.5f) << text.GetText();
}

class StandardWidgetsScreenshotTest : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes Google Test skip the test body, so nothing is drawn
        // without video.
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        driver.App()->Renderer().SetClearColor(host::Color::FromBytes(40, 26, 18));
        Quorin::MiniPopup::UIManagerSettings settings;
        // Keeps the splash from appearing over the widgets in the pictures.
        settings.showSplashOnInit = false;
        ui = StandardUI::Install(driver.Scene().Root(), std::move(settings));
    }

    void Save(const std::string& what) {
        // An empty result means that nothing was saved. The language code in the name keeps the
        // runs from overwriting each other.
        EXPECT_FALSE(driver.SaveScreenshot("uiframework_" + what + "_" + GetParam().code).empty())
            << driver.Messages();
    }

    // Declared before ui, so the driver and its scene are still alive when the handles into that
    // scene are destroyed.
    xqtest::HeadlessDriver driver;
    StandardUIObjects ui;
};

TEST_P(StandardWidgetsScreenshotTest, MessageBoxBannerAndNotice) {
    const Language& language = GetParam();
    std::vector<ButtonOption> options;
    // The actions stay null because no button is clicked in these tests.
    for (const std::string& caption : language.buttons)
        options.push_back({nullptr, caption, host::Color::White()});
    auto* box = UIManager::MessageBox(language.title, language.body, true, options);
    UIManager::MessageBanner(language.banner);
    UIManager::MessageTopFloat(language.banner);
    // The banner has finished sliding but has not reached its 1.5 second end, so it is in the
    // picture. The notice is still moving and is drawn without a fit check.
    driver.AdvanceSeconds(1.2f);
    ExpectInside(*box->GetNode().Find("Panel/Title")->GetComponent<host::Text>());
    ExpectInside(*box->GetNode().Find("Panel/Content")->GetComponent<host::Text>());
    ExpectInside(*ui.banner->MessageText());
    Save("message_box");
}

TEST_P(StandardWidgetsScreenshotTest, YesNoAndLoading) {
    const Language& language = GetParam();
    auto* yesNo = UIManager::YesNoMessageBox(language.title, language.body, nullptr);
    driver.AdvanceSeconds(1.0f);
    ExpectInside(*yesNo->GetNode().Find("Panel/Content")->GetComponent<host::Text>());
    Save("yes_no");
    // Hides the confirmation before loading is shown; the half second below lets it disappear from
    // the next picture.
    UIManager::HideAllPopup();
    UIManager::ShowLoading(true, language.loading);
    driver.AdvanceSeconds(0.5f);
    ExpectInside(*driver.Find("UILoading/Board/Message/Text")->GetComponent<host::Text>());
    Save("loading");
}

// Four languages times two tests give eight runs.
INSTANTIATE_TEST_SUITE_P(Languages, StandardWidgetsScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param.code; });

}  // namespace
