#include "room/RoomLayout.h"

#include <memory>
#include <string>
#include <string_view>

#include "art/ArtNames.h"
#include "art/BoardGeometry.h"
#include "host/text/TextAlignment.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/ImageFill.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "room/ChessController.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/ClockEffect.h"
#include "room/DebugController.h"
#include "room/RoomScene.h"
#include "room/UIChooseChessController.h"
#include "ui/LayoutWidgets.h"
#include "ui/LoadingOverlayLayout.h"
#include "ui/UILoadingBaseController.h"

namespace room {

namespace {

using art::ArtNames;
using art::BoardGeometry;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kCell = BoardGeometry::kCell;
constexpr float kSelectionSize = 96.0f;
constexpr float kClockSize = 150.0f;
constexpr float kBannerFontSize = 48.0f;

host::Image& AddPicture(host::Node& parent, std::string name, std::string_view sprite,
                        host::Vector2 size) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.SetSize(size);
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    image.SetPreserveAspect(true);
    return image;
}

host::Node& AddLayer(host::Node& parent, std::string name) {
    host::Node& layer = parent.CreateChild(std::move(name));
    layer.Layout().FillParent();
    return layer;
}

// The intersection of a square in the board's space (its pivot is the centre).
host::Vector2 SquarePosition(int x, int y) {
    const auto point = BoardGeometry::FromBottomLeft(x, BoardGeometry::kRanks - 1 - y);
    return {point.x - BoardGeometry::kWidth * 0.5f, point.y - BoardGeometry::kHeight * 0.5f};
}

host::Node& AddAnchor(host::Node& anchors, std::string name, int x, int y) {
    host::Node& anchor = anchors.CreateChild(std::move(name));
    anchor.SetLocalPosition(SquarePosition(x, y));
    return anchor;
}

// A piece view whose tap target is the whole cell; the picture fills it, kept round.
std::unique_ptr<host::Node> MakePieceView(float size, bool tappable) {
    auto node = std::make_unique<host::Node>("Piece");
    node->SetSize({size, size});
    auto& image = node->AddComponent<host::Image>();
    image.SetPreserveAspect(true);
    auto& view = node->AddComponent<ChessController>();
    view.SetImg(&image);
    if (tappable) {
        auto& button = node->AddComponent<host::Button>();
        button.SetTargetGraphic(nullptr);
        button.Clicked().Add([&view] { view.PressMain(); });
    }
    node->SetActive(false);
    return node;
}

// A destination marker: a dot in the middle of a cell-sized tap target.
std::unique_ptr<host::Node> MakeMarker() {
    auto node = std::make_unique<host::Node>("Marker");
    node->SetSize({kCell, kCell});
    // The art draws its dot in the middle of a cell-sized picture.
    AddPicture(*node, "Dot", ArtNames::kDestination, {kCell, kCell});
    auto& marker = node->AddComponent<DebugController>();
    auto& button = node->AddComponent<host::Button>();
    button.SetTargetGraphic(nullptr);
    button.Clicked().Add([&marker] { marker.PressMain(); });
    node->SetActive(false);
    return node;
}

host::Node& AddBanner(host::Node& parent, std::string name, std::string_view sprite,
                      std::string_view textKey) {
    host::Image& banner =
        LayoutWidgets::AddSliced(parent, std::move(name), sprite, RoomLayout::kBannerSize);
    banner.SetRaycastTarget(false);
    auto& text = LayoutWidgets::AddText<host::Text>(banner.GetNode(), "Text", kBannerFontSize,
                                                    LayoutWidgets::kInkOnDark, {60.0f, 24.0f},
                                                    {60.0f, 8.0f});
    text.SetBold(true);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    text.SetRaycastTarget(false);
    text.GetNode().AddComponent<LocalizationComponent>(std::string(textKey));
    banner.GetNode().SetActive(false);
    return banner.GetNode();
}

host::Node& AddRow(host::Node& room, std::string name, float y) {
    host::Node& row = room.CreateChild(std::move(name));
    row.SetSize(RoomLayout::kRowSize);
    row.SetLocalPosition({0.0f, y});
    return row;
}

// The overlay's thinking clock: a ring around its turning piece that fills and empties.
void AddClock(Quorin::MiniPopup::UILoadingBaseController& overlay) {
    host::Node* icon = overlay.LoadingIcon();
    if (icon == nullptr || icon->Parent() == nullptr) return;
    host::Image& ring =
        AddPicture(*icon->Parent(), "Clock", ArtNames::kSelection, {kClockSize, kClockSize});
    ring.SetRaycastTarget(false);
    ring.SetFillMethod(host::ImageFillMethod::Radial360);
    ring.GetNode().SetLocalPosition(icon->LocalPosition());
    ring.GetNode().SetSiblingIndex(icon->SiblingIndex());
    ring.GetNode().AddComponent<ClockEffect>().SetImage(&ring);
}

}  // namespace

ChineseChessRoomPopup& RoomLayout::Build(host::Node& parent, bool playButton) {
    host::Node& root = parent.CreateChild("ChessRoom");
    root.Layout().FillParent();
    RoomScene scene;

    host::Image& boardImage = AddPicture(root, "Board", ArtNames::kBoard,
                                         {BoardGeometry::kWidth, BoardGeometry::kHeight});
    host::Node& board = boardImage.GetNode();
    board.SetLocalPosition({0.0f, kBoardCentreY});

    host::Node& anchors = AddLayer(board, "Anchors");
    scene.baseTransf = &AddAnchor(anchors, "Base", 0, 0);
    scene.xTransf = &AddAnchor(anchors, "X8", 8, 0);
    scene.yTransf = &AddAnchor(anchors, "Y9", 0, 9);

    host::Node& lastMoves = AddLayer(board, "LastMoves");
    for (const char* name : {"First", "Second"}) {
        host::Image& marker = AddPicture(lastMoves, name, ArtNames::kLastMove, {kCell, kCell});
        marker.SetRaycastTarget(false);
        marker.GetNode().SetActive(false);
        (scene.firstLastPosTransf.Get() == nullptr ? scene.firstLastPosTransf
                                                   : scene.secondLastPosTransf) = &marker.GetNode();
    }

    host::Node& pieces = AddLayer(board, "Pieces");
    scene.chessControllerObj =
        host::Template("Piece", [] { return MakePieceView(BoardGeometry::kPieceSize, true); });
    scene.chessControllerParent = &pieces;

    // Over the pieces, so a tap on a capture reaches the marker, not the piece taken.
    host::Node& markers = AddLayer(board, "Markers");
    host::Image& selection =
        AddPicture(markers, "Selection", ArtNames::kSelection, {kSelectionSize, kSelectionSize});
    selection.SetRaycastTarget(false);
    auto& highlight = selection.GetNode().AddComponent<UIChooseChessController>();
    highlight.SetImg(&selection.GetNode());
    selection.GetNode().SetActive(false);
    scene.uiChooseChessController = &highlight;
    scene.debugControllerObj = host::Template("Marker", [] { return MakeMarker(); });
    scene.debugControllerParent = &markers;

    scene.deadChessControllerObj =
        host::Template("DeadPiece", [] { return MakePieceView(kDeadPieceSize, false); });
    scene.blackDeadParent = &AddRow(root, "BlackDead", kBlackRowY);
    scene.redDeadParent = &AddRow(root, "RedDead", kRedRowY);

    scene.chieuTuongTransf = &AddBanner(root, "CheckBanner", ArtNames::kBannerBlue,
                                        LocalizationConstanceId::chieu_tuong_title);
    scene.chieuHetTransf = &AddBanner(root, "CheckmateBanner", ArtNames::kBannerRed,
                                      LocalizationConstanceId::chieu_het_title);
    for (host::Node* banner : {scene.chieuTuongTransf.Get(), scene.chieuHetTransf.Get()})
        banner->SetLocalPosition({0.0f, kBoardCentreY});

    if (playButton) {
        host::Button& play = LayoutWidgets::AddButton<host::Text>(
            root, "PlayButton", ArtNames::kButtonGreen, kPlayButtonSize, {});
        play.GetNode().SetLocalPosition({0.0f, kPlayButtonY});
        play.GetNode().Child(0).AddComponent<LocalizationComponent>(
            std::string(LocalizationConstanceId::play_btn_title));
        scene.playTransf = &play.GetNode();
    }

    // The overlay covers the board only, so the screen's own buttons stay usable.
    host::Node& overlayNode = board.AddChild(Quorin::MiniPopup::LoadingOverlayLayout::Plain());
    auto* overlay = overlayNode.GetComponent<Quorin::MiniPopup::UILoadingBaseController>();
    if (overlay != nullptr) AddClock(*overlay);
    scene.uiLoadingController = overlay;

    auto& room = root.AddComponent<ChineseChessRoomPopup>();
    room.SetScene(std::move(scene));
    return room;
}

}  // namespace room
