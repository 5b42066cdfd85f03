/*
 * Builds a language card and fills it from the language item it is given. The template's build
 * function creates the nodes, hands the flag and name widgets to the controller and routes the
 * button's click to Press, which forwards it to OnPress. When the item changes, the card takes its
 * flag from the item and its name from the language catalog.
 */
#include "screens/UILanguageItemController.h"

#include <memory>
#include <utility>

#include "art/ArtNames.h"
#include "catalog/LanguageCatalog.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/LayoutWidgets.h"

namespace screens {

using Quorin::MiniPopup::LayoutWidgets;

namespace {

// Flag and name share the card's height of 200: 18 + 112 uses 130 from the top, 12 + 56 uses 68
// from the bottom, which leaves 2 between them.
constexpr host::Vector2 kFlagSize{168.0f, 112.0f};
constexpr float kFlagTop = 18.0f;
constexpr float kNameHeight = 56.0f;
constexpr float kNameBottom = 12.0f;
constexpr float kNameFontSize = 30.0f;

std::unique_ptr<host::Node> Build() {
    auto root = std::make_unique<host::Node>(std::string(UILanguageItemController::kName));
    root->Layout().sizeDelta = UILanguageItemController::kItemSize;
    auto& background = root->AddComponent<host::Image>();
    background.SetSprite(std::string(art::ArtNames::kPanelDark));
    background.SetSliced(true);
    background.SetRaycastTarget(true);

    host::Node& flagNode = root->CreateChild("Flag");
    flagNode.Layout().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    flagNode.Layout().pivot = {0.5f, 1.0f};
    flagNode.Layout().sizeDelta = kFlagSize;
    flagNode.Layout().anchoredPosition = {0.0f, -kFlagTop};
    auto& flag = flagNode.AddComponent<host::Image>();
    flag.SetPreserveAspect(true);

    auto& name =
        LayoutWidgets::AddText<host::Text>(*root, "Name", kNameFontSize, LayoutWidgets::kInkOnDark);
    name.GetNode().Layout().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // Stretched across the card with 8 free at each side, so the name gets 264 of the 280 width.
    name.GetNode().Layout().SetOffsets({8.0f, kNameBottom}, {-8.0f, kNameBottom + kNameHeight});
    name.SetWrap(false);
    name.SetBold(true);

    auto& item = root->AddComponent<UILanguageItemController>();
    item.SetWidgets(&flag, &name);
    // The captured reference is to the component on this same node, not to a local object, so it
    // outlives this function.
    root->AddComponent<host::Button>().Clicked().Add([&item] { item.Press(); });
    return root;
}

}  // namespace

host::Template UILanguageItemController::Make() {
    return {std::string(kName), Build};
}

std::string UILanguageItemController::NativeName(int systemLanguage) {
    const auto* language = catalog::LanguageCatalog::Find(systemLanguage);
    return language != nullptr ? std::string(language->nativeName) : std::string();
}

void UILanguageItemController::SetWidgets(host::Image* flag, host::Text* name) {
    flagImg_ = host::Weak<host::Image>(flag);
    nameTxt_ = host::Weak<host::Text>(name);
}

// Without a handler a press does nothing.
void UILanguageItemController::Press() {
    if (OnPress) OnPress(*this);
}

void UILanguageItemController::OnChangeValue() {
    UIItemController::OnChangeValue();
    if (item == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    // Needed because an earlier change to no language may have hidden the card.
    GetNode().SetActive(true);
    if (host::Image* flag = flagImg()) flag->SetSprite(item->FlagSpr());
    if (host::Text* name = nameTxt()) name->SetText(NativeName(item->SystemLanguage()));
}

}  // namespace screens
