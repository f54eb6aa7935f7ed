#pragma once
// ObjectReader: builds scene objects from data in two passes. CreateTree makes the objects and
// their components (with the required siblings they lack); ApplyFields then applies every
// component's fields, when every object of the document exists, so references may point
// forwards. Components wait in the caller's activation batch (or under an inactive parent), so
// nothing awakes before the whole document is read.
//
// Object shape:
//   {"id": "finish", "name": "Finish", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez] (degrees) or [x, y, z, w],
//                  "scale": [1, 1, 1]},
//    "components": [{"type": "FinishLine", "enabled": true, "fields": {...}}],
//    "children": [...]}
// Every key is optional; "id" is needed only by references.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class ObjectReader {
public:
    explicit ObjectReader(ReadContext& context);
    ~ObjectReader();
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    // Creates the tree of `object` under `parent`, or as a root of `scene` when parent is null.
    // Null when the root could not be made at all; errors go to the context either way.
    GameObject* CreateTree(const Json& object, Transform* parent, Scene scene);
    void ApplyFields();

    const ObjectTable& objects() const { return table_; }
    // Destroys every tree created (after errors: nothing of a broken file stays).
    void DestroyCreated();

private:
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
        std::string path;
    };

    GameObject* CreateObject(const Json& object, Transform* parent, Scene scene);
    void ReadTransform(const Json& transform, Transform& target);
    void CreateComponents(const Json& list, GameObject& object);

    ReadContext& context_;
    ObjectTable table_;
    std::vector<Pending> pending_;
    std::vector<Ref<GameObject>> roots_;
};

// A scene document {"objects": [...]}: builds every object into `scene`. False (with nothing
// left in the scene from this document) after errors.
bool ReadSceneDocument(const Json& document, Scene scene, ReadContext& context);

}  // namespace engine
