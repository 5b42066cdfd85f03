#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/AnalyticsEvent.h"

// One analytics event as the upload sends it: a single line of JSON,
//   {"eventId":"...","name":"UIMainScreenView","timeMs":1766000000000,"userId":"<device id>",
//    "parameters":[["Content","PressShare"],["Error",""]]}
// The event id is unique per event, so a server can drop an event it received twice; the
// parameters keep their order. The device id is the only personal value it carries.
class AnalyticsEventLine {
  public:
    static std::string Encode(const AnalyticsEvent& event, std::string_view eventId,
                              std::string_view userId, int64_t timeMs);
};
