#pragma once
// What an animator reports of the state it is in.

#include <cstdint>
#include <string_view>

#include "engine/animation/NameHash.h"

namespace engine {

struct AnimatorStateInfo {
    // Hash of the state's name, and of the layer name, a dot and the state's name.
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;
    // Passes played: 0 at entry, 1 at the end of the first pass; it keeps growing while the
    // state lasts, looping or not.
    float normalizedTime = 0.0f;
    // Seconds of one pass.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name and for "<layer>.<name>".
    bool IsName(std::string_view name) const {
        const int32_t hash = NameHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
};

}  // namespace engine
