#pragma once

#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"

namespace host {
class Node;
}

// A row of dots that pop one after another: each pops to full size, then shrinks back while
// the next one pops. Runs whenever its node is enabled; a restart goes on with the next dot.
class LoadingAnimation : public host::Component {
  public:
    static constexpr float kRestScale = 0.2f;

    void SetDots(const std::vector<host::Node*>& dots);
    std::size_t DotCount() const { return loadingDot_.size(); }
    // The dot that pops next.
    int LoadingCount() const { return _loadingCount; }

    // Seconds a dot takes to shrink, and between two dots popping.
    float DotAnimTime() const { return dotAnimTime_; }
    void SetDotAnimTime(float seconds) { dotAnimTime_ = seconds; }
    float DotAnimDistanceTime() const { return dotAnimDistanceTime_; }
    void SetDotAnimDistanceTime(float seconds) { dotAnimDistanceTime_ = seconds; }

    // Activates the node and (re)starts the animation.
    void Show();

  protected:
    void OnEnable() override { Begin(); }
    void OnDisable() override;

  private:
    void Begin();
    // Sets the dots to a falling staircase of sizes, each shrinking to rest.
    void Stagger();
    host::Routine PopDots();

    std::vector<host::Weak<host::Node>> loadingDot_;
    int _loadingCount = 0;
    float dotAnimTime_ = 1.0f;
    float dotAnimDistanceTime_ = 0.2f;
    host::RoutineHandle popping_;
};
