#pragma once
// Collider: the base of every collision shape component. A collider belongs to the nearest
// Rigidbody on its own object or above it, whose compound shape it joins; without one it is
// static. A trigger collider never blocks anything: it reports entries instead. Disabling the
// component or deactivating its object takes it out of the physics world.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class ContactDispatcher;
class PhysicsQueries;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct BuiltShape;
struct ColliderState;
}  // namespace detail

class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The surface material; none means the default surface (friction 0.6, no bounce).
    Ref<PhysicMaterial> sharedMaterial() const { return material_; }
    void SetSharedMaterial(Ref<PhysicMaterial> material);

    // The body this collider belongs to, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;
    // Whether the collider takes part in the physics world right now.
    bool inPhysicsWorld() const;

    static void Reflect(TypeBuilder<Collider>& type) {
        type.Field("isTrigger", &Collider::isTrigger_).Field("material", &Collider::material_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in the collider's own frame, its size multiplied by `scale` (the object's scale
    // in the world). A shape that cannot be built (non-finite sizes) logs an error and comes
    // back empty, so the collider touches nothing.
    virtual detail::BuiltShape BuildShape(const Vector3& scale) const = 0;
    // Subclasses call this after a change of their geometry.
    void ShapeChanged();

    // Values checked before they reach the physics world; false (with an error naming the
    // object) for a non-finite one.
    bool CheckFinite(const char* what, const Vector3& value) const;
    bool CheckFinite(const char* what, float value) const;

private:
    friend class ContactDispatcher;
    friend class PhysicsQueries;
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    Ref<PhysicMaterial> material_;
    std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
