#pragma once

#include <cstdint>

namespace Helper {

// Wall-clock helpers in milliseconds, read by the engine's time control.
class CustomDateTime {
  public:
    static constexpr int ONE_SECOND_MILLITIME = 1000;
    static constexpr int ONE_MINUTE_MILLITIME = 60000;
    static constexpr int ONE_HOUR_MILLITIME = 3600000;
    static constexpr int ONE_DAY_MILLITIME = 86400000;

    // Whole milliseconds from 1970-01-01 00:00:00 to the device's local date and time.
    static int64_t CurrentMillitime();

    // The same count for a given UTC instant (milliseconds since the epoch) and a local
    // offset from UTC in seconds; CurrentMillitime() uses the device's offset.
    static int64_t LocalMillitime(int64_t utcMillis, int64_t utcOffsetSeconds);
};

}  // namespace Helper
