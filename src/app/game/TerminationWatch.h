#pragma once

#include <functional>
#include <utility>

#include "host/scene/Component.h"

namespace app::game {

// Checks every frame for a termination signal received during the frame loop
// (TerminationSignals) and then, once, logs it and asks `quit` to close the window, as the
// player closing it would.
class TerminationWatch : public host::Component {
  public:
    explicit TerminationWatch(std::function<void()> quit) : quit_(std::move(quit)) {}

  protected:
    void Update() override;

  private:
    std::function<void()> quit_;
    bool quitting_ = false;
};

}  // namespace app::game
