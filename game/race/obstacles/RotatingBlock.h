#pragma once
// RotatingBlock: an obstacle that turns its body about one local axis. In the limited mode the
// control value 0..1 maps onto an arc between two angles; in the endless mode the block keeps
// turning with the control, `sensitivity` turns per turn of the value. A PID controller on the
// wrapped angle error pushes it there along the shorter arc every physics step.

#include <array>

#include "engine/core/Object.h"
#include "engine/math/Axis.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/PIDController.h"
#include "game/race/obstacles/AbstractObstacle.h"

class RotatingBlock : public AbstractObstacle {
    ENGINE_COMPONENT(RotatingBlock)

public:
    // The body that turns, about its own origin.
    engine::Ref<engine::Rigidbody> root;
    // True: the angle stays between `angleLimits`; false: the endless mode.
    bool limitAngles = true;
    // Degrees for control values 0 (x) and 1 (y); the endless mode sets (0, 360) when enabled.
    engine::Vector2 angleLimits = engine::Vector2(0.0f, 0.0f);
    // Endless mode: block turns per turn of the control value. The limited mode sets it to 1.
    float sensitivity = 1.0f;
    // The local axis of rotation.
    engine::Axis axis = engine::Axis::Z;
    // Angle controller; its output is scaled by the mass into a torque about the axis.
    Brenvale::Physics::PID::PIDController pidController;

    static constexpr std::array<engine::Vector3, 3> AxisList = {
        engine::Vector3::right(), engine::Vector3::up(), engine::Vector3::forward()};

    // The value last applied: the accumulated turn count (endless) or the control value.
    float internalValue = 0.0f;
    // Endless mode: the control value at the previous physics step.
    float previousValue = 0.0f;

    // The body's turn about local axis `index` (0, 1, 2 for X, Y, Z) in degrees, in [0, 360).
    static float AngleAbout(const engine::Quaternion& localRotation, int index);

    static void Reflect(engine::TypeBuilder<RotatingBlock>& type);

protected:
    void OnEnable() override;
    void Apply(float value) override;
};
