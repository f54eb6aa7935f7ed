#include "game/race/obstacles/RotatingBlock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/common_tools/extensions/EngineExtensions.h"

using Brenvale::CommonTools::Extensions::EngineExtensions;
using engine::Mathf;

void RotatingBlock::OnEnable() {
    AbstractObstacle::OnEnable();
    if (root) {
        root->SetCenterOfMass(engine::Vector3::zero());
    }
    pidController.Initialize();
    if (limitAngles) {
        sensitivity = 1.0f;
    } else {
        internalValue = 0.0f;
        previousValue = 0.0f;
        angleLimits = engine::Vector2(0.0f, 360.0f);
    }
}

void RotatingBlock::Apply(float value) {
    const int index = DrivenAxisIndex(axis, static_cast<bool>(root),
                                      "RotatingBlock has no body to turn: its \"root\" is not set");
    if (index < 0) {
        return;
    }

    if (!limitAngles) {
        // The shortest way from the previous control value to this one, sign reversed, so a
        // wrap from 0.95 to 0.05 counts as a step of 0.1.
        const float delta = Mathf::DeltaAngle(value * 360.0f, previousValue * 360.0f) / 360.0f;
        previousValue = value;
        value = internalValue + delta;
    }
    internalValue = value;

    const float target =
        EngineExtensions::Remap(value, 0.0f, 1.0f / sensitivity, angleLimits.x, angleLimits.y);
    const float current = AngleAbout(root->transform().localRotation(), index);
    // Wrapped, so the controller always drives along the shorter arc.
    const float error = Mathf::DeltaAngle(target, current);
    const float output = pidController.Update(0.0f, error, engine::Time::fixedDeltaTime());

    engine::Vector3 torque = engine::Vector3::zero();
    torque[index] = output * root->mass();
    root->AddRelativeTorque(torque, engine::ForceMode::Force);
}

float RotatingBlock::AngleAbout(const engine::Quaternion& localRotation, int index) {
    // The twist of the rotation about the axis. Unlike one Euler angle it covers the whole turn
    // about every axis: the Euler angle about X never leaves -90..90.
    const float along = index == 0   ? localRotation.x
                        : index == 1 ? localRotation.y
                                     : localRotation.z;
    const float degrees = 2.0f * std::atan2(along, localRotation.w) * Mathf::Rad2Deg;
    return Mathf::Repeat(degrees, 360.0f);
}

void RotatingBlock::Reflect(engine::TypeBuilder<RotatingBlock>& type) {
    type.Base<AbstractObstacle>()
        .Field("root", &RotatingBlock::root)
        .Field("limitAngles", &RotatingBlock::limitAngles)
        .Field("angleLimits", &RotatingBlock::angleLimits)
        .Field("sensitivity", &RotatingBlock::sensitivity)
        .Field("axis", &RotatingBlock::axis)
        .Field("pidController", &RotatingBlock::pidController);
}
