/*
 * At creation, writes a configured object into a variable whose concrete type is known only at run
 * time. Awake finds the world's asset database, looks up the variable's type there and sets its
 * "Value" property by name.
 */
#include "game/shared_assets/registerers/VariableRegisterer.h"

#include <typeinfo>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Brenvale::SharedAssets::Registerers {

void VariableRegisterer::Reflect(engine::TypeBuilder<VariableRegisterer>& type) {
    type.Base<engine::Component>()
        .Field("variable", &VariableRegisterer::variable, engine::Access::Private)
        .Field("value", &VariableRegisterer::value, engine::Access::Private);
}

void VariableRegisterer::Awake() {
    Variables::AbstractVariable& target = *variable;
    const engine::AssetDatabase* data = engine::AssetDatabase::Of(gameObject().world());
    if (data == nullptr) {
        engine::Log::Error("VariableRegisterer needs the data layer to write a variable.", this);
        return;
    }
    const engine::TypeInfo* info = data->registry().InfoOf(target);
    const engine::PropertyInfo* property = info != nullptr ? info->FindProperty("Value") : nullptr;
    // An unregistered type, or one with no writable "Value", ends here silently and leaves the
    // variable unchanged.
    if (property == nullptr || !property->writable()) {
        return;
    }
    // With no object configured, an empty Variant is passed rather than one wrapping a null
    // reference.
    property->Set(target, value ? engine::Variant(value) : engine::Variant());
}

bool VariableRegisterer::ValidateValueType(const engine::Ref<engine::Object>& obj) const {
    const std::type_info* held = variable ? variable->HeldValueType() : nullptr;
    const engine::Object* object = obj.get();
    // Requires the exact dynamic type: an object derived from the held type is rejected.
    return held != nullptr && object != nullptr && *held == typeid(*object);
}

}  // namespace Brenvale::SharedAssets::Registerers
