#include "game/common_tools/color_swap/Set.h"

#include "engine/camera/Camera.h"

void Set::Apply() {
    for (const ::MaterialData& entry : MaterialData) {
        if (entry.Material) {
            entry.Material->SetColor(entry.PropertyName, Color);
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& particles : Particles) {
        if (particles) {
            particles->main.startColor = engine::MinMaxGradient(Color);
        }
    }
    if (CameraBackground) {
        if (engine::Camera* camera = engine::Camera::main()) {
            camera->backgroundColor = Color;
        }
    }
}

void Set::LoadColorFromFirstAsset() {
    if (!MaterialData.empty()) {
        const ::MaterialData& first = MaterialData.front();
        if (first.Material) {
            Color = first.Material->GetColor(first.PropertyName);
        }
        return;
    }
    if (!Particles.empty()) {
        if (Particles.front()) {
            Color = Particles.front()->main.startColor.color;
        }
        return;
    }
    if (CameraBackground) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            Color = camera->backgroundColor;
        }
    }
}
