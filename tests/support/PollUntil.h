#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Checks `done` every few milliseconds until it holds or the guard against a hang runs out;
// answers whether it held. The guard is far above anything a test waits for: never a measure
// of speed.
inline bool PollUntil(const std::function<bool()>& done,
                      std::chrono::seconds guard = std::chrono::seconds(120)) {
    const auto giveUp = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
