#pragma once
// CurveAsset: one float-to-float curve kept as a shared asset, so that several templates (every
// runner of a field, say) tune against the same authored curve. Shared by identity like every
// asset: a key changed at run time is seen by all its users.

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class CurveAsset : public Asset {
public:
    using Asset::Asset;

    AnimationCurve curve;

    // Allocates nothing; an empty curve is 0 everywhere.
    float Evaluate(float time) const { return curve.Evaluate(time); }

    static void Reflect(TypeBuilder<CurveAsset>& type) { type.Field("curve", &CurveAsset::curve); }
};

}  // namespace engine
