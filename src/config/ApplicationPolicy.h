#pragma once

// What the application should do with the display while the game runs; the bootstrap object
// sets it before its first frame and the application window applies it.
struct ApplicationPolicy {
    bool keepScreenAwake = false;
    // Frames per second; 0 leaves the application's own rate.
    int targetFrameRate = 0;
};
