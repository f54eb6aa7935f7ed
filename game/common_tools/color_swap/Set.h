#pragma once
// Set: one colour preset. Apply pushes Color into material colour properties, particle start
// colours and, when asked, the main camera's background; LoadColorFromFirstAsset reads the
// colour back from the first of those targets. Entries that name no material or particle system
// are passed over.

#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/color_swap/MaterialData.h"

struct Set {
    engine::Color Color;
    std::vector<::MaterialData> MaterialData;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    bool CameraBackground = false;

    void Apply();
    void LoadColorFromFirstAsset();

    static void Reflect(engine::TypeBuilder<Set>& type) {
        type.Field("Color", &Set::Color)
            .Field("MaterialData", &Set::MaterialData)
            .Field("Particles", &Set::Particles)
            .Field("CameraBackground", &Set::CameraBackground);
    }
};
