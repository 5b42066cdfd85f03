#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/game/PreviewBoard.h"
#include "host/scene/Template.h"
#include "ui/core/UIViewBase.h"

namespace game {

// Stands in for the main menu until it exists: the drawn board in the Classic start with a
// banner naming the game in the chosen language. The back key quits the program.
class MainScreenPlaceholder : public Quorin::MiniPopup::Core::UIViewBase {
  public:
    explicit MainScreenPlaceholder(std::function<void()> quit) : quit_(std::move(quit)) {}

    // Named "UIMainScreenView".
    static host::Template Make(std::function<void()> quit);

    void OnCustomForceClose() override {
        if (quit_) quit_();
    }

    void SetBoard(std::unique_ptr<PreviewBoard> board) { board_ = std::move(board); }

  private:
    std::function<void()> quit_;
    // Keeps the piece records of the pictures.
    std::unique_ptr<PreviewBoard> board_;
};

}  // namespace game
