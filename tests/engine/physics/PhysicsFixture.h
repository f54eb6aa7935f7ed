/*
 * Provides the shared scene helpers and a component that records physics messages. A test creates
 * grounds, boxes and balls through the fixture, adds recorders where it wants to listen, advances
 * time with the step helper and then reads poses or recorded entries. The helpers return
 * references to objects that live in the fixture's world, so a reference is no longer valid once
 * its object is destroyed.
 */
#pragma once
// Scenes for the physics tests, built in code: a fresh world stepped one fixed step per frame.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

// Writes down every contact and trigger message its object hears.
class ContactRecorder : public Component {
    ENGINE_COMPONENT(ContactRecorder)
public:
    // A trigger message carries no contact data, so its velocity, count and normal keep their
    // defaults. The name is a copy and outlives the other object. The two pointers own nothing and
    // dangle once that object is destroyed.
    struct Entry {
        bool trigger = false;
        std::string other;  // name of the other collider's object
        Vector3 relativeVelocity;
        int contactCount = 0;
        Vector3 normal;  // of the first contact
        Collider* otherCollider = nullptr;
        Rigidbody* otherBody = nullptr;
    };
    std::vector<Entry> entries;

    // Pass true for trigger entries and false for collisions, since both kinds share one list.
    int Count(bool trigger) const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.trigger == trigger ? 1 : 0;
        }
        return n;
    }

protected:
    void OnCollisionEnter(const Collision& collision) override {
        Entry e;
        e.other = collision.collider().gameObject().name();
        e.relativeVelocity = collision.relativeVelocity();
        e.contactCount = collision.contactCount();
        // The first contact is read only if there is one, and otherwise the normal is zero.
        e.normal = collision.contactCount() > 0 ? collision.GetContact(0).normal : Vector3::zero();
        e.otherCollider = &collision.collider();
        e.otherBody = collision.rigidbody();
        entries.push_back(e);
    }
    void OnTriggerEnter(Collider& other) override {
        Entry e;
        e.trigger = true;
        e.other = other.gameObject().name();
        e.otherCollider = &other;
        // Null when the other collider belongs to no body.
        e.otherBody = other.attachedRigidbody();
        entries.push_back(e);
    }
};

class PhysicsTest : public WorldTest {
protected:
    // Tests rely on this length for their timing: 50 steps are one second.
    static constexpr float kStep = 0.02f;

    // One fixed step per frame.
    void Steps(int count) { StepFrames(count, kStep); }

    PhysicsWorld& physics() { return PhysicsWorld::Get(world()); }

    // A static box whose top face is at `top`.
    GameObject& Ground(const std::string& name = "Ground", float top = 0.0f, int layer = 0,
                       const Vector3& size = Vector3(40.0f, 1.0f, 40.0f)) {
        GameObject& ground = Make(name);
        ground.SetLayer(layer);
        // The position is the box's centre, so it goes half the height below the top: for top 0
        // and height 1 that is y = -0.5.
        ground.transform().SetPosition(Vector3(0.0f, top - size.y * 0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(size);
        return ground;
    }

    // The position is the centre, so a unit box placed at y = 0.5 just touches ground whose top is
    // at 0.
    GameObject& BoxBody(const std::string& name, const Vector3& position,
                        const Vector3& size = Vector3::one(), float mass = 1.0f) {
        GameObject& object = Make(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        object.AddComponent<Rigidbody>().SetMass(mass);
        return object;
    }

    // Like the box helper but with a sphere, and the mass stays at the Rigidbody's default.
    GameObject& Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject& object = Make(name);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        object.AddComponent<Rigidbody>();
        return object;
    }

    // Only for objects that have a Rigidbody, because the pointer is dereferenced without a check.
    static Rigidbody& BodyOf(GameObject& object) { return *object.GetComponent<Rigidbody>(); }
};

}  // namespace engine::testing
