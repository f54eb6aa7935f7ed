#pragma once
// The 32-bit identifier of an animator parameter or state name. Game code computes it once
// (Animator::StringToHash) and then addresses parameters without hashing a text every frame.

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a: stable across runs, builds and machines, so identifiers may be stored in data.
constexpr int32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace engine
