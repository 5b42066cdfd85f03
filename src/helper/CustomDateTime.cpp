/*
 * Turns the system clock's UTC time into a count of local milliseconds by adding the zone offset
 * in force at that same instant.
 */
#include "helper/CustomDateTime.h"

#include <chrono>
#include <ctime>

namespace Helper {

int64_t CustomDateTime::LocalMillitime(int64_t utcMillis, int64_t utcOffsetSeconds) {
    // An offset of 7200 s adds 7,200,000 ms; the int64_t operand makes the product 64-bit.
    return utcMillis + utcOffsetSeconds * ONE_SECOND_MILLITIME;
}

int64_t CustomDateTime::CurrentMillitime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t utcMillis = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalMillitime(utcMillis, local.tm_gmtoff);
}

}  // namespace Helper
