#pragma once

namespace engine {

// How Rigidbody::AddForce and friends read their vector.
enum class ForceMode {
    Force = 0,           // continuous force (newtons), spread over the next physics step
    Acceleration = 5,    // continuous acceleration, whatever the mass
    Impulse = 1,         // instant change of momentum
    VelocityChange = 2,  // instant change of velocity, whatever the mass
};

}  // namespace engine
