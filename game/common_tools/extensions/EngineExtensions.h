#pragma once
// Small exact operations on engine values that gameplay and the UI call every frame or when
// they rebuild their children.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Brenvale::CommonTools::Extensions {

class EngineExtensions {
public:
    EngineExtensions() = delete;

    // True when the mask holds the layer's bit. The layer is taken modulo 32, so layer 32 tests
    // the same bit as layer 0.
    static bool Contains(engine::LayerMask mask, int layer) {
        // Unsigned, so layer 31 (the sign bit) needs no signed shift.
        const uint32_t bits = static_cast<uint32_t>(mask.value);
        const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
        return (bits | bit) == bits;
    }

    // Carries `value` from from1..to1 onto from2..to2 without clamping. An empty source range
    // divides by zero and gives an infinity or NaN, which callers accept.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        const float t = (value - from1) / (to1 - from1);
        const float scaled = t * (to2 - from2);
        return scaled + from2;
    }

    // Destroys every child's object at once, last first, so the transform can be rebuilt in the
    // same frame.
    static void ClearChildren(engine::Transform& transform);

    // Destroys at once the children at `index` and after, last first; the earlier ones stay in
    // their order. A negative index counts as 0.
    static void ClearChildrenFrom(engine::Transform& transform, int index);

    // Adds to `destination` a component of the source's most derived type and copies the
    // source's public fields (its own and inherited ones) onto it. The copy is shallow: a field
    // that refers to an object makes the copy refer to the same object. The type must be known
    // to the current world's data layer; otherwise an error is logged and nothing is added.
    // Null when nothing was added.
    template <typename T>
    static T* AddComponentFrom(engine::GameObject& destination, const T& source) {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "AddComponentFrom copies components");
        return dynamic_cast<T*>(AddComponentCopy(destination, source));
    }

private:
    static engine::Component* AddComponentCopy(engine::GameObject& destination,
                                               const engine::Component& source);
};

}  // namespace Brenvale::CommonTools::Extensions
