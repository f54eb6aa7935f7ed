/*
 * Checks and combines surface values. The setters and the load hook share one range check, Accept:
 * a setter leaves the old value in place on refusal, while the load hook puts the default there,
 * since the bad value is already stored. Combine picks one of two modes by priority and applies it
 * to both values.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The enum's numbers do not follow the priority order (Multiply is 1 and Minimum 2, yet Multiply
// outranks Minimum), so modes must be compared through this table.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

}  // namespace

PhysicMaterial::PhysicMaterial(std::string name) : Asset(std::move(name)) {}

bool PhysicMaterial::Accept(const char* what, float value, float max) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused;
    // infinity exceeds the largest float and is refused too.
    if (!(value >= 0.0f && value <= max)) {
        Log::Error(std::string("PhysicMaterial ") + what + " must be " +
                       (max == std::numeric_limits<float>::max() ? "0 or more" : "in [0, 1]") +
                       ", not " + std::to_string(value) + "; the change was refused.",
                   this);
        return false;
    }
    return true;
}

void PhysicMaterial::SetDynamicFriction(float value) {
    if (Accept("dynamicFriction", value, std::numeric_limits<float>::max())) {
        dynamicFriction_ = value;
    }
}

void PhysicMaterial::SetStaticFriction(float value) {
    if (Accept("staticFriction", value, std::numeric_limits<float>::max())) {
        staticFriction_ = value;
    }
}

void PhysicMaterial::SetBounciness(float value) {
    if (Accept("bounciness", value, 1.0f)) {
        bounciness_ = value;
    }
}

void PhysicMaterial::OnAssetLoaded() {
    // Values from data bypass the setters: bring them back into range with a message.
    const float maxFriction = std::numeric_limits<float>::max();
    if (!Accept("dynamicFriction", dynamicFriction_, maxFriction)) {
        dynamicFriction_ = kDefaultFriction;
    }
    if (!Accept("staticFriction", staticFriction_, maxFriction)) {
        staticFriction_ = kDefaultFriction;
    }
    if (!Accept("bounciness", bounciness_, 1.0f)) {
        bounciness_ = kDefaultBounciness;
    }
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    // With 0.4 under Minimum and 0.5 under Multiply, Multiply wins and the result is 0.2, not 0.4.
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
