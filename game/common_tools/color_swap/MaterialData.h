#pragma once
// MaterialData: one material colour property that a colour preset writes, by property name.

#include <string>

#include "engine/assets/Material.h"
#include "engine/reflect/TypeBuilder.h"

struct MaterialData {
    engine::Ref<engine::Material> Material;
    std::string PropertyName = "_BaseColor";

    static void Reflect(engine::TypeBuilder<MaterialData>& type) {
        type.Field("Material", &MaterialData::Material)
            .Field("PropertyName", &MaterialData::PropertyName);
    }
};
