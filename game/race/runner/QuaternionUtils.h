#pragma once
// QuaternionUtils: smooth turning of rotations treated as plain 4-vectors, with a rate state the
// caller carries from step to step (the runner's turn toward its look direction).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class QuaternionUtils {
public:
    QuaternionUtils() = delete;

    // One critically damped step of each of the four components from `rot` toward `target`
    // (whichever of target and -target is nearer), over the current update's time step. `deriv`
    // is the rate state, kept tangent to the result. A step shorter than the smallest positive
    // float returns `rot` and leaves `deriv` alone.
    static engine::Quaternion SmoothDamp(const engine::Quaternion& rot,
                                         const engine::Quaternion& target,
                                         engine::Quaternion& deriv, float time);
    // The same over an explicit time step.
    static engine::Quaternion SmoothDamp(const engine::Quaternion& rot,
                                         const engine::Quaternion& target,
                                         engine::Quaternion& deriv, float time, float deltaTime);

    // The rate of the four components that turning `Current` at `AngVel` (radians per second,
    // world axes) gives.
    static engine::Quaternion AngVelToDeriv(const engine::Quaternion& Current,
                                            const engine::Vector3& AngVel);
    // The angular velocity that a rate `Deriv` at `Current` stands for.
    static engine::Vector3 DerivToAngVel(const engine::Quaternion& Current,
                                         const engine::Quaternion& Deriv);
    // `Rotation` turned at `AngularVelocity` for `DeltaTime`, renormalised.
    static engine::Quaternion IntegrateRotation(const engine::Quaternion& Rotation,
                                                const engine::Vector3& AngularVelocity,
                                                float DeltaTime);
};
