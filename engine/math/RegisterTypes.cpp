/*
 * Describes the curve, gradient, key and axis types to a type registry, pairing each field name
 * with a member pointer. Each Reflect function lists one type's fields, and RegisterMathTypes
 * hands these functions over together with the type names.
 */
#include "engine/math/RegisterTypes.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Axis.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

void ReflectKeyframe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void ReflectAnimationCurve(TypeBuilder<AnimationCurve>& type) {
    // Loaded keys are written straight into the vector in whatever order the data has, so they are
    // sorted afterwards; the binary search in Evaluate depends on it.
    type.Field("keys", &AnimationCurve::keys).AfterLoad(&AnimationCurve::SortKeys);
}

void ReflectColorKey(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void ReflectAlphaKey(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

// One hook after loading sorts both key lists, which Locate needs in time order.
void ReflectGradient(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::colorKeys)
        .Field("alphaKeys", &Gradient::alphaKeys)
        .Field("mode", &Gradient::mode)
        .AfterLoad(&Gradient::SortKeys);
}

}  // namespace

// Key types and the mode enum are registered ahead of the curve and gradient that hold them.
void RegisterMathTypes(TypeRegistry& registry) {
    registry.Register<Keyframe>("engine::Keyframe", &ReflectKeyframe);
    registry.Register<AnimationCurve>("engine::AnimationCurve", &ReflectAnimationCurve);
    registry.Register<GradientColorKey>("engine::GradientColorKey", &ReflectColorKey);
    registry.Register<GradientAlphaKey>("engine::GradientAlphaKey", &ReflectAlphaKey);
    registry.RegisterEnum<Gradient::GradientMode>(
        "engine::Gradient::GradientMode",
        {{"Blend", Gradient::GradientMode::Blend}, {"Fixed", Gradient::GradientMode::Fixed}});
    registry.Register<Gradient>("engine::Gradient", &ReflectGradient);
    // Just the single flags and None are given names; a combination such as X with Y has none.
    registry.RegisterEnum<Axis>(
        "engine::Axis", {{"None", Axis::None}, {"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
}

}  // namespace engine
