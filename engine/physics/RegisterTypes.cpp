// Every type of the physics folder, registered by its full name.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Ties each physics type to the name string it is registered under, so a changed string changes
// the type's registered name.
void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Register<PhysicMaterial>("engine::PhysicMaterial");
    registry.Register<Rigidbody>("engine::Rigidbody");
    // Collider goes through RegisterAbstract, ahead of the concrete shapes; SphereCollider, for
    // one, names it as its base in Reflect.
    registry.RegisterAbstract<Collider>("engine::Collider");
    registry.Register<BoxCollider>("engine::BoxCollider");
    registry.Register<SphereCollider>("engine::SphereCollider");
    registry.Register<CapsuleCollider>("engine::CapsuleCollider");
    registry.Register<MeshCollider>("engine::MeshCollider");
}

}  // namespace engine
