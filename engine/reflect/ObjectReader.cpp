/*
 * Builds game objects from JSON in two phases. CreateTree makes the objects, their transforms and
 * their components, notes ids in a table and queues each component's fields; ApplyFields then
 * reads the queued fields, when references can already find objects from the whole document.
 * Errors are collected in the context while reading goes on, and the caller decides at the end
 * whether to call DestroyCreated. ReadSceneDocument runs this sequence for a list of top-level
 * objects and keeps either the whole scene or none of it.
 */
#include "engine/reflect/ObjectReader.h"

#include "engine/reflect/ComponentFactory.h"
#include "engine/reflect/FieldIO.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Returns the condition itself, so callers can validate and use a value in one test. The key is
// pushed only for the error, which then points at the value and not at its object.
bool Check(bool condition, ReadContext& context, const char* key, const std::string& expected,
           const Json& got) {
    if (!condition) {
        JsonPath::Scope scope(context.path(), key);
        context.Error("expected " + expected + ", got " + DescribeJson(got));
    }
    return condition;
}

// On failure the first entries of out may already be overwritten: [1, 2, "x"] stores 1 and 2 and
// then returns false. Callers use the numbers only after true.
bool ReadFloats(const Json& in, float* out, std::size_t count) {
    if (!in.is_array() || in.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadNumber(in[i], out[i])) {
            return false;
        }
    }
    return true;
}

bool HasComponentOf(const GameObject& object, const TypeInfo& type) {
    for (const auto& component : object.components()) {
        if (type.IsInstance(component.get())) {
            return true;
        }
    }
    return false;
}

}  // namespace

ObjectReader::ObjectReader(ReadContext& context) : context_(context) {
    // Field codecs look up ids through this pointer, so the reader must stay alive and in place
    // until ApplyFields is done.
    context_.objects = &table_;
}

ObjectReader::~ObjectReader() {
    // Clears the pointer only if it is still this reader's table, so one installed later by
    // another reader is left alone.
    if (context_.objects == &table_) {
        context_.objects = nullptr;
    }
}

GameObject* ObjectReader::CreateTree(const Json& object, Transform* parent, Scene scene) {
    GameObject* root = CreateObject(object, parent, scene);
    if (root != nullptr) {
        // Only roots are recorded, as the children made by the recursion hang below them and go
        // when the root is destroyed.
        roots_.emplace_back(root);
    }
    return root;
}

// Returns null only when nothing was created: the JSON is not an object or the nesting is too
// deep. Other problems are reported and the object is still built, so one pass can find several
// errors.
GameObject* ObjectReader::CreateObject(const Json& object, Transform* parent, Scene scene) {
    if (!object.is_object()) {
        context_.Error("expected an object {\"name\": ..., \"components\": [...]}, got " +
                       DescribeJson(object));
        return nullptr;
    }
    // The matching decrement is at the end of the method, after the children, so the counter
    // measures nesting and not the number of objects.
    if (++context_.depth > ReadContext::kMaxDepth) {
        context_.Error("objects are nested too deeply");
        --context_.depth;
        return nullptr;
    }
    for (const auto& [key, value] : object.items()) {
        (void)value;
        if (key != "id" && key != "name" && key != "active" && key != "tag" && key != "layer" &&
            key != "transform" && key != "components" && key != "children") {
            JsonPath::Scope scope(context_.path(), key);
            context_.Error("unknown key \"" + key + "\" in an object");
        }
    }
    std::string name = "GameObject";
    // The contains test must come first: reading a missing key of a const JSON object with [] is
    // undefined. The other optional keys below follow the same order.
    if (object.contains("name") &&
        Check(object["name"].is_string(), context_, "name", "a text", object["name"])) {
        name = object["name"].get<std::string>();
    }
    // With a parent the scene argument is ignored, which is why the recursion for children can
    // pass an empty Scene.
    GameObject& created = parent != nullptr ? GameObject::Create(name, parent)
                                            : GameObject::CreateInScene(name, scene);
    if (object.contains("id")) {
        const Json& id = object["id"];
        if (Check(id.is_string() && !id.get_ref<const std::string&>().empty(), context_, "id",
                  "a non-empty text", id)) {
            // The first object keeps a repeated id. The second is still created but can't be
            // reached by that id, and the error lets the caller reject the document.
            if (!table_.emplace(id.get<std::string>(), &created).second) {
                JsonPath::Scope scope(context_.path(), "id");
                context_.Error("the id \"" + id.get<std::string>() +
                               "\" is used by another object of this file");
            }
        }
    }
    if (object.contains("active") && Check(object["active"].is_boolean(), context_, "active",
                                           "true or false", object["active"])) {
        created.SetActive(object["active"].get<bool>());
    }
    if (object.contains("tag") &&
        Check(object["tag"].is_string(), context_, "tag", "a text", object["tag"])) {
        created.SetTag(object["tag"].get<std::string>());
    }
    if (object.contains("layer")) {
        // ReadWholeNumber fills this before the range tests look at it, since && goes left to
        // right. Layer 31 passes and 32 is reported, leaving the object's layer as it was.
        long long layer = -1;
        if (Check(ReadWholeNumber(object["layer"], layer) && layer >= 0 && layer <= 31, context_,
                  "layer", "a layer from 0 to 31", object["layer"])) {
            created.SetLayer(static_cast<int>(layer));
        }
    }
    if (object.contains("transform")) {
        JsonPath::Scope scope(context_.path(), "transform");
        ReadTransform(object["transform"], created.transform());
    }
    if (object.contains("components")) {
        JsonPath::Scope scope(context_.path(), "components");
        CreateComponents(object["components"], created);
    }
    if (object.contains("children")) {
        const Json& children = object["children"];
        JsonPath::Scope scope(context_.path(), "children");
        if (!children.is_array()) {
            context_.Error("expected a list of objects, got " + DescribeJson(children));
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) {
                JsonPath::Scope child(context_.path(), i);
                // The result can be dropped, because a child that returns null has already
                // recorded its error.
                CreateObject(children[i], &created.transform(), Scene());
            }
        }
    }
    --context_.depth;
    return &created;
}

// Sets local values, relative to the parent given at creation. Keys that are absent leave that
// part of the transform alone, and a bad value doesn't stop the remaining keys.
void ObjectReader::ReadTransform(const Json& transform, Transform& target) {
    if (!transform.is_object()) {
        context_.Error("expected {\"position\": ..., \"rotation\": ..., \"scale\": ...}, got " +
                       DescribeJson(transform));
        return;
    }
    for (const auto& [key, value] : transform.items()) {
        JsonPath::Scope scope(context_.path(), key);
        float v[4] = {0, 0, 0, 0};
        if (key == "position") {
            if (ReadFloats(value, v, 3)) {
                target.SetLocalPosition(Vector3(v[0], v[1], v[2]));
            } else {
                context_.Error("expected a list of 3 numbers, got " + DescribeJson(value));
            }
        } else if (key == "rotation") {
            // The length picks the form: [0, 90, 0] is read as Euler angles, while [0, 0, 0, 1]
            // fails the count of 3 before anything is stored and is then read as a quaternion.
            if (ReadFloats(value, v, 3)) {
                target.SetLocalRotation(Quaternion::Euler(v[0], v[1], v[2]));
            } else if (ReadFloats(value, v, 4)) {
                target.SetLocalRotation(Quaternion(v[0], v[1], v[2], v[3]));
            } else {
                context_.Error(
                    "expected Euler angles [x, y, z] or a quaternion [x, y, z, w], "
                    "got " +
                    DescribeJson(value));
            }
        } else if (key == "scale") {
            if (ReadFloats(value, v, 3)) {
                target.SetLocalScale(Vector3(v[0], v[1], v[2]));
            } else {
                context_.Error("expected a list of 3 numbers, got " + DescribeJson(value));
            }
        } else {
            context_.Error("unknown key \"" + key + "\" in a transform");
        }
    }
}

void ObjectReader::CreateComponents(const Json& list, GameObject& object) {
    if (!list.is_array()) {
        context_.Error("expected a list of components, got " + DescribeJson(list));
        return;
    }
    // Resolve every entry first: a required sibling listed further down is made from its own
    // entry (with its fields) rather than added empty.
    std::vector<const TypeInfo*> types(list.size(), nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonPath::Scope scope(context_.path(), i);
        const Json& entry = list[i];
        if (!entry.is_object()) {
            context_.Error("expected a component {\"type\": ..., \"fields\": {...}}, got " +
                           DescribeJson(entry));
            // The slot in types stays null, so the second loop skips this entry while the indexes
            // of the others still match the JSON list.
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            (void)value;
            if (key != "type" && key != "enabled" && key != "fields") {
                JsonPath::Scope keyScope(context_.path(), key);
                context_.Error("unknown key \"" + key + "\" in a component");
            }
        }
        if (!entry.contains("type") || !entry["type"].is_string()) {
            context_.Error("a component needs a \"type\"");
            continue;
        }
        JsonPath::Scope typeScope(context_.path(), "type");
        const std::string name = entry["type"].get<std::string>();
        std::string error;
        const TypeInfo* type = context_.registry().Resolve(name, error);
        if (type == nullptr) {
            context_.Error(error);
        } else if (type->type() == typeid(Transform)) {
            context_.Error("every object has its Transform: set it with \"transform\"");
        } else if (!type->isComponent()) {
            context_.Error("\"" + name + "\" is not a component type");
        } else if (!type->canCreate()) {
            context_.Error(type->name() + " cannot be created from data (it is abstract)");
        } else {
            types[i] = type;
        }
    }

    // Adds components in list order, each after the required siblings it lacks. Components added
    // by earlier rounds count as present, so two entries needing the same sibling share it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const TypeInfo* type = types[i];
        if (type == nullptr) {
            continue;
        }
        JsonPath::Scope scope(context_.path(), i);
        for (const TypeInfo* required : type->requiredComponents()) {
            if (required == type || HasComponentOf(object, *required)) {
                continue;
            }
            bool listedLater = false;
            // Looks only at entries after this one, since earlier ones have had their turn and
            // would have been found on the object. If entry 0 requires the type of entry 1,
            // nothing is added now and entry 1 supplies it with its own fields.
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                listedLater =
                    listedLater || (types[j] != nullptr && types[j]->IsSubclassOf(*required));
            }
            if (listedLater) {
                continue;
            }
            std::string error;
            if (!required->canCreate()) {
                context_.Error(type->name() + " requires a " + required->name() +
                               " on its object, which cannot be added (it is abstract or "
                               "unregistered)");
            } else if (AddComponentOfType(object, *required, error) == nullptr) {
                context_.Error(error);
            }
        }
        std::string error;
        // Passes false because the loop above has dealt with the requirements. With true, a
        // sibling listed later would be added empty here and then again from its own entry.
        Component* component = AddComponentOfType(object, *type, error, false);
        if (component == nullptr) {
            context_.Error(error);
            continue;
        }
        const Json& entry = list[i];
        if (entry.contains("enabled") && Check(entry["enabled"].is_boolean(), context_, "enabled",
                                               "true or false", entry["enabled"])) {
            component->SetEnabled(entry["enabled"].get<bool>());
        }
        if (entry.contains("fields")) {
            JsonPath::Scope fields(context_.path(), "fields");
            // Keeps a pointer into the caller's document, which must therefore stay alive and
            // unchanged until ApplyFields. The path is saved as text because the scopes that built
            // it are closed by then.
            pending_.push_back(Pending{component, type, &entry["fields"], context_.path().str()});
        }
    }
}

// Call once after the last CreateTree: a field may refer to an object further down the document,
// whose id is in the table only when that object exists.
void ObjectReader::ApplyFields() {
    const std::string saved = context_.path().str();
    for (const Pending& pending : pending_) {
        context_.SetPath(pending.path);
        // Gives the address that matches the type, as ReadFields works on an untyped pointer and
        // cannot adjust it.
        void* self = pending.type->FromObject(pending.component);
        ReadFields(*pending.type, self, *pending.fields, context_);
    }
    pending_.clear();
    // The text comes back but not the marks for Pop, so call this method with no path scope open.
    context_.SetPath(saved);
}

// Undoes the creation, newest root first. The table and the queue are emptied too, since both
// refer to the objects just destroyed.
void ObjectReader::DestroyCreated() {
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        // A root may have been destroyed in the meantime, and its reference then tests false.
        if (*it) {
            Object::DestroyImmediate(it->get());
        }
    }
    roots_.clear();
    table_.clear();
    pending_.clear();
}

bool ReadSceneDocument(const Json& document, Scene scene, ReadContext& context) {
    // The context may arrive with errors from earlier reads; only those added from here on make
    // this scene fail.
    const std::size_t before = context.errorCount();
    if (!document.is_object()) {
        context.Error("expected a scene {\"objects\": [...]}, got " + DescribeJson(document));
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        (void)value;
        if (key != "objects") {
            JsonPath::Scope scope(context.path(), key);
            context.Error("unknown key \"" + key + "\" in a scene (it has \"objects\")");
        }
    }
    ObjectReader reader(context);
    // A document without "objects" is accepted, so {} gives an empty scene and returns true.
    if (document.contains("objects")) {
        const Json& objects = document["objects"];
        JsonPath::Scope scope(context.path(), "objects");
        if (!objects.is_array()) {
            context.Error("expected a list of objects, got " + DescribeJson(objects));
        } else {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                JsonPath::Scope item(context.path(), i);
                reader.CreateTree(objects[i], nullptr, scene);
            }
        }
    }
    // Runs even after errors in the first phase, so mistakes in fields are reported in the same
    // pass.
    reader.ApplyFields();
    if (context.errorCount() != before) {
        reader.DestroyCreated();
        return false;
    }
    return true;
}

}  // namespace engine
