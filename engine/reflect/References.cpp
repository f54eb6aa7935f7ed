/*
 * Reads and writes references between objects. ReadReference checks the shape of the JSON, finds
 * the target through the context (object ids, the asset source or the table of externals), lets
 * PickComponent go from a GameObject to the wanted part, and last tests the result against the
 * wanted type. WriteReference goes the other way and takes the first form that fits: an id in the
 * document, an external index, an asset path, then a template path. Failures are recorded in the
 * context and give null.
 */
#include "engine/reflect/References.h"

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Leaves out the "external" form, which works only when the context carries a table of externals.
constexpr const char* kShapes =
    "a reference ({\"object\": id}, {\"asset\": path} or {\"template\": path}) or null";

std::string NameOf(const std::type_info& type, const TypeRegistry& registry) {
    if (const TypeInfo* info = registry.InfoOf(type)) {
        return info->name();
    }
    return DemangledTypeName(type);
}

std::string TypeNameOf(const Object* object, const TypeRegistry& registry) {
    // typeid of the dereferenced pointer gives the object's actual class, not Object, so the
    // pointer must not be null.
    return NameOf(typeid(*object), registry);
}

// The `index`-th component of `object` that is a `type` (subclasses included).
Component* FindComponent(GameObject& object, const TypeInfo& type, int index) {
    // The index drops only on a match, because && skips the second test otherwise. For components
    // A, B, A and index 1 of type A, the first A lowers it to 0, B leaves it alone and the second
    // A is returned.
    for (const auto& component : object.components()) {
        if (type.IsInstance(component.get()) && index-- == 0) {
            return component.get();
        }
    }
    return nullptr;
}

bool ReadKey(const Json& in, const char* key, std::string& out, ReadContext& context) {
    // The key must be present, since operator[] on a const JSON object does not add a missing one;
    // callers check with contains first.
    const Json& value = in[key];
    if (!value.is_string()) {
        JsonPath::Scope scope(context.path(), key);
        context.Error("expected a text, got " + DescribeJson(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// "component" and "index" of a reference, applied to the object it names.
Object* PickComponent(const Json& in, GameObject& object, const std::string& what,
                      ReadContext& context, const ReferenceWant& want, bool& ok) {
    if (!in.contains("component")) {
        // Without a "component" key the field's own type decides what is taken from the object. A
        // field of an asset type has no pick function and cannot be filled this way.
        if (want.pick == nullptr) {
            context.Error("expected a reference to a " + NameOf(*want.type, context.registry()) +
                          ", which is not a scene object");
            ok = false;
            return nullptr;
        }
        Object* picked = want.pick(object);
        if (picked == nullptr) {
            context.Error(what + " has no " + NameOf(*want.type, context.registry()));
            ok = false;
        }
        return picked;
    }
    std::string typeName;
    if (!ReadKey(in, "component", typeName, context)) {
        ok = false;
        return nullptr;
    }
    std::string error;
    // Resolve fills error when it finds no type. A type that is found but is not a component gets
    // its own message below.
    const TypeInfo* type = context.registry().Resolve(typeName, error);
    if (type == nullptr || !type->isComponent()) {
        JsonPath::Scope scope(context.path(), "component");
        context.Error(type == nullptr ? error : "\"" + typeName + "\" is not a component type");
        ok = false;
        return nullptr;
    }
    int index = 0;
    if (in.contains("index")) {
        long long number = 0;
        // The upper bound keeps the number well inside int, so the cast below loses nothing.
        if (!ReadWholeNumber(in["index"], number) || number < 0 || number > 1000000) {
            JsonPath::Scope scope(context.path(), "index");
            context.Error("expected a component index of 0 or more, got " +
                          DescribeJson(in["index"]));
            ok = false;
            return nullptr;
        }
        index = static_cast<int>(number);
    }
    // The component found here matches the type named in the data, which need not be the field's
    // type; the accepts test at the end of ReadReference settles that.
    Component* component = FindComponent(object, *type, index);
    if (component == nullptr) {
        context.Error(what + " has no component " + typeName +
                      (index > 0 ? " at index " + std::to_string(index) : std::string()));
        ok = false;
    }
    return component;
}

}  // namespace

Object* ReadReference(const Json& in, ReadContext& context, const ReferenceWant& want, bool& ok) {
    // A null result alone does not mean failure: ok stays true for a JSON null and for an external
    // whose object is gone, and is false after an error.
    ok = true;
    if (in.is_null()) {
        return nullptr;
    }
    if (!in.is_object()) {
        context.Error(std::string("expected ") + kShapes + ", got " + DescribeJson(in));
        ok = false;
        return nullptr;
    }
    int forms = 0;
    for (const auto& [key, value] : in.items()) {
        (void)value;
        // Counts the keys that name a target; exactly one is required. {"object": "a", "asset":
        // "b"} gives 2 and {"component": "X"} gives 0, and both are refused below.
        if (key == "object" || key == "asset" || key == "template" || key == "external") {
            ++forms;
        } else if (key != "component" && key != "index") {
            context.Error("unknown key \"" + key + "\" in a reference");
            ok = false;
            return nullptr;
        }
    }
    if (forms != 1) {
        context.Error(std::string("expected ") + kShapes + ", got " + in.dump());
        ok = false;
        return nullptr;
    }
    // Assets and externals are already the final target, so there is no GameObject from which a
    // component could be chosen.
    if ((in.contains("asset") || in.contains("external")) &&
        (in.contains("component") || in.contains("index"))) {
        context.Error("\"component\" goes with \"object\" or \"template\" references only");
        ok = false;
        return nullptr;
    }

    Object* found = nullptr;
    if (in.contains("object")) {
        std::string id;
        if (!ReadKey(in, "object", id, context)) {
            ok = false;
            return nullptr;
        }
        if (context.objects == nullptr) {
            context.Error("scene objects can be referred to from scene and template files only");
            ok = false;
            return nullptr;
        }
        // The id table has to be complete by now, or a reference to an object further down in the
        // file would fail. ObjectReader sees to this by applying fields only after the objects are
        // created.
        auto it = context.objects->find(id);
        if (it == context.objects->end()) {
            context.Error("no object with id \"" + id + "\" in this file");
            ok = false;
            return nullptr;
        }
        found = PickComponent(in, *it->second, "object \"" + id + "\"", context, want, ok);
    } else if (in.contains("asset")) {
        std::string path;
        if (!ReadKey(in, "asset", path, context)) {
            ok = false;
            return nullptr;
        }
        if (context.source == nullptr) {
            context.Error("no asset \"" + path + "\": there is no asset database here");
            ok = false;
            return nullptr;
        }
        found = context.source->ResolveAsset(path, context);
        // Adds no message here; ResolveAsset was given the context to report to.
        if (found == nullptr) {
            ok = false;
            return nullptr;
        }
    } else if (in.contains("template")) {
        std::string path;
        if (!ReadKey(in, "template", path, context)) {
            ok = false;
            return nullptr;
        }
        if (context.source == nullptr) {
            context.Error("no template \"" + path + "\": there is no asset database here");
            ok = false;
            return nullptr;
        }
        GameObject* root = context.source->ResolveTemplate(path, context);
        if (root == nullptr) {
            ok = false;
            return nullptr;
        }
        found = PickComponent(in, *root, "template \"" + path + "\"", context, want, ok);
    } else {
        long long index = -1;
        // A negative index is ruled out before the cast to size_t, which would turn it into a huge
        // number. The valid range is 0 to size - 1.
        if (context.externals == nullptr || !ReadWholeNumber(in["external"], index) || index < 0 ||
            static_cast<std::size_t>(index) >= context.externals->size()) {
            context.Error("\"external\" references exist only in in-memory copies");
            ok = false;
            return nullptr;
        }
        found = (*context.externals)[static_cast<std::size_t>(index)].get();
        // ok is left true here, so a RefCodec field is set to null and not left at its old value.
        if (found == nullptr) {
            return nullptr;  // destroyed meanwhile: the copy refers to nothing, as the original
        }
    }
    // PickComponent has already reported its error, so the type test is skipped to avoid a second
    // one.
    if (!ok) {
        return nullptr;
    }
    // Needed for every form: an asset may be of another class, and a "component" key may name a
    // type the field cannot hold.
    if (found != nullptr && !want.accepts(found)) {
        context.Error("refers to a " + TypeNameOf(found, context.registry()) + ", expected a " +
                      NameOf(*want.type, context.registry()));
        ok = false;
        return nullptr;
    }
    return found;
}

Json WriteReference(const Object* object, WriteContext& context) {
    if (object == nullptr) {
        return nullptr;
    }
    const TypeRegistry& registry = context.registry();
    // An object without an id in this document does not return here but goes on to the forms
    // further down.
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) {
        if (auto it = context.ids.find(gameObject); it != context.ids.end()) {
            Json out = Json::object();
            out["object"] = it->second;
            return out;
        }
    } else if (const auto* component = dynamic_cast<const Component*>(object)) {
        if (auto it = context.ids.find(&component->gameObject()); it != context.ids.end()) {
            const TypeInfo* type = registry.InfoOf(*component);
            if (type == nullptr || !type->named()) {
                context.errors.push_back("a reference to a component of the unregistered type " +
                                         TypeNameOf(component, registry));
                return nullptr;
            }
            // Counts the earlier siblings that are of this type, subclasses included, the same way
            // FindComponent counts down. For components A, B, A the last A gets index 1; index 0
            // is left out because the reader assumes it.
            int index = 0;
            for (const auto& sibling : component->gameObject().components()) {
                if (sibling.get() == component) {
                    break;
                }
                if (type->IsInstance(sibling.get())) {
                    ++index;
                }
            }
            Json out = Json::object();
            out["object"] = it->second;
            out["component"] = type->name();
            if (index > 0) {
                out["index"] = index;
            }
            return out;
        }
    }
    // Comes before the asset and template forms, so with a table every target outside the document
    // becomes an external, whether or not it has a path.
    if (context.externals != nullptr) {
        auto& table = *context.externals;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].get() == object) {
                // The library reads this pair of a text and a value as an object, {"external": i}.
                // An object met again reuses its first index, so the table holds it once.
                return Json{{"external", i}};
            }
        }
        // The table hands out mutable pointers when read, hence the const_cast. With two entries
        // present the new one is the third and its index is 2.
        table.emplace_back(const_cast<Object*>(object));
        return Json{{"external", table.size() - 1}};
    }
    if (const auto* asset = dynamic_cast<const Asset*>(object)) {
        // An asset without a path cannot be named in data, so it falls through to the error at the
        // end.
        if (!asset->assetPath().empty()) {
            return Json{{"asset", asset->assetPath()}};
        }
    }
    if (context.source != nullptr) {
        const GameObject* root = dynamic_cast<const GameObject*>(object);
        const auto* component = dynamic_cast<const Component*>(object);
        // The template path is looked up by GameObject, so a component goes through its owner and
        // is then named by its type.
        if (component != nullptr) {
            root = &component->gameObject();
        }
        if (root != nullptr) {
            const std::string path = context.source->TemplatePathOf(*root);
            if (!path.empty()) {
                Json out = Json::object();
                out["template"] = path;
                if (component != nullptr) {
                    const TypeInfo* type = registry.InfoOf(*component);
                    if (type != nullptr && type->named()) {
                        out["component"] = type->name();
                    }
                }
                return out;
            }
        }
    }
    // The reference is written as null, so the output stays well formed but has lost the link;
    // only the entry in errors tells of it.
    context.errors.push_back("a reference to \"" + object->name() +
                             "\", which is neither in the document nor an asset or template");
    return nullptr;
}

}  // namespace engine
