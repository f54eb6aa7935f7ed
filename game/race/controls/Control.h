#pragma once
// Control: one player control shared between the on-screen widget that writes its value and
// the obstacles that follow it. It also carries the material that paints the widget and its
// obstacles, so the player sees which widget moves which obstacle.

#include "engine/assets/Asset.h"
#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

class Control : public engine::Asset {
public:
    using engine::Asset::Asset;

    // The control's current value; widgets write 0..1 and nothing clamps it.
    float value = 0.0f;
    // Editing copy of the material's base colour.
    engine::Color color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Paints every obstacle and widget linked to this control.
    engine::Ref<engine::Material> material;

    // The material property that carries the control's colour ("_BaseColor").
    static const int BaseColor;

    // Enabled obstacles linked to this control right now.
    int LinkedObstacleCount() const { return linkedObstacleCount_; }

    void Register();
    void Unregister();

    // Editing tool: takes `color` from the material. Without a material nothing changes.
    void LoadColorFromMaterial();

    static void Reflect(engine::TypeBuilder<Control>& type);

private:
    // Editing tool: writes `color` into the material, when there is one.
    void UpdateMaterialColor();

    int linkedObstacleCount_ = 0;
};
