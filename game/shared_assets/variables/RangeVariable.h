#pragma once
// RangeVariable: a FloatVariable with authoring bounds. Nothing at run time reads the bounds and
// the value is never clamped to them.

#include "game/shared_assets/variables/FloatVariable.h"

namespace Brenvale::SharedAssets::Variables {

class RangeVariable : public FloatVariable {
public:
    RangeVariable() = default;

    float min = 0.0f;
    float max = 0.0f;

    static void Reflect(engine::TypeBuilder<RangeVariable>& type) {
        type.Base<FloatVariable>()
            .Field("min", &RangeVariable::min)
            .Field("max", &RangeVariable::max);
    }
};

}  // namespace Brenvale::SharedAssets::Variables
