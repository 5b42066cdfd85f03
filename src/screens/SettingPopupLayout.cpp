/*
 * Builds the settings popup and wraps the building in a template. Make stores the event log
 * callback and returns a named template whose function calls Build; Build stacks five switch rows,
 * two button rows and a version line in a dialog panel. The row helpers give back the controls and
 * pictures they make, and Build gathers them in one Widgets value. Once that is full, the popup
 * component is added to the root, receives the widgets and is bound to the clicks of the close,
 * language and colour buttons.
 */
#include "screens/SettingPopupLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "art/ArtNames.h"
#include "host/core/Color.h"
#include "host/scene/Node.h"
#include "host/text/TextAlignment.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "screens/Switch.h"
#include "screens/UISettingPopup.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kMargin = 40.0f;
constexpr float kTitleTop = 30.0f;
constexpr float kTitleHeight = 90.0f;
// The title ends at 30 + 90 = 120, so the first row starts 16 below it.
constexpr float kRowsTop = 136.0f;
// Ten more than an icon's height, which keeps the icons of neighbouring rows 10 apart.
constexpr float kSwitchRowHeight = 94.0f;
constexpr float kButtonRowHeight = 104.0f;
constexpr float kRowsGap = 12.0f;
constexpr float kIconSize = 84.0f;
constexpr float kGlyphFontSize = 44.0f;
constexpr float kLabelGap = 18.0f;
constexpr float kLabelFontSize = 31.0f;
constexpr float kHandleSize = 68.0f;
constexpr float kCaptionFontSize = 24.0f;
constexpr float kCaptionWidth = 96.0f;
// The flag and the preview fill the icon column, so the buttons line up with the labels.
constexpr float kFlagWidth = kIconSize;
constexpr float kFlagHeight = 56.0f;
constexpr float kPreviewSize = kIconSize;
constexpr float kRowButtonHeight = 84.0f;
constexpr float kVersionBottom = 22.0f;
constexpr float kVersionHeight = 40.0f;
constexpr float kVersionFontSize = 24.0f;
constexpr host::Color kVersionInk = host::Color::FromBytes(120, 92, 64);
constexpr host::Color kHandleOff = host::Color::FromBytes(250, 246, 236);
// Asks AddBadge for the drawn statistics bars instead of a typed glyph.
constexpr std::string_view kBarsGlyph = "bars";

// A row across the panel, `top` units below its upper edge.
host::Node& AddRow(host::Node& panel, std::string name, float top, float height) {
    host::Node& row = panel.CreateChild(std::move(name));
    row.Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    row.Layout().pivot = {0.5f, 1.0f};
    // Offsets count from the panel's upper edge, where down is negative: a row at 136 with height
    // 94 spans -230 to -136, and is 40 in from both sides.
    row.Layout().SetOffsets({kMargin, -top - height}, {-kMargin, -top});
    return row;
}

// A node of `size` centred vertically at the row's left end.
host::Node& AddAtLeft(host::Node& row, std::string name, host::Vector2 size) {
    host::Node& node = row.CreateChild(std::move(name));
    node.Layout().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    node.Layout().pivot = {0.0f, 0.5f};
    node.Layout().sizeDelta = size;
    return node;
}

// The picture fills its parent but keeps the sprite's proportions, so a sprite of another shape is
// fitted in, not stretched.
host::Image& AddPicture(host::Node& parent, std::string name, std::string_view sprite) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.Layout().FillParent();
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    image.SetPreserveAspect(true);
    return image;
}

// A plain filled rectangle of `size` centred at `at` in its parent.
void AddBlock(host::Node& parent, std::string name, host::Vector2 size, host::Vector2 at,
              host::Color color) {
    host::Node& node = parent.CreateChild(std::move(name));
    // Anchors and pivot keep their defaults, so `at` counts from the parent's centre, with y
    // upwards.
    node.Layout().sizeDelta = size;
    node.Layout().anchoredPosition = at;
    auto& image = node.AddComponent<host::Image>();
    image.SetColor(color);
    // Blocks are only drawn parts of a mark, so they let taps through.
    image.SetRaycastTarget(false);
}

// The usage statistics mark: three rising bars on a base line.
void AddBars(host::Node& badge) {
    const host::Color ink = LayoutWidgets::kInkOnDark;
    host::Node& mark = badge.CreateChild("Bars");
    mark.Layout().FillParent();
    // The base covers -22 to -18 in y, and the bars stand on its upper edge.
    AddBlock(mark, "Base", {44.0f, 4.0f}, {0.0f, -20.0f}, ink);
    const float heights[] = {14.0f, 24.0f, 34.0f};
    for (int i = 0; i < 3; ++i) {
        const float height = heights[i];
        // Half the height lifts each centre so that the feet stay at -18: the centres are at -11,
        // -6 and -1, the tops at -4, 6 and 16. In x the bars stand at -15, 0 and 15, and being 10
        // wide they leave gaps of 5.
        AddBlock(mark, "Bar", {10.0f, height},
                 {static_cast<float>(i - 1) * 15.0f, -18.0f + height / 2.0f}, ink);
    }
}

// The vibration mark, drawn rather than typed (the fonts lack a phone glyph): a phone with
// two short strokes shaking on each side.
void AddPhone(host::Node& badge) {
    const host::Color ink = LayoutWidgets::kInkOnDark;
    host::Node& mark = badge.CreateChild("Phone");
    mark.Layout().FillParent();
    // Equal offsets at both corners move the mark up by 4 without changing its size.
    mark.Layout().SetOffsets({0.0f, 4.0f}, {0.0f, 4.0f});
    AddBlock(mark, "Body", {24.0f, 40.0f}, {}, ink);
    // A translucent black block, made after the body so that it lies on top and darkens it. Raised
    // by 2, it leaves 5 of the body showing above and 9 below, like a phone's chin.
    AddBlock(mark, "Screen", {16.0f, 26.0f}, {0.0f, 2.0f}, host::Color(0.0f, 0.0f, 0.0f, 0.3f));
    // Mirrors the strokes to both sides. On the right the body ends at 12, the near stroke covers
    // 18 to 22 and the shorter far one 26 to 30.
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(mark, "Near", {4.0f, 22.0f}, {side * 20.0f, 0.0f}, ink);
        AddBlock(mark, "Far", {4.0f, 12.0f}, {side * 28.0f, 0.0f}, ink);
    }
}

// One state's icon: a round badge (blue when on, grey when off) carrying a drawn icon, a
// glyph, the drawn bars for the glyph kBarsGlyph, or the drawn phone when it has neither.
host::Node& AddBadge(host::Node& icon, std::string name, bool on, std::string_view sprite,
                     std::string_view glyph) {
    host::Image& badge = LayoutWidgets::AddSliced(
        icon, std::move(name), on ? ArtNames::kButtonBlue : ArtNames::kButtonGray,
        {kIconSize, kIconSize});
    badge.GetNode().Layout().FillParent();
    // The order of the tests counts: a sprite wins over a glyph, and kBarsGlyph has to be caught
    // before the last branch, which would write it out as a word.
    if (!sprite.empty()) {
        AddPicture(badge.GetNode(), "Picture", sprite);
    } else if (glyph == kBarsGlyph) {
        AddBars(badge.GetNode());
    } else if (glyph.empty()) {
        AddPhone(badge.GetNode());
    } else {
        auto& text = LayoutWidgets::AddText<host::Text>(badge.GetNode(), "Glyph", kGlyphFontSize,
                                                        LayoutWidgets::kInkOnDark);
        text.SetWrap(false);
        text.SetBold(true);
        text.SetText(std::string(glyph));
    }
    return badge.GetNode();
}

// The text is made without words; the component on the same node supplies them from `key`.
host::Text& AddLocalizedText(host::Node& parent, std::string name, std::string_view key,
                             float fontSize, host::Color color) {
    auto& text = LayoutWidgets::AddText<host::Text>(parent, std::move(name), fontSize, color);
    text.GetNode().AddComponent<LocalizationComponent>(std::string(key));
    return text;
}

// Child order matters: Switch finds its parts by position.
Switch& AddSwitch(host::Node& row) {
    host::Node& node = row.CreateChild("Switch");
    node.Layout().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    node.Layout().sizeDelta = SettingPopupLayout::kSwitchSize;
    // Anchored to the row's right end by its centre, so moving it left by half its width puts the
    // switch's right edge on the row's edge.
    node.Layout().anchoredPosition = {-SettingPopupLayout::kSwitchSize.x / 2.0f, 0.0f};

    host::Node& background = node.CreateChild("Background");
    background.Layout().FillParent();
    LayoutWidgets::AddSliced(background, "Off", ArtNames::kButtonGray,
                             SettingPopupLayout::kSwitchSize)
        .GetNode()
        .Layout()
        .FillParent();
    host::Image& bgOn = LayoutWidgets::AddSliced(background, "On", ArtNames::kButtonGreen,
                                                 SettingPopupLayout::kSwitchSize);
    bgOn.GetNode().Layout().FillParent();
    // The on picture lies over the off picture and starts fully transparent, so a new switch looks
    // off. The on caption and the handle's on picture start the same way.
    bgOn.SetAlpha(0.0f);

    // The off caption sits where the handle is not: on the right while off, left while on.
    host::Node& captions = node.CreateChild("Captions");
    captions.Layout().FillParent();
    // The handle starts at -kHandleTravel, so the off caption belongs on the positive side. Its
    // centre is kHandleTravel - 48 + 10, which puts the outer edge of the 96 wide caption 10 past
    // kHandleTravel; the on caption mirrors it.
    const float captionX = Switch::kHandleTravel - kCaptionWidth / 2.0f + 10.0f;
    const std::pair<std::string_view, float> texts[] = {
        {LocalizationConstanceId::switch_off_title, captionX},
        {LocalizationConstanceId::switch_on_title, -captionX}};
    for (const auto& [key, x] : texts) {
        host::Text& caption = AddLocalizedText(captions, std::string(key), key, kCaptionFontSize,
                                               LayoutWidgets::kInkOnDark);
        host::RectLayout& layout = caption.GetNode().Layout();
        layout.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        layout.sizeDelta = {kCaptionWidth, SettingPopupLayout::kSwitchSize.y};
        layout.anchoredPosition = {x, 0.0f};
        caption.SetBold(true);
        caption.SetWrap(false);
    }
    // Child 1 is the on caption, second in the table above; swapping the table's rows would hide
    // the off caption instead.
    captions.Child(1).GetComponent<host::Text>()->SetAlpha(0.0f);

    host::Node& handle = node.CreateChild("Handle");
    handle.Layout().sizeDelta = {kHandleSize, kHandleSize};
    handle.Layout().anchoredPosition = {-Switch::kHandleTravel, 0.0f};
    host::Image& handleOff =
        LayoutWidgets::AddSliced(handle, "Off", ArtNames::kPanelLight, {kHandleSize, kHandleSize});
    handleOff.GetNode().Layout().FillParent();
    handleOff.SetColor(kHandleOff);
    host::Image& handleOn =
        LayoutWidgets::AddSliced(handle, "On", ArtNames::kButtonGold, {kHandleSize, kHandleSize});
    handleOn.GetNode().Layout().FillParent();
    handleOn.SetAlpha(0.0f);

    // The whole control takes the tap, not its pictures.
    return node.AddComponent<Switch>();
}

// What a switch row hands back to Build: the control, and the two state icons with off at index 0
// and on at index 1.
struct SwitchRow {
    Switch* control = nullptr;
    UISettingPopup::SwitchIcons icons;
};

SwitchRow AddSwitchRow(host::Node& panel, std::string name, float top, std::string_view titleKey,
                       std::string_view offSprite, std::string_view onSprite,
                       std::string_view glyph) {
    host::Node& row = AddRow(panel, std::move(name), top, kSwitchRowHeight);
    host::Node& icon = AddAtLeft(row, "Icon", {kIconSize, kIconSize});
    SwitchRow result;
    // Both badges fill the same icon square, one for each state. They share the glyph, while their
    // sprites may differ.
    result.icons[0] = host::Weak<host::Node>(&AddBadge(icon, "Off", false, offSprite, glyph));
    result.icons[1] = host::Weak<host::Node>(&AddBadge(icon, "On", true, onSprite, glyph));

    host::Text& label =
        AddLocalizedText(row, "Label", titleKey, kLabelFontSize, LayoutWidgets::kInkOnLight);
    // The label takes the space between icon and switch and keeps 18 clear of both, so it starts
    // at 84 + 18 = 102.
    label.GetNode().Layout().SetOffsets({kIconSize + kLabelGap, 0.0f},
                                        {-SettingPopupLayout::kSwitchSize.x - kLabelGap, 0.0f});
    label.SetAlignment(host::TextAlignment::MiddleLeft);
    label.SetBold(true);
    // Lets a long translation shrink, down to kFitFloor, to stay inside that space.
    label.SetBestFit(LayoutWidgets::kFitFloor);
    result.control = &AddSwitch(row);
    return result;
}

// A row of a picture at the left and a button filling the rest.
struct PictureSlot {
    std::string name;
    host::Vector2 size;
};

// Returns the button and passes the picture out through `image`, which is pointed at the new
// component. The picture gets no sprite here.
host::Button& AddButtonRow(host::Node& panel, std::string name, float top,
                           const PictureSlot& picture, host::Image*& image, std::string_view sprite,
                           std::string_view key) {
    host::Node& row = AddRow(panel, std::move(name), top, kButtonRowHeight);
    host::Node& holder = AddAtLeft(row, picture.name, picture.size);
    auto& shown = holder.AddComponent<host::Image>();
    shown.SetPreserveAspect(true);
    image = &shown;

    host::Button& button =
        LayoutWidgets::AddButton<host::Text>(row, "Button", sprite, {0.0f, kRowButtonHeight}, "");
    host::RectLayout& layout = button.GetNode().Layout();
    layout.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // These offsets replace the zero width given above: the button runs from 102, in line with the
    // switch rows' labels, to the row's right end, and its height of 84 is centred in the row.
    layout.SetOffsets({kIconSize + kLabelGap, -kRowButtonHeight / 2.0f},
                      {0.0f, kRowButtonHeight / 2.0f});
    button.GetNode().Child(0).AddComponent<LocalizationComponent>(std::string(key));
    return button;
}

std::unique_ptr<host::Node> Build(const UISettingPopup::EventLog& logCustom) {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UISettingPopup));
    host::Node& panel = LayoutWidgets::AddDialogPanel(*root, SettingPopupLayout::kPanelSize);
    auto& effect = panel.AddComponent<ScaleShowEffect>();

    const float titleSide = LayoutWidgets::kCloseClearance;
    host::Text& title =
        AddLocalizedText(panel, "Title", LocalizationConstanceId::setting_popup_title,
                         LayoutWidgets::kTitleFontSize, LayoutWidgets::kInkOnLight);
    // Offsets from the lower left and upper right corners. The lower one is worked out from the
    // panel's height, so the title stays 90 high and 30 below the top if the panel's size changes.
    title.GetNode().Layout().SetOffsets(
        {titleSide, SettingPopupLayout::kPanelSize.y - kTitleTop - kTitleHeight},
        {-titleSide, -kTitleTop});
    title.SetBold(true);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    UISettingPopup::Widgets widgets;
    float top = kRowsTop;
    // Returns the current top and then moves it on by the row's height, so rows stack in the order
    // of the calls. The switch rows start at 136, 230, 324, 418 and 512.
    const auto next = [&top](float height) {
        const float at = top;
        top += height;
        return at;
    };
    // Without sprites but with a glyph, both badges show the typed sign and differ only in colour.
    const SwitchRow notification =
        AddSwitchRow(panel, "Notification", next(kSwitchRowHeight),
                     LocalizationConstanceId::notification_title, {}, {}, "\u2709");
    // With neither sprite nor glyph, AddBadge draws the phone.
    const SwitchRow vibrate = AddSwitchRow(panel, "Vibrate", next(kSwitchRowHeight),
                                           LocalizationConstanceId::vibrate_title, {}, {}, {});
    // The two states have sprites of their own here, so the empty glyph does not lead to the
    // phone.
    const SwitchRow sound =
        AddSwitchRow(panel, "Sound", next(kSwitchRowHeight), LocalizationConstanceId::sound_title,
                     ArtNames::kSoundOff, ArtNames::kSoundOn, {});
    const SwitchRow music =
        AddSwitchRow(panel, "Music", next(kSwitchRowHeight), LocalizationConstanceId::music_title,
                     ArtNames::kMusicOff, ArtNames::kMusicOn, {});
    const SwitchRow statistics =
        AddSwitchRow(panel, "Statistics", next(kSwitchRowHeight),
                     LocalizationConstanceId::usage_statistics_title, {}, {}, kBarsGlyph);
    // The switch rows end at 606; the extra 12 sets the button rows apart from them, at 618 and
    // 722.
    top += kRowsGap;
    // Sets widgets.languageImg on the way, which is why `widgets` is declared before the rows are
    // made.
    host::Button& language = AddButtonRow(
        panel, "Language", next(kButtonRowHeight), {"Flag", {kFlagWidth, kFlagHeight}},
        widgets.languageImg, ArtNames::kButtonBlue, LocalizationConstanceId::language_btn);
    host::Button& colour = AddButtonRow(
        panel, "PieceColor", next(kButtonRowHeight), {"Preview", {kPreviewSize, kPreviewSize}},
        widgets.weakChessImg, ArtNames::kButtonGold, LocalizationConstanceId::color_chess_btn);

    host::Text& version =
        LayoutWidgets::AddText<host::Text>(panel, "Version", kVersionFontSize, kVersionInk);
    // Tied to the panel's lower edge, so it covers 22 to 62 above the bottom however far down the
    // rows reach.
    version.GetNode().Layout().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    version.GetNode().Layout().SetOffsets({kMargin, kVersionBottom},
                                          {-kMargin, kVersionBottom + kVersionHeight});

    widgets.notificationSwitch = notification.control;
    widgets.notificationImgs = notification.icons;
    widgets.vibrateSwitch = vibrate.control;
    widgets.vibrateImgs = vibrate.icons;
    widgets.soundSwitch = sound.control;
    widgets.soundImgs = sound.icons;
    widgets.musicSwitch = music.control;
    widgets.musicImgs = music.icons;
    widgets.statisticsSwitch = statistics.control;
    widgets.statisticsImgs = statistics.icons;
    // The version line has been given no text up to here; the popup receives it with the other
    // widgets.
    widgets.versionTxt = &version;

    auto& popup = root->AddComponent<UISettingPopup>(logCustom);
    popup.SetBaseEffect(&effect);
    popup.SetWidgets(widgets);
    // These handlers hold the popup by reference, which is sound because the buttons and the popup
    // belong to the same tree.
    close.Clicked().Add([&popup] { popup.PressClose(); });
    language.Clicked().Add([&popup] { popup.PressLanguage(); });
    colour.Clicked().Add([&popup] { popup.PressChooseChessColor(); });
    return root;
}

}  // namespace

// The callback is moved into the template's function, which keeps it and lends it to Build by
// const reference, so it is still there when the function runs again.
host::Template SettingPopupLayout::Make(UISettingPopup::EventLog logCustom) {
    return {std::string(Quorin::MiniPopup::UIPopupConstanceId::UISettingPopup),
            [logCustom = std::move(logCustom)] { return Build(logCustom); }};
}

}  // namespace screens
