/*
 * Builds and drives one reusable row of a game list: icon or initial, name and play button. Build
 * lays out the nodes and hands the widgets to the controller through SetWidgets; after that,
 * OnChangeValue takes in each new item, subscribes to language and icon updates and redraws the
 * row. Those updates lead back to OnUpdateName and OnUpdateIcon, which read the current item
 * afresh each time. The widgets are held weakly and checked before use, and the row is inactive
 * while it has no item.
 */
#include "screens/UIOtherGameItemController.h"

#include <memory>
#include <utility>

#include "art/ArtNames.h"
#include "host/scene/Node.h"
#include "host/text/Utf8.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "services/AnalyticsManager.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kInset = 14.0f;
// The icon fills the row's height less the inset above and below: 144 - 2 * 14 = 116.
constexpr float kIconSide = UIOtherGameItemController::kCellSize.y - 2.0f * kInset;
constexpr host::Vector2 kPlaySize{150.0f, 76.0f};
constexpr float kNameFontSize = 32.0f;
constexpr float kInitialFontSize = 56.0f;

host::Image& AddIcon(host::Node& root, host::Text*& initial) {
    host::Node& node = root.CreateChild("Icon");
    node.Layout().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    node.Layout().pivot = {0.0f, 0.5f};
    node.Layout().sizeDelta = {kIconSide, kIconSide};
    node.Layout().anchoredPosition = {kInset, 0.0f};
    auto& icon = node.AddComponent<host::Image>();
    icon.SetPreserveAspect(true);
    auto& letter =
        LayoutWidgets::AddText<host::Text>(node, "Initial", kInitialFontSize, host::Color::White());
    letter.SetWrap(false);
    letter.SetBold(true);
    initial = &letter;
    return icon;
}

std::unique_ptr<host::Node> Build() {
    auto root = std::make_unique<host::Node>(std::string(UIOtherGameItemController::kName));
    root->Layout().sizeDelta = UIOtherGameItemController::kCellSize;
    auto& background = root->AddComponent<host::Image>();
    background.SetSprite(std::string(ArtNames::kPanelLight));
    background.SetSliced(true);

    host::Text* initial = nullptr;
    host::Image& icon = AddIcon(*root, initial);

    host::Button& play = LayoutWidgets::AddButton<host::Text>(
        *root, "PlayButton", ArtNames::kButtonGreen, kPlaySize, "");
    play.GetNode().Layout().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    play.GetNode().Layout().pivot = {1.0f, 0.5f};
    play.GetNode().Layout().anchoredPosition = {-kInset - 4.0f, 0.0f};

    // Both text edges are derived from the neighbours, so a new icon or button size moves them
    // along: 14 + 116 + 16 = 146 on the left, 14 + 4 + 150 + 12 = 180 on the right. A row 560 wide
    // leaves 234 for the name.
    const float nameLeft = kInset + kIconSide + 16.0f;
    const float nameRight = kInset + 4.0f + kPlaySize.x + 12.0f;
    auto& name = LayoutWidgets::AddText<host::Text>(*root, "NameTxt", kNameFontSize,
                                                    LayoutWidgets::kInkOnLight, {nameLeft, 8.0f},
                                                    {nameRight, 8.0f});
    name.SetAlignment(host::TextAlignment::MiddleLeft);
    name.SetBold(true);
    name.SetBestFit(LayoutWidgets::kFitFloor);

    auto& item = root->AddComponent<UIOtherGameItemController>();
    // Child 0 of the button is taken as its caption, so this relies on AddButton creating the
    // caption text first.
    item.SetWidgets(&name, &icon, initial, play.GetNode().Child(0).GetComponent<host::Text>());
    play.Clicked().Add([&item] { item.PressPlay(); });
    return root;
}

}  // namespace

host::Template UIOtherGameItemController::Make() {
    return {std::string(kName), Build};
}

void UIOtherGameItemController::SetWidgets(host::Text* name, host::Image* icon, host::Text* initial,
                                           host::Text* playCaption) {
    nameTxt = name;
    iconImg = icon;
    initialTxt = initial;
    playTxt = playCaption;
}

void UIOtherGameItemController::SetGame(std::shared_ptr<Quorin::MiniAds::GameItem> game) {
    game_ = std::move(game);
    SetItem(game_.get());
}

void UIOtherGameItemController::OnChangeValue() {
    UICellViewItemController::OnChangeValue();
    // An item set directly (not through SetGame) lets the held game go.
    if (game_.get() != item) game_.reset();
    if (item == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    // Removed first, so each handler is subscribed once.
    RemoveOldAction();
    // The returned ids are kept because RemoveOldAction needs them to unsubscribe; 0 stands for no
    // subscription.
    textSubscription_ = LocalizationManager::SubscribeOnUpdateText([this] { OnUpdateName(); });
    iconSubscription_ = item->OnUpdateIcon.Add([this] { OnUpdateIcon(); });
    subscribedItem_ = item;
    // The subscriptions only tell of later changes, so the present name and icon are drawn here.
    OnUpdateName();
    OnUpdateIcon();
}

void UIOtherGameItemController::RemoveOldAction() {
    UICellViewItemController::RemoveOldAction();
    // By now item may already be the new one, so the handler is removed from the item it was added
    // to.
    if (subscribedItem_ != nullptr) subscribedItem_->OnUpdateIcon.Remove(iconSubscription_);
    if (textSubscription_ != 0) LocalizationManager::UnsubscribeOnUpdateText(textSubscription_);
    // With the fields cleared, a second call skips both removals.
    subscribedItem_ = nullptr;
    iconSubscription_ = 0;
    textSubscription_ = 0;
}

void UIOtherGameItemController::OnDestroy() {
    RemoveOldAction();
}

// A name that is present but empty counts as missing. With French chosen and an empty French
// entry, the English name is tried, then the short name, which is returned even if it is empty.
std::string UIOtherGameItemController::ShownName() const {
    if (item == nullptr) return {};
    // The chosen language's name, else the English one, else the short name of the app.
    if (const auto* language = LocalizationManager::GetCurrentLanguage()) {
        const std::string languageName =
            Quorin::MiniLocalization::SystemLanguageName(language->SystemLanguage());
        if (auto name = item->GetName(languageName); name && !name->empty()) return *name;
    }
    if (auto name = item->GetName("English"); name && !name->empty()) return *name;
    return item->ShortAppNameIOS();
}

void UIOtherGameItemController::OnUpdateName() {
    if (item == nullptr) return;
    const std::string name = ShownName();
    // Names come from outside: shown as plain text, never read as markup.
    if (host::Text* text = nameTxt.Get()) text->SetText(name);
    if (host::Text* initial = initialTxt.Get()) {
        // Next moves the offset past one whole character, so a letter of several bytes is not cut:
        // for "Été" the offset becomes 2 and the initial is "É". An empty name leaves it at 0 and
        // clears the initial.
        std::size_t first = 0;
        if (!name.empty()) host::Utf8::Next(name, first);
        initial->SetText(name.substr(0, first));
    }
    // The caption is set here too, so a language change redraws it with the name.
    if (host::Text* caption = playTxt.Get())
        caption->SetText(LocalizationManager::GetText(item->IsInstall()
                                                          ? LocalizationConstanceId::play_btn_title
                                                          : LocalizationConstanceId::install_btn));
}

void UIOtherGameItemController::OnUpdateIcon() {
    if (item == nullptr) return;
    host::Image* icon = iconImg.Get();
    if (icon == nullptr) return;
    const Quorin::MiniAds::GameItem::Icon& picture = item->IconSpr();
    // The picture keeps its shape; the stand-in tile fills the icon's square.
    if (picture) {
        // Rows are reused, so both branches set sprite, slicing and aspect; otherwise those of the
        // previous game would stay.
        icon->SetSprite(picture->Name());
        icon->SetSliced(false);
        icon->SetPreserveAspect(true);
    } else {
        icon->SetSprite(std::string(ArtNames::kButtonBlue));
        icon->SetSliced(true);
        icon->SetPreserveAspect(false);
    }
    if (host::Text* initial = initialTxt.Get()) initial->GetNode().SetActive(!picture);
}

// Looks at the sprite really set: a picture that has arrived but is not yet applied by
// OnUpdateIcon gives false.
bool UIOtherGameItemController::ShowsIcon() const {
    const host::Image* icon = iconImg.Get();
    return icon != nullptr && item != nullptr && item->IconSpr() &&
           icon->Sprite() == item->IconSpr()->Name();
}

void UIOtherGameItemController::PressPlay() {
    if (item == nullptr) return;
    item->Open(openUrl);
    std::string content = "PressPlay_";
    content.append(item->BundleId());
    // A row given no logger reports through AnalyticsManager, so a press is reported by one of the
    // two.
    if (logCustom) {
        logCustom(kEventName, content, "");
    } else {
        AnalyticsManager::LogCustom(kEventName, content, "");
    }
}

}  // namespace screens
