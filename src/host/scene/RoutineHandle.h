#pragma once

#include <cstdint>

namespace host {

// Names one started routine or delayed call; a default handle names none.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsValid() const { return id_ != 0; }
    uint64_t Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    friend class RoutineRunner;
    explicit RoutineHandle(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

// Which time a delay counts: scaled (follows the time scale) or real.
enum class TimeMode { Scaled, Unscaled };

}  // namespace host
