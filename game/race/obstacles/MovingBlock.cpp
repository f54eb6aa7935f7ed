/*
 * Pushes a body along one axis line with a PID-driven force. Each Apply puts the body back on the
 * line, maps the control value to a target coordinate and feeds target and actual coordinate to
 * the controller. OnEnable initializes that controller before the steps use it.
 */
#include "game/race/obstacles/MovingBlock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common_tools/extensions/EngineExtensions.h"

using Brenvale::CommonTools::Extensions::EngineExtensions;

void MovingBlock::OnEnable() {
    AbstractObstacle::OnEnable();
    pidController.Initialize();
}

void MovingBlock::Apply(float value) {
    const int index = DrivenAxisIndex(axis, static_cast<bool>(root),
                                      "MovingBlock has no body to move: its \"root\" is not set");
    // Leaves before `root` is touched when the axis is None; a missing body has already thrown for
    // a real axis.
    if (index < 0) {
        return;
    }
    engine::Transform& body = root->transform();

    // Back onto the axis line every step, so nothing drifts off it.
    const engine::Vector3 current = body.localPosition();
    engine::Vector3 onAxis = engine::Vector3::zero();
    onAxis[index] = current[index];
    body.SetLocalPosition(onAxis);

    // With limits (-2, 4) a control value of 0.25 asks for the coordinate -2 + 0.25 * 6 = -0.5.
    const float target = EngineExtensions::Remap(value, 0.0f, 1.0f, limits.x, limits.y);
    const float feedback = onAxis[index];
    const float output = pidController.Update(target, feedback, engine::Time::fixedDeltaTime());

    // Scaled by the mass, so the gains are accelerations and light and heavy blocks move alike.
    engine::Vector3 force = engine::Vector3::zero();
    force[index] = output * root->mass();
    root->AddRelativeForce(force, engine::ForceMode::Force);
}

void MovingBlock::Reflect(engine::TypeBuilder<MovingBlock>& type) {
    type.Base<AbstractObstacle>()
        .Field("root", &MovingBlock::root)
        .Field("limits", &MovingBlock::limits)
        .Field("axis", &MovingBlock::axis)
        .Field("pidController", &MovingBlock::pidController);
}
