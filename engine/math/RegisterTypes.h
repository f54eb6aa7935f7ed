#pragma once

namespace engine {

class TypeRegistry;

// Curves and gradients as nested values of data: keys in time order after loading.
//   AnimationCurve: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}]}
//   Gradient: {"colorKeys": [{"color": [r, g, b, a], "time": 0}],
//              "alphaKeys": [{"alpha": 1, "time": 0}], "mode": "Blend"}
void RegisterMathTypes(TypeRegistry& registry);

}  // namespace engine
