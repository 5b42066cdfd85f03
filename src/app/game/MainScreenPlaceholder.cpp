/*
 * Builds a template whose node tree holds a background, the preview board and a banner, with the
 * placeholder view as a component on the root. Each call of the template's builder runs Build
 * again with the stored callback, so each tree gets its own board.
 */
#include "app/game/MainScreenPlaceholder.h"

#include <string>

#include "app/game/PreviewWidgets.h"
#include "art/ArtNames.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "screens/SplashLayout.h"
#include "ui/UIViewConstanceId.h"

namespace game {
namespace {

constexpr host::Vector2 kBoardPosition{0.0f, -40.0f};
constexpr host::Vector2 kBannerSize{640.0f, 96.0f};
constexpr host::Vector2 kBannerPosition{0.0f, 520.0f};

std::unique_ptr<host::Node> Build(const std::function<void()>& quit) {
    auto root = std::make_unique<host::Node>(
        std::string(Quorin::MiniPopup::UIViewConstanceId::UIMainScreenView));
    root->Layout().FillParent();
    root->AddComponent<host::Image>().SetColor(SplashLayout::kBackground);

    auto board = std::make_unique<PreviewBoard>(*root);
    board->Board().SetLocalPosition(kBoardPosition);
    host::Node& banner =
        PreviewWidgets::AddBanner(*root, "Banner", art::ArtNames::kBannerRed, kBannerSize, "");
    banner.SetLocalPosition(kBannerPosition);
    // The text is left to this component, put on the child that PreviewWidgets names "Caption";
    // renaming it there would make this lookup miss.
    banner.Find("Caption")->AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
        std::string(localization::LocalizationConstanceId::chinese_chess_mode_classic_title));

    // The view takes over the board object, whose raw node pointers lead into this same tree.
    root->AddComponent<MainScreenPlaceholder>(quit).SetBoard(std::move(board));
    return root;
}

}  // namespace

host::Template MainScreenPlaceholder::Make(std::function<void()> quit) {
    return {std::string(Quorin::MiniPopup::UIViewConstanceId::UIMainScreenView),
            [quit = std::move(quit)] { return Build(quit); }};
}

}  // namespace game
