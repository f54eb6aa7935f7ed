/*
 * Keeps a control's obstacle count and copies its colour to and from the material, addressing the
 * colour through the BaseColor property.
 */
#include "game/race/controls/Control.h"

#include "engine/assets/Shader.h"

const int Control::BaseColor = engine::Shader::PropertyToID("_BaseColor");

void Control::Register() {
    // The count is a plain tally with no lower bound, so each Register must be paired with exactly
    // one Unregister.
    ++linkedObstacleCount_;
}

void Control::Unregister() {
    --linkedObstacleCount_;
}

void Control::LoadColorFromMaterial() {
    if (!material) {
        return;
    }
    color = material->GetColor(engine::Shader::PropertyName(BaseColor));
}

void Control::UpdateMaterialColor() {
    if (!material) {
        return;
    }
    // Obstacles use this same material as a shared one, so the new colour shows on all that carry
    // it.
    material->SetColor(engine::Shader::PropertyName(BaseColor), color);
}

void Control::Reflect(engine::TypeBuilder<Control>& type) {
    type.Base<engine::Asset>()
        .Field("value", &Control::value)
        .Field("color", &Control::color)
        .Field("material", &Control::material)
        .Property("LinkedObstacleCount", &Control::LinkedObstacleCount, nullptr)
        .Method("Register", &Control::Register)
        .Method("Unregister", &Control::Unregister)
        .Method("LoadColorFromMaterial", &Control::LoadColorFromMaterial)
        .Method("UpdateMaterialColor", &Control::UpdateMaterialColor);
}
