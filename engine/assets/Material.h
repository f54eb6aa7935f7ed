#pragma once
// Material: an asset of named shading properties (colours and numbers) that renderers read.
// Properties are addressed by name ("_BaseColor"). Setting a property the material does not
// have adds it; reading one it does not have logs an error naming both and gives a default.
//
// Materials are shared by identity: a colour set at run time is seen by every user of the
// material for the rest of the run (nothing is written back to the asset file).

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct MaterialColorProperty {
    std::string name;
    Color value = Color::white();

    static void Reflect(TypeBuilder<MaterialColorProperty>& type) {
        type.Field("name", &MaterialColorProperty::name)
            .Field("value", &MaterialColorProperty::value);
    }
};

struct MaterialFloatProperty {
    std::string name;
    float value = 0.0f;

    static void Reflect(TypeBuilder<MaterialFloatProperty>& type) {
        type.Field("name", &MaterialFloatProperty::name)
            .Field("value", &MaterialFloatProperty::value);
    }
};

class Material : public Asset {
public:
    using Asset::Asset;

    // Which shading the renderer applies; free text for now.
    std::string shader;
    std::vector<MaterialColorProperty> colors;
    std::vector<MaterialFloatProperty> floats;

    bool HasProperty(std::string_view name) const;

    void SetColor(std::string_view name, const Color& value);
    // The colour property, or transparent black (with an error log) when there is none.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    // The number property, or 0 (with an error log) when there is none.
    float GetFloat(std::string_view name) const;

    static void Reflect(TypeBuilder<Material>& type) {
        type.Field("shader", &Material::shader)
            .Field("colors", &Material::colors)
            .Field("floats", &Material::floats);
    }

private:
    std::string Label() const;
};

}  // namespace engine
