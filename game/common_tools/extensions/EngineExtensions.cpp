#include "game/common_tools/extensions/EngineExtensions.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/ComponentFactory.h"
#include "engine/reflect/TypeRegistry.h"

namespace Brenvale::CommonTools::Extensions {

void EngineExtensions::ClearChildren(engine::Transform& transform) {
    ClearChildrenFrom(transform, 0);
}

void EngineExtensions::ClearChildrenFrom(engine::Transform& transform, int index) {
    const int first = std::max(index, 0);
    for (int i = transform.childCount() - 1; i >= first; --i) {
        // A child's destroy steps may destroy its siblings too; skip the indices they vacated
        // instead of reading past the end of the list.
        if (i >= transform.childCount()) {
            continue;
        }
        engine::Object::DestroyImmediate(&transform.GetChild(i).gameObject());
    }
}

engine::Component* EngineExtensions::AddComponentCopy(engine::GameObject& destination,
                                                      const engine::Component& source) {
    const engine::AssetDatabase* data = engine::AssetDatabase::Current();
    const engine::TypeInfo* type = data != nullptr ? data->registry().InfoOf(source) : nullptr;
    if (type == nullptr) {
        engine::Log::Error(std::string("AddComponentFrom: the type ") +
                               engine::DemangledTypeName(typeid(source)) +
                               " is not known to the data layer, so \"" + source.name() +
                               "\" cannot be copied onto \"" + destination.name() + "\".",
                           &source);
        return nullptr;
    }
    std::string error;
    engine::Component* copy = engine::AddComponentOfType(destination, *type, error);
    if (copy == nullptr) {
        engine::Log::Error(
            "AddComponentFrom: cannot add a copy to \"" + destination.name() + "\": " + error + ".",
            &source);
        return nullptr;
    }
    // Reading the source's fields leaves it unchanged; the copy routine only takes non-const
    // objects.
    engine::CopyFields(*type, const_cast<engine::Component&>(source), *copy, true);
    return copy;
}

}  // namespace Brenvale::CommonTools::Extensions
