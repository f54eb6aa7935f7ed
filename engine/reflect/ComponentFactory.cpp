/*
 * Adds components to objects by their type description, and copies reflected fields between two
 * objects. AddComponentOfType works through the required types first, calling itself for the
 * missing ones, and reports failure by returning nullptr with a text in error. CopyFields is
 * independent of it and throws on a type mismatch.
 */
#include "engine/reflect/ComponentFactory.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

namespace {

bool HasComponentOf(const GameObject& object, const TypeInfo& type) {
    for (const auto& component : object.components()) {
        if (type.IsInstance(component.get())) {
            return true;
        }
    }
    return false;
}

}  // namespace

Component* AddComponentOfType(GameObject& object, const TypeInfo& type, std::string& error,
                              bool addRequired) {
    if (!type.isComponent()) {
        error = type.name() + " is not a component type";
        return nullptr;
    }
    for (const TypeInfo* required : type.requiredComponents()) {
        // A type that lists itself is skipped, as it would otherwise recurse without end. With
        // addRequired false, requirements are not checked at all.
        if (!addRequired || required == &type || HasComponentOf(object, *required)) {
            continue;
        }
        if (!required->canCreate()) {
            error = type.name() + " requires a " + required->name() +
                    " on its object, which cannot be added (it is abstract or unregistered)";
            return nullptr;
        }
        // Requirements added by earlier rounds stay on the object if this one fails.
        if (AddComponentOfType(object, *required, error) == nullptr) {
            return nullptr;
        }
    }
    if (!type.canCreate()) {
        error = type.name() + " cannot be created from data (it is abstract)";
        return nullptr;
    }
    std::unique_ptr<Object> made = type.Create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (component == nullptr) {
        error = type.name() + " is not a component type";
        return nullptr;
    }
    // Ownership leaves made only after the cast has succeeded, so the early return above still
    // destroys the object.
    made.release();
    return &object.AddComponent(std::unique_ptr<Component>(component), type.steps(),
                                type.executionOrder());
}

void CopyFields(const TypeInfo& type, Object& from, Object& to, bool publicOnly) {
    void* source = type.FromObject(&from);
    void* target = type.FromObject(&to);
    if (source == nullptr || target == nullptr) {
        throw InvalidCastError("CopyFields needs two objects of type " + type.name() + ".");
    }
    // Walk both chains in step: the same field at the same depth of each.
    std::vector<std::pair<const FieldInfo*, void*>> sourceFields;
    type.ForEachField(source, [&](const FieldInfo& field, void* owner) {
        sourceFields.emplace_back(&field, owner);
    });
    std::size_t i = 0;
    type.ForEachField(target, [&](const FieldInfo& field, void* owner) {
        // The index advances before the access test, so skipped fields stay paired. With public,
        // private and public fields, the private one uses up index 1 and the last still pairs with
        // index 2.
        const auto& [sourceField, sourceOwner] = sourceFields[i++];
        if (publicOnly && field.access() != Access::Public) {
            return;
        }
        field.codec().Copy(sourceField->Address(sourceOwner), field.Address(owner));
    });
}

}  // namespace engine
