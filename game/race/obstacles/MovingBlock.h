#pragma once
// MovingBlock: an obstacle that slides its body along one local axis, from `limits.x` at
// control value 0 to `limits.y` at 1, pushed there by a PID controller every physics step.

#include "engine/core/Object.h"
#include "engine/math/Axis.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/PIDController.h"
#include "game/race/obstacles/AbstractObstacle.h"

class MovingBlock : public AbstractObstacle {
    ENGINE_COMPONENT(MovingBlock)

public:
    // The body that moves.
    engine::Ref<engine::Rigidbody> root;
    // Local positions along the axis for control values 0 (x) and 1 (y).
    engine::Vector2 limits = engine::Vector2(0.0f, 0.0f);
    // The local axis of travel.
    engine::Axis axis = engine::Axis::Z;
    // Position controller; its output is an acceleration along the axis.
    Brenvale::Physics::PID::PIDController pidController;

    static void Reflect(engine::TypeBuilder<MovingBlock>& type);

protected:
    void OnEnable() override;
    void Apply(float value) override;
};
