/*
 * Keeps named colours and numbers in two separate lists and finds them by a linear search on the
 * name. Setters overwrite the first match or append a new property; getters return the match or
 * log an error and fall back to a default. The lists do not know of each other, so one name can
 * stand in both.
 */
#include "engine/assets/Material.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Materials hold a handful of properties: a walk beats a map and keeps the data order.
template <typename List>
auto* Find(List& list, std::string_view name) {
    for (auto& property : list) {
        if (property.name == name) {
            return &property;
        }
    }
    // decltype does not evaluate front(), so an empty list is fine here. The cast gives both
    // returns the same pointer type, const or not as the list is.
    return static_cast<decltype(&list.front())>(nullptr);
}

}  // namespace

bool Material::HasProperty(std::string_view name) const {
    return Find(colors, name) != nullptr || Find(floats, name) != nullptr;
}

bool Material::HasColor(std::string_view name) const {
    return Find(colors, name) != nullptr;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (MaterialColorProperty* property = Find(colors, name)) {
        property->value = value;
    } else {
        colors.push_back({std::string(name), value});
    }
}

Color Material::GetColor(std::string_view name) const {
    if (const MaterialColorProperty* property = Find(colors, name)) {
        return property->value;
    }
    Log::Error(Label() + " has no colour property \"" + std::string(name) + "\"", this);
    return Color::clear();
}

void Material::SetFloat(std::string_view name, float value) {
    if (MaterialFloatProperty* property = Find(floats, name)) {
        property->value = value;
    } else {
        floats.push_back({std::string(name), value});
    }
}

float Material::GetFloat(std::string_view name) const {
    if (const MaterialFloatProperty* property = Find(floats, name)) {
        return property->value;
    }
    Log::Error(Label() + " has no number property \"" + std::string(name) + "\"", this);
    return 0.0f;
}

std::string Material::Label() const {
    // The asset path wins over the name; with neither, messages say "(unnamed)".
    const std::string& id = !assetPath().empty() ? assetPath() : name();
    return "Material \"" + (id.empty() ? std::string("(unnamed)") : id) + "\"";
}

}  // namespace engine
