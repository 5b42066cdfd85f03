#pragma once

#include <atomic>
#include <memory>

#include "host/scene/StopToken.h"

namespace host {

// Raises a stop flag that the tokens it hands out read, from any thread. Copies share the flag;
// a moved-from source has none and does nothing.
class StopSource {
  public:
    StopSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    StopToken Token() const { return StopToken(flag_); }
    void RequestStop() {
        if (flag_) flag_->store(true);
    }
    bool StopRequested() const { return flag_ && flag_->load(); }

  private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace host
