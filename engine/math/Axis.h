#pragma once
// Axis: a choice among the three local axes, written as flags so that data can name one axis
// (or none). Code that needs exactly one axis rejects combinations of flags.

namespace engine {

enum class Axis : int {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
};

}  // namespace engine
