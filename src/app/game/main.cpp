// Opens the game window with the drawn board in the Classic start position and a turn banner;
// Escape or closing the window quits.
#include <iostream>

#include "app/game/PreviewBoard.h"
#include "app/game/PreviewWidgets.h"
#include "app/game/QuitOnBack.h"
#include "host/sdl/SdlApp.h"
#include "host/sdl/art/ArtNames.h"

int main() {
    auto app = host::sdl::SdlApp::Create({});
    if (!app) return 1;
    app->Renderer().SetClearColor(host::Color::FromBytes(40, 26, 18));
    host::Node& root = app->GetScene().Root();
    game::PreviewBoard board(root);
    board.Board().SetLocalPosition({0.0f, -40.0f});
    host::Node& banner = game::PreviewWidgets::AddBanner(
        root, "Banner", host::art::ArtNames::kBannerRed, {640.0f, 96.0f},
        "<b>Đến lượt bạn!</b>  <color=#FFE08A>轮到你了！</color>");
    banner.SetLocalPosition({0.0f, 520.0f});
    root.AddComponent<game::QuitOnBack>([&app] { app->RequestQuit(); });
    app->Run();
    return 0;
}
