#pragma once

#include <cstdint>

namespace engine {

// The time control of one search.
struct TimeControlItem {
    bool timeSet = false;  // a time limit is in force
    int64_t stopTime = 0;  // deadline, in CustomDateTime::CurrentMillitime() milliseconds
    bool stopped = false;  // the search must stop
    int time = -1;         // the limit in milliseconds, -1 for none
};

}  // namespace engine

// The engine's published names are used unqualified by the game, as they always were.
using engine::TimeControlItem;
