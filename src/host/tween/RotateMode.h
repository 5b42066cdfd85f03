#pragma once

namespace host {

// How a rotation tween reads its target angle (degrees, counter-clockwise).
enum class RotateMode {
    Shortest,   // turn the short way (at most 180 degrees) to end exactly on the target angle
    Beyond360,  // turn through every degree between the current angle and the target angle
    Relative,   // turn by the given angle from the current one
};

}  // namespace host
