#pragma once
// ContactDispatcher: after each physics step, finds the collider pairs that began touching and
// sends OnCollisionEnter (solid pairs) or OnTriggerEnter (a trigger and another collider) to the
// objects on both sides. A collider's messages go to its own object and, when it belongs to a
// body on another object, to that body's object as well. Every component on an active object
// hears them, enabled or not, so a message can switch a component on. All pairs are collected
// before the first message goes out; a handler that destroys a collider cancels the messages
// still queued for it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct PhysicsLink;
}

class ContactDispatcher {
public:
    explicit ContactDispatcher(PhysicsWorld& physics);

    void Process();

    // Touching closer than this counts as contact (solid pairs also count any contact that
    // carried an impulse this step, which covers contacts caught just before they closed).
    static constexpr float kTouchDistance = 0.005f;

private:
    struct Touch {
        uint64_t key;
        int manifold;
        int point;
        bool swapped;  // the manifold's first object holds the pair's second collider
    };
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        bool trigger = false;
        Vector3 velocityA;
        Vector3 velocityB;
        int firstContact = 0;
        int contactCount = 0;
    };

    static Collider* Resolve(const PhysicsWorld& physics, const detail::PhysicsLink& link,
                             int slot);
    static uint32_t SerialOf(const Collider& collider);
    static Rigidbody* BodyOf(const Collider& collider);
    static Vector3 StepStartVelocity(const Collider& collider);

    void Collect();
    void Send();
    void SendCollision(const Event& event, bool sideA);
    // `sideA`: the message goes to the pair's first collider about the second, else the reverse.
    void SendTrigger(const Event& event, bool sideA);
    // Fills receivers_ with the components of `self`'s objects that hear `step`.
    void GatherReceivers(Collider& self, Rigidbody* selfBody, uint32_t step);
    // Hands the message to each gathered receiver, logging what a handler throws, and stops
    // once a handler destroyed either collider of `event`.
    template <typename Handler>
    void Deliver(const Event& event, const char* stepName, Handler&& handle);

    PhysicsWorld& physics_;
    std::vector<Touch> touches_;
    std::vector<uint64_t> current_;
    std::vector<uint64_t> previous_;
    std::vector<Event> events_;
    std::vector<ContactPoint> contacts_;
    std::vector<ContactPoint> flipped_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
