#pragma once
// What a Bullet collision object stands for. Each collision object the engine adds carries one
// of these as its user pointer; the pair filter, the queries and the contact reports read it.

#include <cstdint>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

enum class LinkKind : uint8_t {
    Static,   // one static solid collider
    Trigger,  // one trigger collider, static or following a body
    Body,     // a rigid body with the compound of its solid colliders
};

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct PhysicsLink {
    LinkKind kind = LinkKind::Static;
    Motion motion = Motion::Static;
    Collider* collider = nullptr;  // Static and Trigger
    Rigidbody* body = nullptr;     // Body; for a Trigger the body it follows, if any
    uint32_t layers = 0;           // a bit for the layer of each solid collider it holds
    uint32_t collidesWith = 0;     // the layers those colliders may touch
};

}  // namespace engine::detail
