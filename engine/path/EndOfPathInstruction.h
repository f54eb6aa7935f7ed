#pragma once

namespace engine {

// What a time or distance beyond the ends of a vertex path means.
enum class EndOfPathInstruction {
    Loop = 0,     // wraps around: a time of 1 reads as 0, the start
    Reverse = 1,  // goes back and forth: 1.25 reads as 0.75
    Stop = 2,     // holds at the nearest end
};

}  // namespace engine
