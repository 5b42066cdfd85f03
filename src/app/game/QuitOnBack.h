#pragma once

#include <functional>
#include <utility>

#include "host/Component.h"

namespace game {

// Calls `quit` in the frame the back key (Escape) goes down.
class QuitOnBack : public host::Component {
  public:
    explicit QuitOnBack(std::function<void()> quit) : quit_(std::move(quit)) {}

  protected:
    void Update() override;

  private:
    std::function<void()> quit_;
};

}  // namespace game
