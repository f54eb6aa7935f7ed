#pragma once
// PhysicsWorld: the Bullet world of one engine World, a WorldSystem made on demand by the first
// collider or body that wakes up (PhysicsWorld::Get). Each fixed step it pulls transform and
// component changes in, runs exactly one Bullet step of fixedDeltaTime (no internal substeps, so
// runs repeat exactly), writes the moved bodies back to their transforms and sends the contact
// and trigger messages.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btVector3;

namespace engine {

class Collider;
class ContactDispatcher;
class Rigidbody;

namespace detail {
struct BodyState;
struct ColliderState;
struct PairFilter;
}  // namespace detail

class PhysicsWorld final : public WorldSystem {
public:
    // The world's physics, made on first use.
    static PhysicsWorld& Get(World& world);
    // The world's physics, or nullptr when nothing has used physics yet.
    static PhysicsWorld* Find(const World& world);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    World& world() const { return world_; }
    PhysicsSettings& settings() { return settings_; }
    const PhysicsSettings& settings() const { return settings_; }

    void FixedStep(World& world) override;
    // One step of `deltaTime` seconds: sync in, simulate, write transforms, send messages.
    void Simulate(float deltaTime);
    // Brings transform and component changes into the physics world now. Queries do this
    // themselves, so they always see the scene as it stands.
    void SyncTransforms();

    // Ray and sphere casts (see Physics for the rules).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, int layerMask);

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int64_t stepCount() const { return stepCount_; }

    // --- Engine internals: the physics components call these. ---
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // The collider's geometry or trigger flag changed: rebuild its part of the world.
    void RebuildCollider(Collider& collider, bool renewIdentity);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyDestroyed(Rigidbody& body);
    // Mass, centre of mass or kinematic flag changed.
    void RebuildMass(Rigidbody& body);
    // Gravity, damping, constraints or the kinematic flag changed.
    void ApplyBodySettings(Rigidbody& body);
    // Teleports the body when its transform changed since the physics world last saw it.
    void PullTransform(Rigidbody& body);
    Vector3 PivotPosition(const detail::BodyState& body) const;
    Quaternion PivotRotation(const detail::BodyState& body) const;
    void SetPivot(detail::BodyState& body, const Vector3& position, const Quaternion& rotation);
    Collider* ColliderAtSlot(int slot) const;
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

private:
    struct Slot {
        Collider* collider = nullptr;
        uint32_t serial = 0;
    };

    Rigidbody* FindOwner(const Collider& collider, const Rigidbody* excluded) const;
    void BuildShape(Collider& collider);
    bool CheckColliderScale(Collider& collider);
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void CreateOwnObject(detail::ColliderState& state, bool trigger);
    // False (with an error) when the collider's pose is not finite.
    bool PlaceOwnObject(detail::ColliderState& state);
    void AddOwnObject(detail::ColliderState& state);
    void RemoveOwnObject(detail::ColliderState& state);
    void ComputeLocalPose(detail::ColliderState& state, const Rigidbody& body) const;
    void RefreshLayers(Collider& collider);
    void RenewPairs(btCollisionObject* object);
    void WakeBodiesIn(const btVector3& min, const btVector3& max);
    void CreateBodyState(Rigidbody& body);
    void RefreshMeshHulls(Rigidbody& body);
    void RebuildBody(Rigidbody& body, bool renewPairs);
    void ApplyMotionFlags(Rigidbody& body);
    void TeleportFromTransform(Rigidbody& body);
    void PlaceTriggers(detail::BodyState& body);
    void ApplySettingsChanges();
    void PrepareBodies(float deltaTime);
    void WriteBackBodies();

    World& world_;
    PhysicsSettings settings_;
    uint64_t settingsRevision_ = 0;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<detail::PairFilter> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<ContactDispatcher> contacts_;

    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    uint32_t nextSerial_ = 1;
    std::vector<Collider*> colliders_;  // registered, in registration order
    std::vector<Rigidbody*> bodies_;    // in the world, in the order they entered
    std::vector<detail::BodyState*> writeOrder_;
    std::vector<Collider*> pendingRebuilds_;
    float dampingStep_ = 0.0f;
    int64_t stepCount_ = 0;
};

}  // namespace engine
