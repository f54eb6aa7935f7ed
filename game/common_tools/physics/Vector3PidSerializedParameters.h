#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/Vector3PidSettings.h"

namespace Brenvale::Physics::PID {

// Gains of a vector (or rotation) PID controller, kept as a shared asset.
class Vector3PidSerializedParameters : public engine::Asset, public Vector3PidSettings {
public:
    using engine::Asset::Asset;

    static void Reflect(engine::TypeBuilder<Vector3PidSerializedParameters>& type) {
        ReflectSettings(type.Base<engine::Asset>());
    }
};

}  // namespace Brenvale::Physics::PID
