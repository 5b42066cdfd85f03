// Message boxes with any number of buttons, and the yes/no confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFrameworkTestSupport.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/MessageBoxPopupLayout.h"
#include "ui/UIMessageBoxPopupBase.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIYesNoMessageBoxPopup.h"

namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::MessageBoxPopupLayout;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIManagerSettings;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::Core::ButtonOption;
using Quorin::MiniPopup::Core::InstantiateData;
using Quorin::MiniPopup::Core::UIPopupBase;
using Quorin::MiniPopup::Core::ViewAction;
using Quorin::MiniPopup::Popup::UIMessageBoxPopupBase;
using uitest::LogCapture;
using uitest::UIScene;

// Drives the message box and the yes/no confirmation through the manager's static calls and checks
// what ends up on the nodes, on the popup stack and in the log. The message box cases run once per
// template kind, while the confirmation has a fixture of its own. In both, a call opens a popup,
// time is advanced by hand, and clicks act on the same scene. Hiding takes time, so a case that
// expects a popup instance to be reused has to let the hide animation finish first.
constexpr host::Color kGold = host::Color::FromBytes(230, 180, 60);
constexpr host::Color kInk = host::Color::FromBytes(20, 20, 90);

// The caption is the Text on the button's first child, so a template that puts another child first
// breaks these checks.
const std::string& Caption(const host::Button* button) {
    return button->GetNode().Child(0).GetComponent<host::Text>()->GetText();
}

// The path is relative to the popup's own node and must lead to a node with a Text, because the
// result of both lookups is used directly.
const std::string& TextAt(const UIPopupBase* popup, std::string_view path) {
    return popup->GetNode().Find(path)->GetComponent<host::Text>()->GetText();
}

// Gives one flag per button in the order of Buttons(), hidden ones included, so {true, false}
// means a spare button exists but is switched off.
std::vector<bool> ActiveStates(const UIMessageBoxPopupBase* box) {
    std::vector<bool> states;
    for (const host::Button* button : box->Buttons())
        states.push_back(button->GetNode().ActiveSelf());
    return states;
}

// Gives null for a popup of another type, so comparing the result with a known box checks the type
// as well as the instance.
UIMessageBoxPopupBase* Box(UIPopupBase* popup) {
    return dynamic_cast<UIMessageBoxPopupBase*>(popup);
}

// Each case runs against the plain-text and the rich-text message box.
class MessageBoxTest : public ::testing::TestWithParam<bool> {
  protected:
    // Runs in the initializer of ui, before the fixture is fully built, so it is static and
    // touches no members. Parameter true leaves popupTemplates at its default, which is the rich
    // run.
    static UIManagerSettings Settings() {
        UIManagerSettings settings;
        if (!GetParam()) settings.popupTemplates = {MessageBoxPopupLayout::Plain()};
        return settings;
    }

    // Closes the box and lets its hide animation end.
    void Close(UIPopupBase* box) {
        UIManager::HidePopup(box);
        // Half a second outlasts the hide animation. Without the wait the box would still count as
        // open and the next call would make another one.
        ui.Seconds(0.5f);
    }

    // Declared before ui, so it is built first and destroyed last and spans the whole life of the
    // scene.
    LogCapture log;
    UIScene ui{Settings()};
};

TEST_P(MessageBoxTest, ButtonsGrowToTheOptionsAndExtraOnesHideLater) {
    int first = 0;
    int second = 0;
    std::vector<ButtonOption> options(3);
    options[0] = {[&first] { ++first; }, "One"};
    // The third value colours the caption and the fourth the button itself; options[0] leaves both
    // out to exercise the defaults.
    options[1] = {[&second] { ++second; }, "Two", kInk, kGold};
    // A null action is allowed: the button is drawn as usual and a click only logs a message.
    options[2] = {nullptr, "Three"};
    UIMessageBoxPopupBase* box = Box(UIManager::MessageBox("Title", "Body", true, options));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextAt(box, "Panel/Title"), "Title");
    EXPECT_EQ(TextAt(box, "Panel/Content"), "Body");

    const std::vector<host::Button*> buttons = box->Buttons();
    ASSERT_EQ(buttons.size(), 3u) << "two buttons made beside the layout's one";
    EXPECT_EQ(ActiveStates(box), (std::vector<bool>{true, true, true}));
    // The made buttons must be siblings of the layout's own button, or the row could not place
    // them side by side.
    EXPECT_EQ(buttons[1]->GetNode().Parent(), buttons[0]->GetNode().Parent());
    EXPECT_EQ(Caption(buttons[1]), "Two");
    EXPECT_EQ(buttons[1]->GetNode().GetComponent<host::Image>()->GetColor(), kGold);
    EXPECT_EQ(buttons[1]->GetNode().Child(0).GetComponent<host::Text>()->GetColor(), kInk);
    EXPECT_EQ(buttons[0]->GetNode().Child(0).GetComponent<host::Text>()->GetColor(),
              ButtonOption::defaultColorNameButton);
    // Side by side inside the row.
    const float rowWidth = buttons[0]->GetNode().Parent()->Size().x;
    // Positions are measured from the middle of the row, so its left edge is at minus half its
    // width. In a row 300 wide the walk starts at -150; a button 80 wide centred at -100 spans
    // -140 to -60, and the next one may start at -60 at the earliest. Touching edges pass.
    float previousRight = -rowWidth / 2.0f;
    for (const host::Button* button : buttons) {
        const float half = button->GetNode().Size().x / 2.0f;
        const float centre = button->GetNode().LocalPosition().x;
        EXPECT_GE(centre - half, previousRight);
        previousRight = centre + half;
    }
    EXPECT_LE(previousRight, rowWidth / 2.0f);

    // Drops whatever was logged while opening, so that the check below sees the messages of the
    // three clicks alone.
    log.Take();
    buttons[0]->Click();
    buttons[1]->Click();
    buttons[2]->Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Exactly one message for three clicks: it comes from the option without an action, and the
    // two with actions stay silent.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Sự kiện đâu mất tiêu rồi nhỉ Button(Clone)"}));
    EXPECT_TRUE(UIManager::IsLastPopup(box)) << "option buttons leave the box open";

    Close(box);
    // One option on a box that already has three buttons: the first is redrawn and the other two
    // are hidden, not removed.
    UIMessageBoxPopupBase* again =
        Box(UIManager::MessageBox("Again", "Once", false, {ButtonOption{nullptr, "Only"}}));
    ASSERT_EQ(again, box) << "the closed box is reused";
    EXPECT_EQ(box->Buttons().size(), 3u) << "made buttons are kept";
    EXPECT_EQ(ActiveStates(box), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Caption(box->Buttons()[0]), "Only");
    // The counter is still captured by the action of the first opening, so a handler left on the
    // button would raise it to 1 again.
    first = 0;
    box->Buttons()[0]->Click();
    EXPECT_EQ(first, 0) << "the old handler is gone";
}

TEST_P(MessageBoxTest, WithoutOptionsOneAcceptButtonClosesTheBox) {
    // Three ways to say that there are no options: the fourth value left out, an empty monostate,
    // or an empty list. All must lead to the same single button.
    const std::vector<InstantiateData> shapes = {
        {std::string("T"), std::string("C"), true},
        {std::string("T"), std::string("C"), true, std::monostate{}},
        {std::string("T"), std::string("C"), true, std::vector<ButtonOption>{}},
    };
    for (const InstantiateData& shape : shapes) {
        SCOPED_TRACE(shape.size());
        // Opening with two options first makes sure a second button exists and was visible, so
        // {true, false} below proves that it gets hidden. It also gives the accept button earlier
        // drawing to overwrite.
        UIMessageBoxPopupBase* box =
            Box(UIManager::MessageBox("T", "C", true, std::vector<ButtonOption>(2)));
        Close(box);
        // Goes through ShowPopup because the raw argument list is what is being varied here.
        ASSERT_EQ(Box(UIManager::ShowPopup(UIPopupConstanceId::UIMessageBoxPopup, shape)), box);
        EXPECT_EQ(ActiveStates(box), (std::vector<bool>{true, false}));
        host::Button* accept = box->Buttons()[0];
        EXPECT_EQ(Caption(accept), LocalizationManager::GetText("general_accept_btn"));
        EXPECT_EQ(accept->GetNode().Child(0).GetComponent<host::Text>()->GetColor(),
                  host::Color::White());
        EXPECT_EQ(accept->GetNode().GetComponent<host::Image>()->GetColor(),
                  UIMessageBoxPopupBase::defaultColorButton);
        accept->Click();
        // The box leaves the stack at the click itself, while its node goes inactive only after
        // the animation, hence the wait before the next check.
        EXPECT_TRUE(ui.Manager().PopupStack().empty());
        ui.Seconds(0.5f);
        EXPECT_FALSE(box->GetNode().ActiveSelf());
    }
}

TEST_P(MessageBoxTest, CloseButtonFollowsItsFlagAndClosesLikeTheBackKey) {
    UIMessageBoxPopupBase* box = Box(UIManager::MessageBox("T", "C", false));
    EXPECT_FALSE(box->ExitButton()->GetNode().ActiveSelf());
    // Without this wait the call below would open a second box, and the comparison with the first
    // would fail.
    Close(box);
    ASSERT_EQ(Box(UIManager::MessageBox("T", "C", true)), box);
    EXPECT_TRUE(box->ExitButton()->GetNode().ActiveSelf());
    box->ExitButton()->Click();
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    ui.Seconds(0.5f);
    UIManager::MessageBox("T", "C", true);
    // The back key gets the same open box as the close button did, and the same empty stack is
    // expected.
    ui.BackKey();
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
}

TEST_P(MessageBoxTest, OpenBoxesAndHidingBoxesAreNotReused) {
    UIPopupBase* first = UIManager::MessageBox("1", "", true);
    UIPopupBase* second = UIManager::MessageBox("2", "", true);
    ASSERT_NE(first, second);
    // The stack lists popups in opening order, with the topmost last.
    EXPECT_EQ(ui.Manager().PopupStack(), (std::vector<UIPopupBase*>{first, second}));
    ui.Seconds(0.6f);
    UIManager::HideAllPopup();
    // No frame has run since the hide call, so both boxes are still shrinking and a third instance
    // has to be made.
    UIPopupBase* third = UIManager::MessageBox("3", "", true);
    EXPECT_NE(third, first) << "a box still hiding counts as open";
    EXPECT_NE(third, second);
    ui.Seconds(0.5f);
    UIManager::HideAllPopup();
    ui.Seconds(0.5f);
    // All three are closed by now. The search goes in order of creation, so the oldest box wins
    // and the count stays at three.
    EXPECT_EQ(UIManager::MessageBox("4", "", true), first) << "the first closed box is reused";
    EXPECT_EQ(ui.Manager().PopupInstances().size(), 3u);
}

TEST_P(MessageBoxTest, ArgumentsOfTheWrongShapeKeepTheLastDrawing) {
    UIMessageBoxPopupBase* box = Box(UIManager::MessageBox(
        "Kept", "Body", false, {ButtonOption{nullptr, "A"}, ButtonOption{nullptr, "B"}}));
    // The accepted shape is title string, content string, close flag, then optional options. These
    // lists break it by being too short, by having a fifth value, or by holding a wrong type in
    // one place.
    const std::vector<InstantiateData> bad = {
        {},
        {std::string("T")},
        {std::string("T"), std::string("C")},
        {std::string("T"), std::string("C"), true, std::vector<ButtonOption>{}, 1},
        {1, std::string("C"), true},
        {std::string("T"), std::string("C"), std::string("yes")},
        {std::string("T"), std::string("C"), true, std::string("not options")},
    };
    for (const InstantiateData& data : bad) {
        SCOPED_TRACE(data.size());
        log.Take();
        // Called directly on the open box, so the refusal is tested without the manager's reuse or
        // stack taking part.
        box->OnCustomShow(data);
        EXPECT_EQ(TextAt(box, "Panel/Title"), "Kept");
        // Several of the refused lists carry true for this flag, so a partial redraw that stopped
        // at the bad value would show up here.
        EXPECT_FALSE(box->ExitButton()->GetNode().ActiveSelf());
        EXPECT_EQ(ActiveStates(box), (std::vector<bool>{true, true}));
        EXPECT_EQ(Caption(box->Buttons()[1]), "B");
        EXPECT_EQ(log.Take().size(), 1u) << "the refusal is reported";
    }
}

// A second tap while the box shrinks away does nothing: the action does not run again and a
// box opened meanwhile stays open.
TEST_P(MessageBoxTest, ButtonsOfAClosingBoxDoNothing) {
    struct Case {
        const char* name;
        bool withOption;  // else the single accept button
        bool exitButton;  // tap the close button instead
        // Expected number of action runs after both taps together, so 1 means the first tap ran it
        // and the second did not.
        int runs;
    };
    const Case cases[] = {
        {"an option closing the box", true, false, 1},
        {"the accept button", false, false, 0},
        {"the close button", true, true, 0},
    };
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.name);
        int runs = 0;
        // Must exist before the option is built, because the action captures it by reference. It
        // is filled in after MessageBox returns, which is before any click can run the action.
        UIMessageBoxPopupBase* box = nullptr;
        std::vector<ButtonOption> options;
        if (tap.withOption)
            options = {ButtonOption{[&] { ++runs, UIManager::HidePopup(box); }, "Go"}};
        box = Box(UIManager::MessageBox("T", "C", true, options));
        ui.Frames(1);
        host::Button* button = tap.exitButton ? box->ExitButton() : box->Buttons()[0];
        button->Click();
        ui.Frames(2);
        ASSERT_TRUE(box->GetNode().ActiveSelf()) << "still shrinking";
        // Opened while the tapped box is still hiding, so it gets an instance of its own and is
        // the only entry on the stack.
        UIPopupBase* other = UIManager::MessageBox("Other", "", true);
        log.Take();
        // The same button again. If it still worked, it could run the action twice or take the
        // other box off the stack.
        button->Click();
        EXPECT_EQ(runs, tap.runs);
        EXPECT_EQ(ui.Manager().PopupStack(), std::vector<UIPopupBase*>{other});
        EXPECT_TRUE(log.Take().empty());
        // The half second also lets the tapped box finish hiding, so the next case starts with
        // nothing open.
        Close(other);
    }
}

// Bool() supplies false and true, which become the Plain and Rich suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(PlainAndRich, MessageBoxTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Rich" : "Plain"; });

class YesNoTest : public ::testing::Test {
  protected:
    // Takes the raw argument list, so that cases can pass shapes which the typed YesNoMessageBox
    // call would not accept.
    UIYesNoMessageBoxPopup* Open(InstantiateData data) {
        return dynamic_cast<UIYesNoMessageBoxPopup*>(
            UIManager::ShowPopup(UIPopupConstanceId::UIYesNoMessageBoxPopup, data));
    }

    LogCapture log;
    UIScene ui;
};

TEST_F(YesNoTest, YesRunsTheActionWhileOpenThenCloses) {
    bool wasOnTop = false;
    // The action captures this variable by reference and reads it only on the click, after the
    // assignment below has filled it.
    UIYesNoMessageBoxPopup* popup = nullptr;
    popup = dynamic_cast<UIYesNoMessageBoxPopup*>(UIManager::YesNoMessageBox(
        "Leave?", "Progress is lost.", [&] { wasOnTop = UIManager::IsLastPopup(popup); }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText()->GetText(), "Leave?");
    EXPECT_EQ(popup->ContentText()->GetText(), "Progress is lost.");
    ui.Frames(1);
    popup->GetNode().Find("Panel/YesButton")->GetComponent<host::Button>()->Click();
    // Being on top inside the action proves the order: the action runs first and the popup closes
    // afterwards. An action may therefore still rely on its popup being open.
    EXPECT_TRUE(wasOnTop);
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
}

TEST_F(YesNoTest, NullActionAndTheNoButtonOnlyClose) {
    UIYesNoMessageBoxPopup* popup =
        dynamic_cast<UIYesNoMessageBoxPopup*>(UIManager::YesNoMessageBox("T", "C", nullptr));
    popup->PressOk();
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    ui.Seconds(0.5f);
    // A monostate as third value stands for no action and is a valid shape, unlike the number 5 in
    // the next test.
    Open({std::string("T"), std::string("C"), std::monostate{}});
    popup->GetNode().Find("Panel/NoButton")->GetComponent<host::Button>()->Click();
    EXPECT_TRUE(ui.Manager().PopupStack().empty());
    // Unlike a message box option without an action, a confirmation without one logs nothing.
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(YesNoTest, ShortOrMistypedArgumentsKeepTheLastTextsAndAction) {
    int runs = 0;
    UIYesNoMessageBoxPopup* popup =
        Open({std::string("T"), std::string("C"), ViewAction([&runs] { ++runs; })});
    popup->PressClose();
    EXPECT_EQ(runs, 0) << "closing does not run the action";
    ui.Seconds(0.5f);
    // Too few values, a number where the action belongs, and a number where the title belongs. In
    // each the whole list is refused, including the texts that are valid.
    const std::vector<InstantiateData> kept = {
        {},
        {std::string("Other"), std::string("Other")},
        {std::string("Other"), std::string("Other"), 5},
        {7, std::string("Other"), std::monostate{}},
    };
    for (const InstantiateData& data : kept) {
        SCOPED_TRACE(data.size());
        // Refused arguments still open the popup; it simply shows what it had before.
        ASSERT_EQ(Open(data), popup);
        EXPECT_EQ(popup->TitleText()->GetText(), "T");
        EXPECT_EQ(popup->ContentText()->GetText(), "C");
        // Runs the action from the first opening, which has to survive both the earlier closing
        // and the refused list.
        popup->PressOk();
        ui.Seconds(0.5f);
    }
    // Four lists with one confirmed press each give 4 runs, so no opening lost the action or ran
    // it twice.
    EXPECT_EQ(runs, static_cast<int>(kept.size()));
}

// Every button of the confirmation, tapped twice with the hide animation between: the action
// runs at most once and the box closes once.
TEST_F(YesNoTest, ASecondTapDuringTheHideAnimationDoesNothing) {
    struct Case {
        const char* button;
        int runs;
    };
    // The yes button runs the action on the first tap only; the no button never does.
    const Case cases[] = {{"Panel/YesButton", 1}, {"Panel/NoButton", 0}};
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.button);
        int runs = 0;
        UIPopupBase* popup = UIManager::YesNoMessageBox("T", "C", [&] { ++runs; });
        ui.Frames(1);
        host::Button* button = popup->GetNode().Find(tap.button)->GetComponent<host::Button>();
        button->Click();
        ui.Frames(2);
        ASSERT_TRUE(popup->GetNode().ActiveSelf()) << "still shrinking";
        // Another popup opened meanwhile must stay open.
        UIPopupBase* other = UIManager::MessageBox("Other", "", true);
        log.Take();
        button->Click();
        EXPECT_EQ(runs, tap.runs);
        EXPECT_EQ(ui.Manager().PopupStack(), std::vector<UIPopupBase*>{other});
        EXPECT_TRUE(log.Take().empty());
        // Clears the other popup too, and the wait after it lets the confirmation be reused in the
        // next pass.
        UIManager::HideAllPopup();
        ui.Seconds(0.5f);
    }
}

}  // namespace
