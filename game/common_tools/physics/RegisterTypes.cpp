#include "game/common_tools/physics/RegisterTypes.h"

#include "game/common_tools/physics/PIDController.h"
#include "game/common_tools/physics/PIDSerializedParameters.h"
#include "game/common_tools/physics/RotationPIDController.h"
#include "game/common_tools/physics/Spring.h"
#include "game/common_tools/physics/Vector3PIDController.h"
#include "game/common_tools/physics/Vector3PidSerializedParameters.h"

namespace Brenvale::Physics {

void RegisterCommonToolsPhysicsTypes(engine::TypeRegistry& registry) {
    registry.Register<Spring>("Brenvale::Physics::Spring");
    registry.Register<PID::PIDController>("Brenvale::Physics::PID::PIDController");
    registry.Register<PID::Vector3PIDController>("Brenvale::Physics::PID::Vector3PIDController");
    registry.Register<PID::RotationPIDController>("Brenvale::Physics::PID::RotationPIDController");
    registry.Register<PID::PIDSerializedParameters>(
        "Brenvale::Physics::PID::PIDSerializedParameters");
    registry.Register<PID::Vector3PidSerializedParameters>(
        "Brenvale::Physics::PID::Vector3PidSerializedParameters");
}

}  // namespace Brenvale::Physics
