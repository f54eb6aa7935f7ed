#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::Physics::PID {

// The gains and the output-limit switch that every PID controller and every gains asset carry,
// under the same names in code and data. What the limit is (a range, a length) is the owner's.
struct PidGains {
    float kP = 1.0f;
    float kI = 1.0f;
    float kD = 1.0f;
    bool clampOutput = false;

    // Lists the four fields for T, in the order data has always written them.
    template <typename T>
    static engine::TypeBuilder<T>& ReflectGains(engine::TypeBuilder<T>& type) {
        return type.Field("kP", &T::kP)
            .Field("kI", &T::kI)
            .Field("kD", &T::kD)
            .Field("clampOutput", &T::clampOutput);
    }
};

}  // namespace Brenvale::Physics::PID
