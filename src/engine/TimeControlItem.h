#pragma once

#include <cstdint>

// The time control of one search.
struct TimeControlItem {
    int timeSet = 0;       // 1 when a time limit is in force
    int64_t stopTime = 0;  // deadline, in CustomDateTime::CurrentMillitime() milliseconds
    int stopped = 0;       // 1 once the search must stop
    int time = -1;         // the limit in milliseconds, -1 for none
};
