/*
 * Assembles the node tree of a chess room in one call and gathers references to the parts the room
 * works with later. Small helpers make pictures, layers, anchors, banners and rows, while the
 * builders of piece views and markers are wrapped in templates so that the room can make them as
 * needed. Build fills a local RoomScene as it creates nodes and moves it into the room's component
 * at the very end. Creation order matters within a parent, since a later sibling lies over an
 * earlier one and gets the tap first. Nodes under the board are placed in the board's space, the
 * others in the root's.
 */
#include "room/RoomLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
#include "ui/LoadingAnimation.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UILoadingController.h"

namespace room {

namespace {

using art::ArtNames;
using art::BoardGeometry;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kCell = BoardGeometry::kCell;
constexpr float kSelectionSize = 96.0f;
// Six units more than the 44-unit icon on each side, so the filling ring shows around the piece.
constexpr float kClockSize = 56.0f;
constexpr float kBannerFontSize = 48.0f;

// The sprite keeps its proportions inside `size` instead of stretching to it. The raycast setting
// is left alone, so a purely decorative picture has to switch it off at the call site.
host::Image& AddPicture(host::Node& parent, std::string name, std::string_view sprite,
                        host::Vector2 size) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.SetSize(size);
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    image.SetPreserveAspect(true);
    return image;
}

// A layer fills its parent and so shares its centre: a position worked out for the board holds
// unchanged in each of the board's layers. Layers also fix the stacking, because what is added to
// one later still lies below the next layer's children.
host::Node& AddLayer(host::Node& parent, std::string name) {
    host::Node& layer = parent.CreateChild(std::move(name));
    layer.Layout().FillParent();
    return layer;
}

// The intersection of a square in the board's space (its pivot is the centre).
host::Vector2 SquarePosition(int x, int y) {
    // The row is flipped before the lookup: with ten ranks, y = 0 goes in as 9 and y = 9 as 0.
    // Taking off half the width and height then moves the origin from a corner of the board to its
    // centre.
    const auto point = BoardGeometry::FromBottomLeft(x, BoardGeometry::kRanks - 1 - y);
    return {point.x - BoardGeometry::kWidth * 0.5f, point.y - BoardGeometry::kHeight * 0.5f};
}

// An anchor has neither size nor picture; its position is all it carries.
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
    // Captured pieces are made with `tappable` false and get no button. The handler keeps `view`
    // by reference, which holds because the button and the view sit on the same node.
    if (tappable) {
        auto& button = node->AddComponent<host::Button>();
        button.SetTargetGraphic(nullptr);
        button.Clicked().Add([&view] { view.PressMain(); });
    }
    // Starts hidden, so whoever takes a view from the template has to activate it once it is set
    // up.
    node->SetActive(false);
    return node;
}

// A destination marker: a dot in the middle of a cell-sized tap target.
std::unique_ptr<host::Node> MakeMarker() {
    auto node = std::make_unique<host::Node>("Marker");
    // The marker's node has no image of its own. The dot's picture covers the same cell, and its
    // raycast target is not switched off here as it is for the decorative pictures.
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
                      std::string_view textKey, host::Vector2 size) {
    host::Image& banner = LayoutWidgets::AddSliced(parent, std::move(name), sprite, size);
    // Neither the plate nor its text takes taps, so a banner does not block what lies under it.
    banner.SetRaycastTarget(false);
    auto& text = LayoutWidgets::AddText<host::Text>(banner.GetNode(), "Text", kBannerFontSize,
                                                    LayoutWidgets::kInkOnDark, {60.0f, 24.0f},
                                                    {60.0f, 8.0f});
    text.SetBold(true);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    text.SetRaycastTarget(false);
    // The banner stores a localization key, not fixed wording.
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

// The bot's turn over the board: a clear guard that takes the board's taps and, beside the
// bot's side, a small plate with a turning piece in a filling clock ring and popping dots. The
// board stays in full view.
std::unique_ptr<host::Node> MakeThinkingOverlay() {
    auto root = std::make_unique<host::Node>("UILoading");
    root->Layout().FillParent();
    auto& guard = root->AddComponent<host::Image>();
    guard.SetColor(host::Color::Clear());
    guard.SetRaycastTarget(true);

    host::Image& plate =
        LayoutWidgets::AddSliced(*root, "Board", ArtNames::kPanelDark, RoomLayout::kThinkingSize);
    plate.SetRaycastTarget(false);
    // The overlay fills the board, so positions count from the board's centre: the upper band, at
    // 470 in the room, becomes 470 - 20 = 450 here. With its middle at 255 and a width of 170 the
    // plate ends at 340, inside the screen's half width of 360.
    host::Node& panel = plate.GetNode();
    // The room moves it to the bot's band when a turn starts.
    panel.SetLocalPosition(
        {RoomLayout::kThinkingX, RoomLayout::kUpperBandY - RoomLayout::kBoardCentreY});
    constexpr float kIconSize = 44.0f;
    constexpr float kIconX = -48.0f;
    // Created before the icon, and at the same x, so that the piece lies on top of the ring.
    host::Image& clock = AddPicture(panel, "Clock", ArtNames::kSelection, {kClockSize, kClockSize});
    clock.SetRaycastTarget(false);
    clock.SetFillMethod(host::ImageFillMethod::Radial360);
    clock.GetNode().SetLocalPosition({kIconX, 0.0f});
    clock.GetNode().AddComponent<ClockEffect>().SetImage(&clock);
    host::Image& icon = AddPicture(panel, "Icon", ArtNames::kPieceHidden, {kIconSize, kIconSize});
    icon.SetRaycastTarget(false);
    icon.GetNode().SetLocalPosition({kIconX, 0.0f});

    constexpr float kDotSize = 26.0f;
    constexpr float kDotSpacing = 24.0f;
    host::Node& row = panel.CreateChild("Dots");
    row.Layout().sizeDelta = {kDotSpacing * 3.0f, kDotSize};
    row.SetLocalPosition({22.0f, 0.0f});
    std::vector<host::Node*> dots;
    for (int i = 0; i < 3; ++i) {
        host::Image& dot = AddPicture(row, "Dot" + std::to_string(i), ArtNames::kDestination,
                                      {kDotSize, kDotSize});
        dot.SetRaycastTarget(false);
        // Centres the three dots on the row: i = 0, 1, 2 gives x = -24, 0, 24.
        dot.GetNode().SetLocalPosition({(static_cast<float>(i) - 1.0f) * kDotSpacing, 0.0f});
        dots.push_back(&dot.GetNode());
    }
    row.AddComponent<LoadingAnimation>().SetDots(dots);

    auto& controller = root->AddComponent<Quorin::MiniPopup::UILoadingController>();
    controller.SetBoard(&panel);
    controller.SetLoadingIcon(&icon.GetNode());
    root->SetActive(false);
    return root;
}

}  // namespace

ChineseChessRoomPopup& RoomLayout::Build(host::Node& parent, bool playButton) {
    host::Node& root = parent.CreateChild("ChessRoom");
    root.Layout().FillParent();
    // Holds weak references to nodes that the tree owns, so moving it later does not affect the
    // nodes themselves.
    RoomScene scene;

    host::Image& boardImage = AddPicture(root, "Board", ArtNames::kBoard,
                                         {BoardGeometry::kWidth, BoardGeometry::kHeight});
    host::Node& board = boardImage.GetNode();
    board.SetLocalPosition({0.0f, kBoardCentreY});

    host::Node& anchors = AddLayer(board, "Anchors");
    // Base to X8 spans eight columns and Base to Y9 nine rows, which fixes the grid's origin and
    // both of its steps.
    scene.baseTransf = &AddAnchor(anchors, "Base", 0, 0);
    scene.xTransf = &AddAnchor(anchors, "X8", 8, 0);
    scene.yTransf = &AddAnchor(anchors, "Y9", 0, 9);

    host::Node& lastMoves = AddLayer(board, "LastMoves");
    // The first pass finds firstLastPosTransf empty and fills it; the second finds it set and
    // fills the other. The result depends on the scene starting out empty.
    for (const char* name : {"First", "Second"}) {
        host::Image& marker = AddPicture(lastMoves, name, ArtNames::kLastMove, {kCell, kCell});
        marker.SetRaycastTarget(false);
        marker.GetNode().SetActive(false);
        (scene.firstLastPosTransf.Get() == nullptr ? scene.firstLastPosTransf
                                                   : scene.secondLastPosTransf) = &marker.GetNode();
    }

    host::Node& pieces = AddLayer(board, "Pieces");
    // The factory captures nothing, so it stays usable after Build has returned.
    scene.chessControllerObj =
        host::Template("Piece", [] { return MakePieceView(BoardGeometry::kPieceSize, true); });
    scene.chessControllerParent = &pieces;

    // Over the pieces, so a tap on a capture reaches the marker, not the piece taken.
    host::Node& markers = AddLayer(board, "Markers");
    host::Image& selection =
        AddPicture(markers, "Selection", ArtNames::kSelection, {kSelectionSize, kSelectionSize});
    // The highlight lies above the pieces; as a raycast target it would take the taps meant for
    // the piece under it.
    selection.SetRaycastTarget(false);
    auto& highlight = selection.GetNode().AddComponent<UIChooseChessController>();
    highlight.SetImg(&selection.GetNode());
    selection.GetNode().SetActive(false);
    scene.uiChooseChessController = &highlight;
    host::Image& checkMark = AddPicture(markers, "CheckMark", ArtNames::kCheck,
                                        {RoomLayout::kCheckMarkSize, RoomLayout::kCheckMarkSize});
    checkMark.SetRaycastTarget(false);
    checkMark.GetNode().SetActive(false);
    scene.checkMarkTransf = &checkMark.GetNode();
    scene.debugControllerObj = host::Template("Marker", [] { return MakeMarker(); });
    scene.debugControllerParent = &markers;

    scene.deadChessControllerObj =
        host::Template("DeadPiece", [] { return MakePieceView(kDeadPieceSize, false); });
    // Rows hang from the root, not the board, so their heights are in the room's space. A 42-unit
    // captured piece fits the 52-unit row with 5 to spare above and below.
    scene.blackDeadParent = &AddRow(root, "BlackDead", kBlackRowY);
    scene.redDeadParent = &AddRow(root, "RedDead", kRedRowY);

    for (const bool upper : {true, false}) {
        host::Node& band = root.CreateChild(upper ? "UpperBand" : "LowerBand");
        band.SetLocalPosition({0.0f, upper ? kUpperBandY : kLowerBandY});
        (upper ? scene.upperBandTransf : scene.lowerBandTransf) = &band;
    }
    // The check banner goes to the band of the side in check when it shows.
    scene.chieuTuongTransf =
        &AddBanner(root, "CheckBanner", ArtNames::kBannerBlue,
                   LocalizationConstanceId::chieu_tuong_title, kCheckBannerSize);
    // At -435 and 96 high the banner covers -483 to -387, which stays between the board's lower
    // edge at -380 and the bottom bar at -490.
    scene.chieuTuongTransf->SetLocalPosition({0.0f, kLowerBandY});
    scene.chieuHetTransf = &AddBanner(root, "CheckmateBanner", ArtNames::kBannerRed,
                                      LocalizationConstanceId::chieu_het_title, kBannerSize);
    // At 120 high this banner is too tall for the bands, which take up to 96, so it rests over the
    // middle of the board.
    scene.chieuHetTransf->SetLocalPosition({0.0f, kBoardCentreY});

    // Without the button scene.playTransf stays empty, and users of the scene must allow for that.
    if (playButton) {
        host::Button& play = LayoutWidgets::AddButton<host::Text>(
            root, "PlayButton", ArtNames::kButtonGreen, kPlayButtonSize, {});
        play.GetNode().SetLocalPosition({0.0f, kPlayButtonY});
        play.GetNode().Child(0).AddComponent<LocalizationComponent>(
            std::string(LocalizationConstanceId::play_btn_title));
        scene.playTransf = &play.GetNode();
    }

    // The guard covers the board only, so the screen's own buttons stay usable.
    host::Node& overlayNode = board.AddChild(MakeThinkingOverlay());
    scene.uiLoadingController =
        overlayNode.GetComponent<Quorin::MiniPopup::UILoadingBaseController>();

    auto& room = root.AddComponent<ChineseChessRoomPopup>();
    // Comes last because the scene is moved away here: a reference set on the local afterwards
    // would not reach the room.
    room.SetScene(std::move(scene));
    return room;
}

}  // namespace room
