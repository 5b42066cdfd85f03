#pragma once

// The side a MoveShowEffect element comes in from and leaves to.
enum class DirectionMove { Left = 0, Right = 1, Up = 2, Down = 3 };
