#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/PidGains.h"

namespace Brenvale::Physics::PID {

// Gains of a scalar PID controller, kept as a shared asset so several controllers can be tuned
// together.
class PIDSerializedParameters : public engine::Asset, public PidGains {
public:
    using engine::Asset::Asset;

    engine::Vector2 minAndMaxOutput;

    static void Reflect(engine::TypeBuilder<PIDSerializedParameters>& type) {
        ReflectGains(type.Base<engine::Asset>())
            .Field("minAndMaxOutput", &PIDSerializedParameters::minAndMaxOutput);
    }
};

}  // namespace Brenvale::Physics::PID
