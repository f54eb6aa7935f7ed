/*
 * Copies an object tree through a JSON document: the writer turns the original into text-like
 * data, the object reader creates the new tree, and its fields are filled in a second step. The
 * writer and the reader share a table of outside objects, which is how references leaving the tree
 * survive the trip. An error on either side throws, and the reader's objects are destroyed first.
 * The component forms then find their counterpart in the copy by type and position.
 */
#include "engine/reflect/Instantiate.h"

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "engine/reflect/ObjectReader.h"
#include "engine/reflect/ObjectWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

GameObject& InstantiateObject(const GameObject& original, const InstantiatePlacement& placement) {
    if (!original.IsAlive()) {
        throw NullReferenceError("The object to instantiate has been destroyed.");
    }
    World& world = original.world();
    AssetDatabase* database = AssetDatabase::Of(world);
    if (database == nullptr) {
        throw EngineError(
            "Instantiate needs the data layer: attach an AssetDatabase to the world.");
    }
    const TypeRegistry& registry = database->registry();

    std::vector<Ref<Object>> externals;
    WriteContext writer(registry);
    // The document holds only indexes into this vector, so it must stay unchanged and alive until
    // ApplyFields has resolved them.
    writer.externals = &externals;
    writer.source = database;
    const Json document = WriteObjectTree(original, writer);
    if (!writer.errors.empty()) {
        std::string message = "Cannot instantiate \"" + original.name() + "\":";
        for (const std::string& error : writer.errors) {
            message += ' ';
            message += error;
            message += ';';
        }
        throw EngineError(message);
    }

    // A top-level copy has no parent to add to its local pose. An original at local x = 1 under an
    // unrotated, unscaled parent at x = 10 would land at 1 instead of 11 without these values.
    const Vector3 worldPosition = original.transform().position();
    const Quaternion worldRotation = original.transform().rotation();

    // Opened before anything is created, so Awake and OnEnable wait until fields, pose and layout
    // are in place.
    ActivationBatch batch(world);
    DataErrors errors;
    ReadContext reader(registry, "copy of \"" + original.name() + "\"", errors);
    reader.source = database;
    reader.externals = &externals;
    ObjectReader objects(reader);
    Scene scene =
        placement.parent != nullptr ? Scene() : world.scenes().DefaultSceneForNewObjects();
    GameObject* copy = objects.CreateTree(document, placement.parent, scene);
    objects.ApplyFields();
    if (copy == nullptr || !errors.empty()) {
        objects.DestroyCreated();
        std::string message = "Cannot instantiate \"" + original.name() + "\":";
        for (const DataError& error : errors) {
            message += ' ';
            message += error.Format();
            message += ';';
        }
        throw EngineError(message);
    }
    Transform& t = copy->transform();
    if (placement.atWorldPose) {
        t.SetPositionAndRotation(placement.position, placement.rotation);
    } else if (placement.parent == nullptr) {
        t.SetPositionAndRotation(worldPosition, worldRotation);
    }
    // Comes after the pose so the hook has the last word; with no hook set, the pose reached so
    // far stays.
    if (placement.inLayout && placement.parent != nullptr && database->layoutPlacement()) {
        database->layoutPlacement()(*copy, *placement.parent);
    }
    // Closing the batch runs Awake and OnEnable of the copy before the call returns.
    return *copy;
}

Component& MatchingComponent(const Component& original, GameObject& copy) {
    const GameObject& source = original.gameObject();
    const std::type_info& type = typeid(original);
    int rank = 0;
    for (const auto& component : source.components()) {
        if (component.get() == &original) {
            break;
        }
        if (typeid(*component) == type) {
            ++rank;
        }
    }
    for (const auto& component : copy.components()) {
        // The rank drops only on a type match, as the left test guards the decrement. For the
        // second of three components of one type the rank is 1: the first match lowers it to 0 and
        // the second is returned.
        if (typeid(*component) == type && rank-- == 0) {
            return *component;
        }
    }
    throw EngineError("The copy of \"" + source.name() + "\" has no matching " +
                      DemangledTypeName(type) + ".");
}

}  // namespace engine
