/*
 * Turns live GameObjects into the JSON shape ObjectReader reads. WriteSceneDocument gives ids to
 * the trees of all roots before it writes the first one, because a field may refer to an object
 * that is written later and WriteReference knows the objects of the document only by their entry
 * in context.ids. Problems are added to context.errors while writing goes on, so the caller has to
 * look there before using the result.
 */
#include "engine/reflect/ObjectWriter.h"

#include <string>

#include "engine/reflect/FieldIO.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

Json Floats(const float* values, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) {
        out.push_back(WriteNumber(values[i]));
    }
    return out;
}

}  // namespace

void AssignIds(const GameObject& root, WriteContext& context) {
    // An object that already has an id keeps it, but its children are still visited. The number is
    // the size of the table before the insert, so with two objects known the next one becomes
    // "#2"; a parent is numbered before its children.
    if (context.ids.count(&root) == 0) {
        std::string id = "#";
        id += std::to_string(context.ids.size());
        context.ids.emplace(&root, std::move(id));
    }
    const Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        AssignIds(t.GetChild(i).gameObject(), context);
    }
}

Json WriteObjectTree(const GameObject& root, WriteContext& context) {
    // Serves a tree written on its own; under WriteSceneDocument the ids exist already. Without an
    // entry the at() below would throw.
    if (context.ids.count(&root) == 0) {
        AssignIds(root, context);
    }
    Json out = Json::object();
    out["id"] = context.ids.at(&root);
    out["name"] = root.name();
    out["active"] = root.activeSelf();
    out["tag"] = root.tag();
    out["layer"] = root.layer();

    const Transform& t = root.transform();
    const Vector3 position = t.localPosition();
    const Quaternion rotation = t.localRotation();
    const Vector3 scale = t.localScale();
    const float p[3] = {position.x, position.y, position.z};
    const float r[4] = {rotation.x, rotation.y, rotation.z, rotation.w};
    const float s[3] = {scale.x, scale.y, scale.z};
    Json transform = Json::object();
    transform["position"] = Floats(p, 3);
    transform["rotation"] = Floats(r, 4);
    transform["scale"] = Floats(s, 3);
    out["transform"] = std::move(transform);

    Json components = Json::array();
    for (const auto& component : root.components()) {
        // The Transform sits in the component list too, but its values are already written under
        // "transform".
        if (component.get() == &t || !component->IsAlive()) {
            continue;
        }
        const TypeInfo* type = context.registry().InfoOf(*component);
        // Without a registered name there is nothing to put under "type", so the component is left
        // out and the rest of the object is still written.
        if (type == nullptr || !type->named()) {
            context.errors.push_back("the component " +
                                     std::string(DemangledTypeName(typeid(*component))) + " on \"" +
                                     root.name() + "\" is of an unregistered type");
            continue;
        }
        Json entry = Json::object();
        entry["type"] = type->name();
        if (!component->enabled()) {
            entry["enabled"] = false;
        }
        entry["fields"] = WriteFields(*type, type->FromObject(component.get()), context);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);

    Json children = Json::array();
    for (int i = 0; i < t.childCount(); ++i) {
        children.push_back(WriteObjectTree(t.GetChild(i).gameObject(), context));
    }
    out["children"] = std::move(children);
    return out;
}

Json WriteSceneDocument(Scene scene, WriteContext& context) {
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    for (GameObject* root : roots) {
        AssignIds(*root, context);
    }
    Json objects = Json::array();
    for (GameObject* root : roots) {
        objects.push_back(WriteObjectTree(*root, context));
    }
    Json out = Json::object();
    out["objects"] = std::move(objects);
    return out;
}

}  // namespace engine
